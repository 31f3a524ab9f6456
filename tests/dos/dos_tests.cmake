# The DOS build's test programs and its tests on the emulators, included at
# the end of platform/dos/dos.cmake (whose functions and object lists they
# use).  The programs are not in the default build:
#   ninja -C build kx_dos_test_programs   (runtime test, key feeder, ...)
set(KX_DOS_TEST_DIR ${CMAKE_SOURCE_DIR}/tests/dos/programs)

# ---- test programs -------------------------------------------------------------
set(kx_rtest_objects ${kx_runtime_objects} ${kx_ports_object})
kx_dos_compile(${KX_DOS_TEST_DIR}/rtest.cpp test "" kx_rtest_objects)
kx_dos_link(kx_dos_rtest RTEST.COM "${kx_rtest_objects}" 0)

set(kx_feeder_objects ${kx_runtime_objects} ${kx_ports_object})
kx_dos_compile(${KX_DOS_TEST_DIR}/keyfeed.cpp test "" kx_feeder_objects)
kx_dos_compile(${KX_DOS_TEST_DIR}/keyhook.S test "" kx_feeder_objects)
kx_dos_link(kx_dos_keyfeed KEYFEED.COM "${kx_feeder_objects}" 0)

# KXCARD.COM: the program with a simulated card in front of its ports, the
# host's card model compiled for real mode, and the timer tick hook that
# raises its lines on QEMU's pc-testdev.
set(kx_card_objects ${kx_runtime_objects})
kx_dos_compile(${KX_DOS_TEST_DIR}/simcard.cpp test "" kx_card_objects)
kx_dos_compile(${KX_DOS_TEST_DIR}/cardtick.S test "" kx_card_objects)
kx_dos_compile(${CMAKE_SOURCE_DIR}/platform/host/card/card_model.cpp test "" kx_card_objects)
kx_dos_link(kx_dos_kxcard KXCARD.COM "${kx_card_objects};${kx_core_objects}" 0)

# CETEST.COM: the program's disk error handler raised through vector 0x24;
# kx_cetest is the same test on the host, for the screens to compare with.
# The screen folds the keys with the text's letter fold.
set(kx_cetest_objects ${kx_runtime_objects} ${kx_ports_object} ${kx_core_objects_screen}
    ${kx_core_objects_textedit})
kx_dos_compile(${KX_DOS_TEST_DIR}/cetest.cpp test "" kx_cetest_objects)
kx_dos_compile(${KX_DOS_TEST_DIR}/raise_dos.cpp test "" kx_cetest_objects)
kx_dos_link(kx_dos_cetest CETEST.COM "${kx_cetest_objects}" 0)
# SCRDUMP.COM: the text screen into a file, in 8086 code (for the start-up
# guards on older processors, where KEYFEED.COM cannot run).
set(kx_scrdump_objects)
kx_dos_compile(${KX_DOS_TEST_DIR}/scrdump.S test "" kx_scrdump_objects)
kx_dos_link(kx_dos_scrdump SCRDUMP.COM "${kx_scrdump_objects}" 0)
# LOWMEM.COM: a program started with a memory block of a given size (for
# the memory guard).
set(kx_lowmem_objects)
kx_dos_compile(${KX_DOS_TEST_DIR}/lowmem.S test "" kx_lowmem_objects)
kx_dos_link(kx_dos_lowmem LOWMEM.COM "${kx_lowmem_objects}" 0)
# VIDMODE.COM: the video mode a case starts the program in, and the one it
# leaves.
set(kx_vidmode_objects ${kx_runtime_objects} ${kx_ports_object})
kx_dos_compile(${KX_DOS_TEST_DIR}/vidmode.cpp test "" kx_vidmode_objects)
kx_dos_link(kx_dos_vidmode VIDMODE.COM "${kx_vidmode_objects}" 0)
set(kx_dos_test_targets kx_dos_rtest kx_dos_keyfeed kx_dos_kxcard kx_dos_cetest kx_dos_scrdump
    kx_dos_lowmem)
