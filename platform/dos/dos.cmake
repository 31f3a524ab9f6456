# The real-mode DOS build: KXSETENV.COM from the core folders and
# platform/dos, compiled by the machine's g++ as 16-bit code and linked into
# a .COM of two segments, the code and the data (com.ld), part of the
# default build (so that the package and the release disk always hold it):
#   ninja -C build kxsetenv_com        -> build/dos/KXSETENV.COM
# The test programs (ninja -C build kx_dos_test_programs) and the emulator
# tests are in tests/dos/dos_tests.cmake, included at the end.

set(KX_DOS_DIR ${CMAKE_SOURCE_DIR}/platform/dos)
set(KX_DOS_OUT ${CMAKE_BINARY_DIR}/dos)
set(KX_DOS_STACK_SIZE 4096 CACHE STRING "Stack bytes of KXSETENV.COM")
# The smallest largest start-up file KXSETENV.COM may have: its link fails
# below it.  The test programs only report theirs.
set(KX_DOS_MIN_TEXT_SIZE 49152)

# The heap's share of a start-up file edit, each figure in one place: the
# linker's assertion (com.ld) and the build's report (report.cmake) take
# them from here, the heap (libc.cpp) its reserve and block overhead, and
# the sizes that the core defines are read from its sources.
#  - the load takes one block of the file's length on disk, a terminator
#    and TEXT_EDIT_ROOM (textedit.h), and every edit is made inside it;
#  - the save then holds two names beside the file, the path with the new
#    file's extension and with the backup's, each of sibling_name_size()
#    bytes (the path, the extension and a terminator), while the text is
#    written from a piece that falls back to a static one;
#  - every block has a size word and an even size, and the heap keeps a
#    reserve that only realloc's growth may use.
# The names are counted for the longest path DOS can open: a drive letter
# and colon from COMSPEC, then the program's own file name.

# The value of `pattern`'s first group in `file` (below the source folder).
function(kx_dos_source_value out file pattern)
  file(STRINGS ${CMAKE_SOURCE_DIR}/${file} line REGEX "${pattern}" LIMIT_COUNT 1)
  if(NOT line)
    message(FATAL_ERROR "${file} no longer matches '${pattern}': see dos.cmake")
  endif()
  string(REGEX REPLACE ".*${pattern}.*" "\\1" value "${line}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${file})
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
kx_dos_source_value(KX_DOS_TEXT_EDIT_ROOM textedit/textedit.h "TEXT_EDIT_ROOM = ([0-9]+)")
kx_dos_source_value(kx_startup_name app/main.cpp "file_name\\[\\] = \"([^\"]+)\"")
kx_dos_source_value(kx_new_extension textedit/replace.cpp "new_file_extension\\[\\] = \"([^\"]+)\"")
kx_dos_source_value(kx_backup_extension textedit/textfile.cpp "backup_extension\\[\\] = \"([^\"]+)\"")
set(KX_DOS_HEAP_RESERVE 160)
set(KX_DOS_HEAP_BLOCK_OVERHEAD 2)
# A C string's length: an escaped backslash is one character.
string(REPLACE "\\\\" "\\" kx_startup_name "${kx_startup_name}")
set(KX_DOS_SAVE_NAME_BYTES 0)
foreach(extension ${kx_new_extension} ${kx_backup_extension})
  string(LENGTH "C:${kx_startup_name}${extension}" length)
  math(EXPR KX_DOS_SAVE_NAME_BYTES
       "${KX_DOS_SAVE_NAME_BYTES} + ${KX_DOS_HEAP_BLOCK_OVERHEAD} + ((${length} + 1 + 1) & ~1)")
endforeach()
set(KX_DOS_HEAP_FIGURES
    KX_HEAP_RESERVE=${KX_DOS_HEAP_RESERVE}
    KX_HEAP_BLOCK_OVERHEAD=${KX_DOS_HEAP_BLOCK_OVERHEAD}
    KX_TEXT_EDIT_ROOM=${KX_DOS_TEXT_EDIT_ROOM}
    KX_SAVE_NAME_BYTES=${KX_DOS_SAVE_NAME_BYTES})
if(DEFINED ENV{CI})
  set(kx_dos_install_default ON)
else()
  set(kx_dos_install_default OFF)
endif()
option(KX_DOS_INSTALL_DOSBOX
       "Let the DOS tests install their emulators (scripts/setup-dos-emulators.sh) when missing"
       ${kx_dos_install_default})

set(KX_DOS_CXX ${CMAKE_CXX_COMPILER})
set(KX_DOS_CXXFLAGS
    -std=c++20 -m16 -march=i386 -ffreestanding -fno-pie
    -fno-exceptions -fno-rtti -fno-threadsafe-statics
    -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-stack-protector
    -fcf-protection=none -mno-80387 -mgeneral-regs-only
    -Oz -mregparm=3 -mpreferred-stack-boundary=2
    -ffunction-sections -fdata-sections
    ${KX_WARNING_FLAGS} ${KX_CORE_WARNING_FLAGS}
    -I${CMAKE_SOURCE_DIR} -DKX_TARGET_DOS "-DKX_VERSION=\"${PROJECT_VERSION}\""
    -DKX_DOS_HEAP_RESERVE=${KX_DOS_HEAP_RESERVE}
    -DKX_DOS_HEAP_BLOCK_OVERHEAD=${KX_DOS_HEAP_BLOCK_OVERHEAD})

set(KX_DOS_RUNTIME_SOURCES ${KX_DOS_DIR}/crt0.S ${KX_DOS_DIR}/stubs.S
    ${KX_DOS_DIR}/dos.cpp ${KX_DOS_DIR}/libc.cpp ${CMAKE_SOURCE_DIR}/platform/command_tail.cpp)
set(KX_DOS_PORTS_SOURCE ${KX_DOS_DIR}/ports.cpp)

# Compile `src` into ${KX_DOS_OUT}/obj/<tag>/<name>.o; the object's path is
# appended to the list named by `out_var`.
function(kx_dos_compile src tag extra_flags out_var)
  get_filename_component(name ${src} NAME)
  set(obj ${KX_DOS_OUT}/obj/${tag}/${name}.o)
  add_custom_command(
    OUTPUT ${obj}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KX_DOS_OUT}/obj/${tag}
    COMMAND ${KX_DOS_CXX} ${KX_DOS_CXXFLAGS} ${extra_flags} -MD -MF ${obj}.d -c ${src} -o ${obj}
    DEPENDS ${src}
    DEPFILE ${obj}.d
    COMMENT "DOS: compiling ${tag}/${name}"
    VERBATIM)
  set(${out_var} ${${out_var}} ${obj} PARENT_SCOPE)
