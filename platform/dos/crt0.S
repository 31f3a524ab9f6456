/* Start-up code of the .COM: DOS has loaded the file at 0x100 with
 * CS = DS = ES = SS = the PSP's segment.  Refuse an older processor, an
 * older DOS or too small a memory block, give back the memory beyond the
 * program's, set DS, ES and SS to the data segment (linked at offset 0 and
 * loaded after the code, so nothing is copied; com.ld), clear the upper
 * half of ESP (compiled code addresses the stack through ESP) and BSS, run
 * dos_start and end with its result as the exit status. */
/* The preprocessor knows i386 as a macro; here it names an architecture. */
#undef i386

    .code16
    .section .kxstart, "ax"
    .globl _start
_start:
    cld
    /* Up to the segment set-up only 8086 instructions: the guards must run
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

    /* The memory block DOS gave the program: the word at PSP:2 is the
     * first paragraph beyond it.  The program needs the PSP, the code and
     * the whole data segment. */
    movw 2, %ax
    movw %cs, %bx
    subw %bx, %ax
    cmpw $__memory_paragraphs, %ax
    jb no_memory

    /* Give back the rest of the block (4Ah, ES = PSP). */
    movw $__memory_paragraphs, %bx
    movb $0x4A, %ah
    int $0x21

    movw %cs, %ax
    addw $__data_paragraph, %ax
    movw %ax, %cs:kx_data_segment
    cli
    movw %ax, %ss
    movw $__stack_top, %sp
    sti
    movw %ax, %ds
    movw %ax, %es
    .arch i386
    movzwl %sp, %esp

    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb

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
    /* The figure in decimal, right to left in front of the line's end. */
    movw $__memory_kib, %ax
    movw $no_memory_end, %di
    movw $10, %cx
1:  xorw %dx, %dx
    divw %cx
    addb $'0', %dl
    decw %di
    movb %dl, (%di)
    testw %ax, %ax
    jnz 1b
    movw $no_memory_text, %dx
    movb $0x09, %ah
    int $0x21
    movw %di, %dx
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

    /* Read through CS (= DS up to the set-up). */
    .section .codedata.kxstart, "aw"
    .globl kx_data_segment
kx_data_segment:
    .word 0
old_cpu_text:
    .ascii "This program needs an 80386 or later.\r\n$"
old_dos_text:
    .ascii "This program needs DOS 3.3 or later.\r\n$"
no_memory_text:
    .ascii "This program needs $"
    .ascii "00000"
no_memory_end:
    .ascii " KiB of free memory.\r\n$"

    .section .note.GNU-stack, "", @progbits
