# Run by CPack in its staging tree before the package is made.
#
# The Depends field comes from dpkg-shlibdeps; without it CPack would make a
# package that depends on nothing and call that a success.
cmake_policy(SET CMP0109 NEW)  # a file that cannot be run is no program
find_program(KX_DPKG_SHLIBDEPS dpkg-shlibdeps NO_CACHE)
if(NOT KX_DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing, so the package's dependencies cannot be "
                      "computed: install dpkg-dev (scripts/setup-test-deps.sh does)")
endif()

# Man pages are gzipped, as Debian policy asks.
file(GLOB_RECURSE kx_pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*.[1-9]")
foreach(page ${kx_pages})
  execute_process(COMMAND gzip -9 -n -f ${page} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${page} failed")
  endif()
endforeach()
