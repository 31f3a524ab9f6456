# cmake -DMAN=man -DPAGE=file.1 -P check_man.cmake: fails when man, with
# every warning on, has anything to say about the page.
execute_process(COMMAND ${MAN} --warnings -l ${PAGE}
                OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man --warnings -l ${PAGE} (status ${status}):\n${warnings}")
endif()
