/* Start-up code of the tiny-model .COM: DOS has loaded the file at 0x100
 * with CS = DS = ES = SS = the PSP's segment.  Refuse an older processor or
 * DOS, set up the stack, clear the upper half of ESP (compiled code
 * addresses the stack through ESP), zero BSS, give back the memory beyond
 * the program's 64 KiB, run dos_start and end with its result as the exit
 * status. */
/* The preprocessor knows i386 as a macro; here it names an architecture. */
#undef i386

    .code16
    .section .kxstart, "ax"
    .globl _start
_start:
    cld
    /* Up to the stack set-up only 8086 instructions: the guards must run
     * correctly on the processors they refuse, and the assembler holds
     * this part to that. */
    .arch i8086, nojumps

    /* The processor, by the published FLAGS test: bits 12-15 always read
     * as set on an 8086, 8088 or 80186, always as clear on an 80286 in
     * real mode; a 386 or later lets some of them change. */
    pushfw
    popw %ax
    movw %ax, %cx
    andw $0x0FFF, %ax
    pushw %ax
    popfw
    pushfw
    popw %ax
    andw $0xF000, %ax
    cmpw $0xF000, %ax
    je old_cpu
    movw %cx, %ax
    orw $0xF000, %ax
    pushw %ax
    popfw
    pushfw
    popw %ax
    pushw %cx
    popfw
    testw $0xF000, %ax
    jz old_cpu

    /* DOS 3.30 or later (30h: major in AL, minor in AH); 68h, the commit
     * of a written file, came with 3.30. */
    movw $0x3000, %ax
    int $0x21
    cmpb $3, %al
    jb old_dos
    ja dos_ok
    cmpb $30, %ah
    jb old_dos
dos_ok:

    /* The program needs its whole 64 KiB segment: the word at PSP:2 is the
     * first paragraph beyond the memory DOS gave it. */
    movw 2, %ax
    movw %cs, %bx
    subw %bx, %ax
    cmpw $0x1000, %ax
    jb no_memory
    .arch i386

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

    /* One line on standard output (09h) and exit status 1, with nothing
     * else done.  DOS 1 (major version 0) has no 4Ch and ends the program
     * by 20h, without a status. */
    .arch i8086, nojumps
old_cpu:
    movw $old_cpu_text, %dx
    jmp refuse
old_dos:
    movw $old_dos_text, %dx
    jmp refuse
no_memory:
    movw $no_memory_text, %dx
refuse:
    movb $0x09, %ah
    int $0x21
    movw $0x3000, %ax
    int $0x21
    testb %al, %al
    jz 1f
    movw $0x4C01, %ax
    int $0x21
1:  int $0x20
    .arch i386

    .section .rodata.kxstart, "a"
old_cpu_text:
    .ascii "This program needs an 80386 or later.\r\n$"
old_dos_text:
    .ascii "This program needs DOS 3.3 or later.\r\n$"
no_memory_text:
    .ascii "Not enough memory.\r\n$"

    .section .note.GNU-stack, "", @progbits
