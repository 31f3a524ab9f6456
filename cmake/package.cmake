# What `cmake --install` puts under the prefix, and the Debian package that
# `cpack -G DEB` makes from the same rules:
#   bin/kxsetenv
#   share/man/man1/kxsetenv.1          (gzipped in the package), naming the
#                                      prefix's folders below
#   share/kxsetenv/                    KXSETENV.COM, and the release disk
#                                      KXSETUP.IMG where mtools and dosfstools
#                                      are there to make it
#   share/doc/kxsetenv/                README.md (its links to files that are
#                                      not installed made plain text),
#                                      KXSETENV.TXT, copyright, changelog.gz,
#                                      and the pictures the README shows, at
#                                      the place it links them
#                                      (docs/screens/*.svg)

include(GNUInstallDirs)
set(KX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kxsetenv)

if(TARGET kxsetenv)
  install(TARGETS kxsetenv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/docs/KXSETENV.TXT ${CMAKE_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README and the man page are written at install time, when the prefix
# is known (cmake --install --prefix DIR gives it only then).
install(CODE "set(KX_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")
set(KX_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
set(KX_DATADIR \"${KX_INSTALL_DATADIR}\")
set(KX_MANDIR \"${CMAKE_INSTALL_MANDIR}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/install_texts.cmake\")")
# The DOS program is part of the default build: a build that lacks it
# cannot be installed.
install(FILES ${CMAKE_BINARY_DIR}/dos/KXSETENV.COM DESTINATION ${KX_INSTALL_DATADIR})
if(KX_DIST_IN_ALL)
  install(FILES ${KX_DIST_DIR}/KXSETUP.IMG DESTINATION ${KX_INSTALL_DATADIR})
endif()
file(GLOB kx_readme_pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/screens/*.svg)
install(FILES ${kx_readme_pictures} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs/screens)

# Debian keeps a native package's changelog as changelog.gz, compressed
# without a name or time stamp so that two builds give the same bytes.
set(kx_changelog ${CMAKE_SOURCE_DIR}/cmake/debian/changelog)
set(kx_changelog_gz ${CMAKE_BINARY_DIR}/package/changelog.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kx_changelog})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
execute_process(COMMAND gzip -9 -n -c ${kx_changelog} OUTPUT_FILE ${kx_changelog_gz}
                RESULT_VARIABLE kx_gzip_status)
if(kx_gzip_status EQUAL 0)
  install(FILES ${kx_changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  message(WARNING "gzip failed: the installed documentation has no changelog.gz")
endif()

# ---- CPack: the Debian package ------------------------------------------------
set(KX_PACKAGE_MAINTAINER "kxsetenv maintainers <maintainers@kxsetenv.example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_NAME kxsetenv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korimundaplex Video Systems")
set(CPACK_PACKAGE_CONTACT ${KX_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "environment set-up program of the Korimundaplex capture card")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary above is the first line of the Description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "kxsetenv records the capture card's install path, base I/O address and
interrupt line in the SET KORIMUNDX line of a DOS AUTOEXEC.BAT, after testing
each of them. It runs the DOS program on a simulated PC: its text screen in
the terminal, DOS drives kept in host folders, and a simulated card on a
simulated bus.
.
The DOS program itself, KXSETENV.COM, is in /usr/share/kxsetenv, and its
guide in /usr/share/doc/kxsetenv.")
# Debian wants the man page compressed; `cmake --install` leaves it plain.
# The same script refuses a package whose dependencies cannot be computed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_compress.cmake)
include(CPack)

# package_install installs into a scratch prefix; package_deb makes the
# package, installs it into a scratch root and runs lintian on it.  Both
# after dos_build, which builds in this folder too; only in a plain build.
# package_fresh follows the README in a build folder of its own: a plain
# ninja, then cpack, and the package must hold KXSETENV.COM.
if(KX_TESTS AND NOT KX_SANITIZE)
  find_program(KX_PYTHON3_PACKAGE NAMES python3 python)
  if(KX_PYTHON3_PACKAGE AND TARGET kxsetenv)
    add_test(NAME package_install
             COMMAND ${KX_PYTHON3_PACKAGE} ${CMAKE_SOURCE_DIR}/tests/dist/package_test.py install
                     --build ${CMAKE_BINARY_DIR})
    add_test(NAME package_deb
             COMMAND ${KX_PYTHON3_PACKAGE} ${CMAKE_SOURCE_DIR}/tests/dist/package_test.py deb
                     --build ${CMAKE_BINARY_DIR} --cpack ${CMAKE_CPACK_COMMAND})
    set_tests_properties(package_install package_deb PROPERTIES
                         FIXTURES_REQUIRED kx_dos_build SKIP_RETURN_CODE 77 TIMEOUT 300)
    add_test(NAME package_fresh
             COMMAND ${KX_PYTHON3_PACKAGE} ${CMAKE_SOURCE_DIR}/tests/dist/package_test.py fresh
                     --build ${CMAKE_BINARY_DIR} --cpack ${CMAKE_CPACK_COMMAND}
                     --cmake ${CMAKE_COMMAND})
    set_tests_properties(package_fresh PROPERTIES TIMEOUT 900)
    add_test(NAME package_without_test_frameworks
             COMMAND ${KX_PYTHON3_PACKAGE} ${CMAKE_SOURCE_DIR}/tests/dist/package_test.py bare
                     --build ${CMAKE_BINARY_DIR} --cmake ${CMAKE_COMMAND})
    set_tests_properties(package_without_test_frameworks PROPERTIES TIMEOUT 900)
  endif()
endif()