endfunction()

# Link objects into ${KX_DOS_OUT}/<file> (a .COM) and print its size, the
# largest start-up file its heap takes and the memory it needs; the link
# fails when the start-up file is below `min_text`.  The code's and the
# data's offsets overlap by design (com.ld), so ld is not to check the
# sections' addresses for overlaps: com.ld lays the file out itself.
function(kx_dos_link target file objects min_text)
  set(elf ${KX_DOS_OUT}/${file}.elf)
  set(com ${KX_DOS_OUT}/${file})
  set(defsyms)
  foreach(figure KX_STACK_SIZE=${KX_DOS_STACK_SIZE} KX_MIN_TEXT_SIZE=${min_text}
                 ${KX_DOS_HEAP_FIGURES})
    list(APPEND defsyms -Wl,--defsym=${figure})
  endforeach()
  set(report_args)
  foreach(figure ${KX_DOS_HEAP_FIGURES})
    list(APPEND report_args -D${figure})
  endforeach()
  add_custom_command(
    OUTPUT ${com}
    COMMAND ${KX_DOS_CXX} -m16 -nostdlib -no-pie -static
            -Wl,-T,${KX_DOS_DIR}/com.ld -Wl,--gc-sections -Wl,--build-id=none -Wl,--no-warn-rwx-segments
            -Wl,--no-check-sections
            ${defsyms} -Wl,-Map=${elf}.map ${objects} -o ${elf}
    COMMAND ${CMAKE_OBJCOPY} -O binary ${elf} ${com}
    COMMAND ${CMAKE_COMMAND} -DELF=${elf} -DCOM=${com} -DNM=${CMAKE_NM}
            -DMIN_TEXT=${min_text} ${report_args} -P ${KX_DOS_DIR}/report.cmake
    DEPENDS ${objects} ${KX_DOS_DIR}/com.ld ${KX_DOS_DIR}/report.cmake
    COMMENT "DOS: linking ${file}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${com})
endfunction()

set(kx_runtime_objects)
foreach(src ${KX_DOS_RUNTIME_SOURCES})
  kx_dos_compile(${src} runtime "" kx_runtime_objects)
endforeach()

# ---- KXSETENV.COM ------------------------------------------------------------
set(kx_core_objects)
foreach(folder ${KX_CORE_FOLDERS})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(src ${srcs})
    kx_dos_compile(${src} ${folder} "-DKX_CORE" kx_core_objects)
  endforeach()
endforeach()
set(kx_ports_object)
kx_dos_compile(${KX_DOS_PORTS_SOURCE} runtime "" kx_ports_object)
kx_dos_link(kxsetenv_com KXSETENV.COM "${kx_runtime_objects};${kx_ports_object};${kx_core_objects}"
            ${KX_DOS_MIN_TEXT_SIZE})
set_target_properties(kxsetenv_com PROPERTIES EXCLUDE_FROM_ALL OFF)

# ---- test programs and the emulator tests: tests/dos -------------------------------
include(${CMAKE_SOURCE_DIR}/tests/dos/dos_tests.cmake OPTIONAL)
