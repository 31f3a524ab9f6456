# FreeDOS on QEMU, the third DOS engine, included from dos_tests.cmake; every
# test runs tests/dos/run_qemu.py:
#   fdos_runtime, fdos_screens, fdos_limits, fdos_guards  the checks of the
#       DOSBox tests of the same names (the guards: VERSION= in CONFIG.SYS);
#   fdos_disk_errors  real critical errors: the start-up file on a
#       write-protected floppy and on one taken out at the confirmation box;
#   fdos_power_cuts   QEMU killed at every write of a save to a FAT16 disk,
#       the disk checked and the save run again;
#   fdos_port_traces  KXSETENV.COM's own port accesses, from QEMU's log,
#       against the host's --trace-ports for the same keys.
# The boot floppy is KX_FREEDOS_IMG from the environment, else
# ../shared/freedos/FREEDOS.IMG beside the checkout.  As for the DOSBoxes, a
# test without QEMU or the floppy is skipped, and fails under CI.
set(kx_run_qemu ${KX_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/dos/run_qemu.py)
set(kx_fdos_modes runtime)
if(TARGET kxsetenv)
  list(APPEND kx_fdos_modes screens limits guards disk_errors power_cuts)
  list(APPEND kx_fdos_modes port_traces)
endif()
set(kx_fdos_tests)
foreach(mode ${kx_fdos_modes})
  add_test(NAME fdos_${mode}
           COMMAND ${kx_run_qemu} ${mode} --dos-dir ${KX_DOS_OUT} ${host_args} ${kx_dos_install_arg})
  list(APPEND kx_fdos_tests fdos_${mode})
endforeach()
set_tests_properties(${kx_fdos_tests} PROPERTIES FIXTURES_REQUIRED kx_dos_build
                     SKIP_RETURN_CODE 77 TIMEOUT 900)
if(TEST fdos_power_cuts)
  # The longest of the suite (some 45 QEMU runs): started first under ctest -j.
  set_tests_properties(fdos_power_cuts PROPERTIES COST 1000)
endif()
