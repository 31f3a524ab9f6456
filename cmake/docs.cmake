# Pictures of the screens and the documentation's own checks.
#   ninja -C build screenshots    -> docs/screens/*.svg from docs/screens/*.keys

find_program(KX_PYTHON3_DOCS NAMES python3 python)
if(KX_PYTHON3_DOCS)
  # The pictures run the program, and kx_cetest for the disk error box.
  add_custom_target(screenshots
    COMMAND ${KX_PYTHON3_DOCS} ${CMAKE_SOURCE_DIR}/scripts/screenshots.py --build ${CMAKE_BINARY_DIR}
    DEPENDS kxsetenv kx_cetest
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Pictures of the screens into docs/screens"
    VERBATIM)
endif()

if(KX_TESTS)
  if(KX_PYTHON3_DOCS)
    add_test(NAME docs_screenshots
             COMMAND ${KX_PYTHON3_DOCS} ${CMAKE_SOURCE_DIR}/tests/dist/screenshots_test.py
                     --build ${CMAKE_BINARY_DIR})
  endif()

  # The man page renders without a warning.
  find_program(KX_MAN NAMES man)
  if(KX_MAN)
    add_test(NAME docs_man_page
             COMMAND ${CMAKE_COMMAND} -DMAN=${KX_MAN} -DPAGE=${CMAKE_SOURCE_DIR}/docs/kxsetenv.1
                     -P ${CMAKE_SOURCE_DIR}/cmake/check_man.cmake)
    set_tests_properties(docs_man_page PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8;MANWIDTH=80")
  endif()

  if(KX_PYTHON3_DOCS)
    # KXSETENV.TXT is a DOS text file, and the README, the man page and the
    # guide agree with the program.
    add_test(NAME docs_texts
             COMMAND ${KX_PYTHON3_DOCS} ${CMAKE_SOURCE_DIR}/tests/dist/docs_test.py
                     --build ${CMAKE_BINARY_DIR})
    # The DOS figures are checked against KXSETENV.COM.limits.
    set_tests_properties(docs_texts PROPERTIES FIXTURES_REQUIRED kx_dos_build)
  endif()
endif()