list(APPEND kx_dos_test_targets kx_dos_vidmode)
# Its main is the program's, linked as the core is (CMakeLists.txt).
kx_host_core_library(kx_cetest_program ${KX_DOS_TEST_DIR}/cetest.cpp)
set_target_properties(kx_cetest_program PROPERTIES EXCLUDE_FROM_ALL ON)
add_executable(kx_cetest EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/platform/host/main.cpp
               ${KX_DOS_TEST_DIR}/raise_host.cpp)
target_link_libraries(kx_cetest PRIVATE kx_cetest_program kx_screen kx_platform_host)
set_target_properties(kx_cetest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KX_DOS_OUT})
list(APPEND kx_dos_test_targets kx_cetest)

add_custom_target(kx_dos_test_programs DEPENDS ${kx_dos_test_targets})

# ---- emulator tests -------------------------------------------------------------
# dos_build builds the .COM files (they are not in the default build).  The
# same checks then run on two emulators, dos_* on Debian's DOSBox 0.74 and
# dosx_* on DOSBox-X (npm's emulators under node), each through
# tests/dos/run_dosbox.py, and on FreeDOS under QEMU, fdos_*
# (freedos_tests.cmake):
#   *_runtime  RTEST.COM, the runtime's own checks;
#   *_screens  every case of tests/dos/cases against the host build;
#   *_limits   start-up files around the reported largest size in every
#              shape of edit: what the save writes within it is saved and
#              taken by a second run, the rest refused untouched;
#   *_guards   the processor, DOS version and memory guards.
# dos_ports needs no emulator: KXSETENV.COM holds no port instruction outside
# the seam's port functions.  dos_key_script needs neither: the harness reads
# key scripts as the host does.  An emulator test reports "skipped" (exit
# status 77) when its emulator is missing and may not be installed; with
# KX_DOS_INSTALL_DOSBOX (the default under CI) scripts/setup-dos-emulators.sh
# installs it, and under CI a missing emulator fails the test.
if(KX_TESTS)
  find_program(KX_PYTHON3 NAMES python3 python)
  set(kx_dos_install_arg)
  if(KX_DOS_INSTALL_DOSBOX)
    set(kx_dos_install_arg --install)
  endif()
  if(KX_PYTHON3)
    set(kx_run_dos ${KX_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/dos/run_dosbox.py)
    add_test(NAME dos_build
             COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR}
                     --target kxsetenv_com kx_dos_test_programs)
    set_tests_properties(dos_build PROPERTIES FIXTURES_SETUP kx_dos_build TIMEOUT 600)
    add_test(NAME dos_ports
             COMMAND ${kx_run_dos} ports --dos-dir ${KX_DOS_OUT} --objdump ${CMAKE_OBJDUMP})
    # No emulator and no build: the harness's key script parser against the
    # case table the host's parser is held to.
    add_test(NAME dos_key_script COMMAND ${KX_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/dos/key_script_test.py)
    set(kx_dos_tests dos_ports)
    foreach(emulator dosbox dosbox-x)
      if(emulator STREQUAL "dosbox")
        set(prefix dos)
      else()
        set(prefix dosx)
      endif()
      set(modes runtime screens limits guards)
      set(host_args --host $<TARGET_FILE:kxsetenv>)
      foreach(mode ${modes})
        add_test(NAME ${prefix}_${mode}
                 COMMAND ${kx_run_dos} ${mode} --emulator ${emulator} --dos-dir ${KX_DOS_OUT}
                         ${host_args} ${kx_dos_install_arg})
        list(APPEND kx_dos_tests ${prefix}_${mode})
      endforeach()
    endforeach()
    set_tests_properties(${kx_dos_tests} PROPERTIES FIXTURES_REQUIRED kx_dos_build
                         SKIP_RETURN_CODE 77 TIMEOUT 900)
    include(${CMAKE_CURRENT_LIST_DIR}/freedos_tests.cmake)
  endif()
endif()
