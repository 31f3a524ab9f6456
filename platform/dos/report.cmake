# Prints the size of a linked .COM, the largest start-up file it can take
# and edit and the memory it needs, and writes them beside it in
# <file>.limits.  The heap figures come from dos.cmake (see there for the
# model): the text's block, then the save's names, each block with its size
# word and an even size, all below the reserve.  The memory is the link's
# (com.ld): the block of the PSP, the code and the data segment, in bytes
# and in the KiB the program names when it gets less.
file(SIZE ${COM} com_size)
execute_process(COMMAND ${NM} ${ELF} OUTPUT_VARIABLE symbols)
foreach(sym __heap_start __heap_end __memory_paragraphs __memory_kib)
  string(REGEX MATCH "([0-9a-fA-F]+) [a-zA-Z] ${sym}\n" m "${symbols}")
  math(EXPR ${sym} "0x${CMAKE_MATCH_1}")
endforeach()
math(EXPR heap "${__heap_end} - ${__heap_start}")
# What the text's block may take, rounded down to the heap's even sizes.
math(EXPR block "(${heap} - ${KX_HEAP_RESERVE} - ${KX_HEAP_BLOCK_OVERHEAD} - ${KX_SAVE_NAME_BYTES}) & ~1")
math(EXPR largest "${block} - 1 - ${KX_TEXT_EDIT_ROOM}")
# A file's length and terminator must also fit the block's 16-bit size.
if(largest GREATER 65534)
  set(largest 65534)
endif()
get_filename_component(name ${COM} NAME)
math(EXPR com_kib "(${com_size} + 1023) / 1024")
math(EXPR memory "${__memory_paragraphs} * 16")
message(STATUS "${name}: ${com_size} bytes (${com_kib} KiB); heap ${heap} bytes; "
               "largest start-up file: ${largest} bytes; memory: ${memory} bytes (${__memory_kib} KiB)")
file(WRITE ${COM}.limits "size=${com_size}\nheap=${heap}\nlargest_startup_file=${largest}\n"
                         "memory=${memory}\nmemory_kib=${__memory_kib}\n")
if(DEFINED MIN_TEXT AND largest LESS MIN_TEXT)
  message(FATAL_ERROR "${name}: a start-up file of ${MIN_TEXT} bytes would not fit")
endif()
