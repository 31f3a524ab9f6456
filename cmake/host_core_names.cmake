# Renames symbols in a core library of the host build (CMakeLists.txt):
#   cmake -DARCHIVE=lib.a -DOBJCOPY=objcopy -DNM=nm "-DRENAMES=old=new;..." -P host_core_names.cmake
# and then fails when the library still calls the C library's heap, whose
# blocks the host's counting heap would never see.
set(args)
foreach(pair ${RENAMES})
  list(APPEND args --redefine-sym ${pair})
endforeach()
execute_process(COMMAND ${OBJCOPY} ${args} ${ARCHIVE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJCOPY} could not rename the symbols of ${ARCHIVE}")
endif()
execute_process(COMMAND ${NM} -u ${ARCHIVE} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${ARCHIVE}")
endif()
if(undefined MATCHES "U (malloc|calloc|realloc|free)\n")
  message(FATAL_ERROR "${ARCHIVE} calls the C library's ${CMAKE_MATCH_1}, "
                      "which the host's counting heap does not see")
endif()
