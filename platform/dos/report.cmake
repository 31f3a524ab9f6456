# Prints the size of a linked .COM and the largest start-up file it can take
# and edit.  The file is loaded into one block of its length plus a
# terminator; the edit then builds the new text in a second block, up to a
# whole SET line (at most 104 bytes) longer, before the first is freed.  Both
# must fit below the reserve the heap keeps (DOS_HEAP_GROWTH_RESERVE); every
# block has a size word and an even size.
file(SIZE ${COM} com_size)
execute_process(COMMAND ${NM} ${ELF} OUTPUT_VARIABLE symbols)
foreach(sym __heap_start __heap_end)
  string(REGEX MATCH "([0-9a-fA-F]+) [a-zA-Z] ${sym}\n" m "${symbols}")
  math(EXPR ${sym} "0x${CMAKE_MATCH_1}")
endforeach()
set(reserve 160)
set(growth 104)
math(EXPR heap "${__heap_end} - ${__heap_start}")
math(EXPR room "${heap} - ${reserve} - 4")
math(EXPR largest "(${room} - ${growth}) / 2 - 1")
while(largest GREATER 0)
  math(EXPR need "((${largest} + 2) & ~1) + ((${largest} + 1 + ${growth} + 1) & ~1)")
  if(need LESS_EQUAL room)
    break()
  endif()
  math(EXPR largest "${largest} - 1")
endwhile()
get_filename_component(name ${COM} NAME)
math(EXPR com_kib "(${com_size} + 1023) / 1024")
message(STATUS "${name}: ${com_size} bytes (${com_kib} KiB); heap ${heap} bytes; "
               "largest start-up file: ${largest} bytes")
file(WRITE ${COM}.limits "size=${com_size}\nheap=${heap}\nlargest_startup_file=${largest}\n")
if(DEFINED MIN_TEXT AND largest LESS MIN_TEXT)
  message(FATAL_ERROR "${name}: a start-up file of ${MIN_TEXT} bytes would not fit")
endif()
