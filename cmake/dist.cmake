# The DOS release:  ninja -C build dist  ->  build/dist/KXSETUP.IMG, a 1.44 MB
# FAT12 floppy image holding README.TXT (what a DOS user reads first),
# KXSETENV.COM and its guide KXSETENV.TXT with the licence (made with mtools
# and dosfstools), and build/dist/KXSETUP.ZIP with the same three files.

set(KX_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
set(kx_dist_files ${CMAKE_SOURCE_DIR}/docs/README.TXT ${CMAKE_BINARY_DIR}/dos/KXSETENV.COM
                  ${CMAKE_SOURCE_DIR}/docs/KXSETENV.TXT)
find_program(KX_MKFS_FAT NAMES mkfs.fat mkfs.vfat PATHS /sbin /usr/sbin)
find_program(KX_MCOPY NAMES mcopy)
add_custom_command(
  OUTPUT ${KX_DIST_DIR}/KXSETUP.IMG ${KX_DIST_DIR}/KXSETUP.ZIP
  COMMAND ${CMAKE_COMMAND} "-DFILES=${kx_dist_files}" -DOUT=${KX_DIST_DIR}
          -DMKFS_FAT=${KX_MKFS_FAT} -DMCOPY=${KX_MCOPY}
          -P ${CMAKE_SOURCE_DIR}/cmake/make_dist.cmake
  DEPENDS kxsetenv_com ${kx_dist_files} ${CMAKE_SOURCE_DIR}/cmake/make_dist.cmake
  COMMENT "DOS release disk build/dist/KXSETUP.IMG and KXSETUP.ZIP"
  VERBATIM)
# Part of the default build where the tools are there: the disk is installed
# beside KXSETENV.COM.
if(KX_MKFS_FAT AND KX_MCOPY)
  set(KX_DIST_IN_ALL ON)
  add_custom_target(dist ALL DEPENDS ${KX_DIST_DIR}/KXSETUP.IMG ${KX_DIST_DIR}/KXSETUP.ZIP)
else()
  set(KX_DIST_IN_ALL OFF)
  message(STATUS "The release disk is off: mtools and dosfstools are missing (install them, "
                 "then configure again)")
  add_custom_target(dist DEPENDS ${KX_DIST_DIR}/KXSETUP.IMG ${KX_DIST_DIR}/KXSETUP.ZIP)
endif()

# dist_build makes the disk (after dos_build, which builds the .COM files, so
# that two builds never run in one folder at once); dist_disk checks the
# image and the zip, and runs A:\KXSETENV /? from the image in DOSBox.  Only
# in a plain build: the disk is the release's, not a sanitizer's.
if(KX_TESTS AND NOT KX_SANITIZE)
  find_program(KX_PYTHON3_DIST NAMES python3 python)
  if(KX_PYTHON3_DIST)
    add_test(NAME dist_build COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target dist)
    set_tests_properties(dist_build PROPERTIES FIXTURES_SETUP kx_dist
                         FIXTURES_REQUIRED kx_dos_build TIMEOUT 600)
    set(kx_dist_install_arg)
    if(KX_DOS_INSTALL_DOSBOX)
      set(kx_dist_install_arg --install-dosbox)
    endif()
    add_test(NAME dist_disk
             COMMAND ${KX_PYTHON3_DIST} ${CMAKE_SOURCE_DIR}/tests/dist/floppy_test.py
                     --build ${CMAKE_BINARY_DIR} ${kx_dist_install_arg})
    set_tests_properties(dist_disk PROPERTIES FIXTURES_REQUIRED "kx_dist;kx_dos_build"
                         SKIP_RETURN_CODE 77 TIMEOUT 300)
  endif()
endif()
