# Prints the size of a linked .COM, the largest start-up file it can take
# and edit and the memory it needs, and writes them beside it in
# <file>.limits.  The figures are the link's (com.ld): the heap's bounds,
# the largest start-up file that follows from them, and the block of the
# PSP, the code and the data segment, in bytes and in the KiB the program
# names when it gets less.
file(SIZE ${COM} com_size)
execute_process(COMMAND ${NM} ${ELF} OUTPUT_VARIABLE symbols)
foreach(sym __heap_start __heap_end __largest_startup_file __memory_paragraphs __memory_kib)
  if(NOT symbols MATCHES "([0-9a-fA-F]+) [a-zA-Z] ${sym}\n")
    message(FATAL_ERROR "${ELF} has no symbol ${sym}: see com.ld")
  endif()
  math(EXPR ${sym} "0x${CMAKE_MATCH_1}")
endforeach()
math(EXPR heap "${__heap_end} - ${__heap_start}")
set(largest ${__largest_startup_file})
get_filename_component(name ${COM} NAME)
math(EXPR com_kib "(${com_size} + 1023) / 1024")
math(EXPR memory "${__memory_paragraphs} * 16")
message(STATUS "${name}: ${com_size} bytes (${com_kib} KiB); heap ${heap} bytes; "
               "largest start-up file: ${largest} bytes; memory: ${memory} bytes (${__memory_kib} KiB)")
file(WRITE ${COM}.limits "size=${com_size}\nheap=${heap}\nlargest_startup_file=${largest}\n"
                         "memory=${memory}\nmemory_kib=${__memory_kib}\n")
