/* Start-up code of the tiny-model .COM: DOS has loaded the file at 0x100
 * with CS = DS = ES = SS = the PSP's segment.  Set up the stack, clear the
 * upper half of ESP (compiled code addresses the stack through ESP), zero
 * BSS, give back the memory beyond the program's 64 KiB, run dos_start and
 * end with its result as the exit status. */
    .code16
    .section .kxstart, "ax"
    .globl _start
_start:
    cld
    /* The program needs its whole 64 KiB segment: the word at PSP:2 is the
     * first paragraph beyond the memory DOS gave it. */
    movw 2, %ax
    movw %cs, %bx
    subw %bx, %ax
    cmpw $0x1000, %ax
    jb no_memory

    cli
    movw $__stack_top, %sp
    movzwl %sp, %esp
    sti

    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb

    /* Shrink the program's memory block to its 64 KiB (4Ah, ES = PSP). */
    movw $0x1000, %bx
    movb $0x4A, %ah
    int $0x21

    calll dos_start
    movb $0x4C, %ah
    int $0x21

no_memory:
    movw $no_memory_text, %dx
    movb $0x09, %ah
    int $0x21
    movw $0x4C01, %ax
    int $0x21

    .section .rodata.kxstart, "a"
no_memory_text:
    .ascii "Not enough memory.\r\n$"

    .section .note.GNU-stack, "", @progbits
