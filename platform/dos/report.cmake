# Prints the size of a linked .COM and the largest start-up file its heap
# takes: the first heap block, less the reserve kept for the edit's growth
# (DOS_HEAP_GROWTH_RESERVE) and the text's terminator.
file(SIZE ${COM} com_size)
execute_process(COMMAND ${NM} ${ELF} OUTPUT_VARIABLE symbols)
foreach(sym __heap_start __heap_end)
  string(REGEX MATCH "([0-9a-fA-F]+) [a-zA-Z] ${sym}\n" m "${symbols}")
  math(EXPR ${sym} "0x${CMAKE_MATCH_1}")
endforeach()
set(reserve 160)
math(EXPR block "(${__heap_end} - ${__heap_start} - 2) & ~1")
math(EXPR over "${__heap_start} + 2 + ${block} - (${__heap_end} - ${reserve})")
if(over GREATER 0)
  math(EXPR block "${block} - ${over}")
endif()
math(EXPR largest_file "${block} - 1")
get_filename_component(name ${COM} NAME)
math(EXPR com_kib "(${com_size} + 1023) / 1024")
message(STATUS "${name}: ${com_size} bytes (${com_kib} KiB); heap ${block} bytes; "
               "largest start-up file accepted: ${largest_file} bytes")
