/* Interrupt entries and the one routine through which every BIOS and DOS
 * call goes.  Written as plain 16-bit code, so that iret is the 16-bit
 * interrupt return; the C side is .code16gcc code, entered with calll and
 * left with retl, arguments in EAX, EDX, ECX (regparm 3).  Two macros give
 * the interrupt entries their common way in and out. */
    .code16
    .text

/* void intcall(uint8_t number, const BiosRegs *in, BiosRegs *out)
 * BiosRegs (runtime.h): the eight double words of pushal, ES, DS, then the
 * flags.  The general registers and ES and DS are loaded from `in` through
 * the stack; of its flags only the carry.  `out` takes the registers and
 * the whole flags after the call.  Every register of the caller is kept. */
    .section .text.intcall, "ax"
    .globl intcall
intcall:
    pushal
    pushw %ds
    pushw %es
    movb %al, %cs:intcall_number + 1
    jmp 1f                      /* let the patched byte reach the prefetch */
1:  pushw %cx                   /* out */
    subw $36, %sp
    movw %dx, %si
    movw %sp, %di
    movw $9, %cx
    rep movsl                   /* in, but for its flags, onto the stack */
    testb $1, (%si)             /* clears carry */
    jz 2f
    stc
2:  popal                       /* pops keep the flags; so does the jump */
    popw %es
    popw %ds
intcall_number:
    int $0x00
    pushfl
    pushw %ds
    pushw %es
    pushal
    movw %ss, %ax
    movw %ax, %ds
    movw %ax, %es
    cld
    movw %sp, %si
    movw 40(%si), %di           /* out */
    movw $10, %cx
    rep movsl
    addw $42, %sp
    popw %es
    popw %ds
    popal
    retl

/* An interrupt entry's way in and out: every register saved, DS and ES set
 * to the program's data segment (the word start-up keeps in the code
 * segment) through `scratch`; and back. */
    .macro entry_prologue scratch
    pushal
    pushw %ds
    pushw %es
    pushw %fs
    pushw %gs
    movw %cs:kx_data_segment, \scratch
    movw \scratch, %ds
    movw \scratch, %es
    .endm

    .macro entry_epilogue
    popw %gs
    popw %fs
    popw %es
    popw %ds
    popal
    iret
    .endm

/* Hardware interrupt entry: the entry's prologue, a stack of its own in
 * the data segment, direction flag clear, then kx_hardware_dispatch.
 * Interrupts stay disabled. */
    .section .text.kx_hardware_stub, "ax"
    .globl kx_hardware_stub
kx_hardware_stub:
    entry_prologue %ax
    movw %ss, %dx
    movl %esp, %ebx
    movw %ax, %ss
    movl $kx_irq_stack_top, %esp
    pushw %dx
    pushl %ebx
    cld
    calll kx_hardware_dispatch
    popl %ebx
    popw %dx
    movw %dx, %ss
    movl %ebx, %esp
    entry_epilogue

/* Critical-error (24h) entry: DOS passes AX, DI and the device header in
 * BP:SI on the program's own stack (SS = the data segment).  DS and ES are
 * set to the data segment; kx_critical_dispatch(ax, di, bp:si) gives the
 * action, which goes back in AL of the saved EAX; every other register, AH
 * included, is returned as DOS passed it. */
    .section .text.kx_critical_stub, "ax"
    .globl kx_critical_stub
kx_critical_stub:
    entry_prologue %bx          /* AX, DI, BP and SI are DOS's arguments */
    movl %esp, %ebx
    movzwl %sp, %esp
    pushl %ebx
    cld
    movzwl %ax, %eax
    movzwl %di, %edx
    movw %bp, %cx
    shll $16, %ecx
    movw %si, %cx
    calll kx_critical_dispatch
    popl %ebx
    movl %ebx, %esp
    movw %sp, %bp
    movb %al, 8 + 28(%bp)       /* under GS FS ES DS, the EAX of pushal */
    entry_epilogue

/* Ctrl-Break entry (23h): ignored, so that Ctrl-C stays a key as under
 * the BIOS and never ends the program in the middle of a file edit. */
    .section .text.kx_break_stub, "ax"
    .globl kx_break_stub
kx_break_stub:
    iret

    .section .bss.kx_stubs, "aw", @nobits
    .balign 4
    .skip 1024
    .globl kx_irq_stack_top
kx_irq_stack_top:

    .section .note.GNU-stack, "", @progbits
