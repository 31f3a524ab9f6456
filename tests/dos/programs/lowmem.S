/* LOWMEM.COM, a test-only program: starts a program with a memory block of
 * exactly the paragraphs given, and ends with its exit status.
 *   LOWMEM paragraphs program [arguments]
 * DOS gives a .COM the largest free block, after the copy of the
 * environment, which takes the first free block large enough.  So LOWMEM
 * cuts its own block to its image, takes a block for that copy low in
 * memory, then above it a paragraph that keeps the two apart, a block of
 * the paragraphs asked for and everything above that, and frees the first
 * and the third again: the program gets the third, with an arena header
 * in use right after it, which a program writing beyond its block
 * destroys; LOWMEM's own free of the block above then fails.
 * A problem of its own is one line "LOWMEM: ..." and exit status 255. */
#undef i386
    .code16
    .arch i8086, nojumps        /* it starts programs on any processor */
    .set ENVIRONMENT_ROOM, 0x80     /* 2 KiB, for the copy of the environment */
    .section .kxstart, "ax"
    .globl _start
_start:
    cld
    movw $stack_top, %sp
    /* Keep only the image (4Ah, ES = PSP). */
    movw $__image_end + 15, %bx
    movb $4, %cl
    shrw %cl, %bx
    movb $0x4A, %ah
    int $0x21
    jc no_memory

    /* The command tail: a decimal count, the program, its arguments. */
    movw $0x81, %si
    movb 0x80, %bl
    xorb %bh, %bh
    movb $0x0D, 0x81(%bx)       /* the tail ends with CR in any case */
    call skip_blanks
    xorw %bx, %bx
    xorw %bp, %bp               /* digits seen */
1:  lodsb
    subb $'0', %al
    cmpb $9, %al
    ja 2f
    xorb %ah, %ah
    xchgw %ax, %bx
    movw $10, %cx
    mulw %cx
    addw %ax, %bx
    incw %bp
    jmp 1b
2:  decw %si
    testw %bp, %bp
    jz usage
    movw %bx, wanted
    call skip_blanks
    movw $program, %di
3:  lodsb
    cmpb $' ', %al
    je 4f
    cmpb $0x0D, %al
    je 4f
    stosb
    jmp 3b
4:  decw %si
    cmpw $program, %di
    je usage
    movb $0, (%di)
    /* The rest, from its leading blank, is the program's command tail. */
    movw $tail + 1, %di
    xorb %cl, %cl
5:  lodsb
    stosb
    cmpb $0x0D, %al
    je 6f
    incb %cl
    jmp 5b
6:  movb %cl, tail

    /* The blocks, as above. */
    movw $ENVIRONMENT_ROOM, %bx
    call allocate
    movw %ax, environment_block
    /* A paragraph at the start of the largest free block, which is kept so
     * that the two blocks freed are not joined: the largest block taken
     * and cut to that paragraph. */
    call allocate_largest
    movw %ax, %es
    movw $1, %bx
    movb $0x4A, %ah
    int $0x21
    jc no_memory
    movw wanted, %bx
    call allocate
    movw %ax, program_block
    call allocate_largest
    movw %ax, upper_block
    movw program_block, %es
    call free
    movw environment_block, %es
    call free
    pushw %cs
    popw %es

    movw %ss, saved_ss
    movw %sp, saved_sp
    movw $program, %dx
    movw $parameters, %bx
    movw %cs, parameters + 4
    movw %cs, parameters + 8
    movw %cs, parameters + 12
    movw $0x4B00, %ax
    int $0x21
    cli
    movw %cs:saved_ss, %ss
    movw %cs:saved_sp, %sp
    sti
    pushw %cs
    popw %ds
    pushw %cs
    popw %es
    jc not_started
    movb $0x4D, %ah             /* the program's exit status in AL */
    int $0x21
    movb %al, status
    movw upper_block, %es
    movb $0x49, %ah
    int $0x21
    jc damaged
    movb status, %al
    movb $0x4C, %ah
    int $0x21

/* 48h for BX paragraphs: the segment in AX, or the end. */
allocate:
    movb $0x48, %ah
    int $0x21
    jc no_memory
    ret

allocate_largest:
    movw $0xFFFF, %bx           /* fails, giving the largest block in BX */
    movb $0x48, %ah
    int $0x21
    jmp allocate

/* 49h of the block at ES, or the end. */
free:
    movb $0x49, %ah
    int $0x21
    jc no_memory
    ret

skip_blanks:
    cmpb $' ', (%si)
    jne 1f
    incw %si
    jmp skip_blanks
1:  ret

usage:
    movw $usage_text, %dx
    jmp fail
no_memory:
    movw $no_memory_text, %dx
    jmp fail
not_started:
    movw $not_started_text, %dx
    jmp fail
damaged:
    movw $damaged_text, %dx
fail:
    pushw %cs
    popw %ds
    movb $0x09, %ah
    int $0x21
    movw $0x4CFF, %ax
    int $0x21

    .section .codedata.lowmem, "aw"
usage_text:
    .ascii "LOWMEM: usage: LOWMEM paragraphs program [arguments]\r\n$"
no_memory_text:
    .ascii "LOWMEM: the memory cannot be arranged\r\n$"
not_started_text:
    .ascii "LOWMEM: the program cannot be started\r\n$"
damaged_text:
    .ascii "LOWMEM: the memory above the program's block is damaged\r\n$"
    .balign 2
/* 4B00h's parameters: the environment (0: a copy of this one), the
 * command tail and the two FCBs of this PSP. */
parameters:
    .word 0, tail, 0, 0x5C, 0, 0x6C, 0
wanted:
    .word 0
environment_block:
    .word 0
program_block:
    .word 0
upper_block:
    .word 0
saved_ss:
    .word 0
saved_sp:
    .word 0
status:
    .byte 0
tail:
    .skip 129
program:
    .skip 128
    .balign 2
    .skip 512
stack_top:

    .section .note.GNU-stack, "", @progbits
