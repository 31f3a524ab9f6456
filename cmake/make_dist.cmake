# cmake "-DFILES=a;b" -DOUT=dir -DMKFS_FAT=mkfs.fat -DMCOPY=mcopy -P make_dist.cmake
# Makes OUT/KXSETUP.IMG, a 1.44 MB FAT12 floppy holding FILES, and
# OUT/KXSETUP.ZIP with the same files.  Both come out the same from the same
# files: the volume serial number is fixed and the time stamps are the files'.
foreach(tool MKFS_FAT MCOPY)
  if(NOT ${tool} OR ${tool} MATCHES "NOTFOUND$")
    message(FATAL_ERROR "dist: ${tool} is missing; install dosfstools and mtools "
                        "(scripts/setup-test-deps.sh does)")
  endif()
endforeach()

set(image ${OUT}/KXSETUP.IMG)
set(zip ${OUT}/KXSETUP.ZIP)
set(stage ${OUT}/files)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(REMOVE ${image} ${zip} ${image}.part)

# The files' time stamp, for the zip and the disk alike: the newest file's.
set(names)
set(newest 0)
foreach(f ${FILES})
  get_filename_component(name ${f} NAME)
  file(COPY ${f} DESTINATION ${stage})
  list(APPEND names ${name})
  file(TIMESTAMP ${f} t "%s" UTC)
  if(t GREATER newest)
    set(newest ${t})
    file(TIMESTAMP ${f} newest_text "%Y-%m-%d %H:%M:%S UTC" UTC)
  endif()
endforeach()

# 1440 KiB: mkfs.fat gives it the standard 3.5" high-density layout (FAT12,
# 18 sectors a track, 2 heads, 224 root entries).  --invariant fixes the
# serial number and whatever else would differ between runs.
execute_process(COMMAND ${MKFS_FAT} -C -F 12 -n KXSETUP --invariant ${image}.part 1440
                OUTPUT_QUIET RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mkfs.fat failed: ${err}")
endif()
set(copied)
foreach(name ${names})
  list(APPEND copied ${stage}/${name})
endforeach()
# -m keeps the files' own time stamps on the disk.
execute_process(COMMAND ${CMAKE_COMMAND} -E env MTOOLS_SKIP_CHECK=1 MTOOLS_NO_VFAT=1
                        ${MCOPY} -i ${image}.part -m ${copied} ::/
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mcopy failed: ${err}")
endif()
file(RENAME ${image}.part ${image})

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip "--mtime=${newest_text}" ${names}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "making ${zip} failed")
endif()
