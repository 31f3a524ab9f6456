/* Interrupt entries and the one routine through which every BIOS and DOS
 * call goes.  Written as plain 16-bit code, so that iret is the 16-bit
 * interrupt return; the C side is .code16gcc code, entered with calll and
 * left with retl, arguments in EAX, EDX, ECX (regparm 3). */
    .code16
    .text

/* void kx_intcall(uint8_t number, const DosRegs *in, DosRegs *out)
 * DosRegs: ax bx cx dx si di bp ds es flags, 16 bits each.  Only the carry
 * flag of in->flags is loaded; out->flags is the whole flags word after the
 * call.  Every 32-bit register and the segment registers are kept. */
    .section .text.kx_intcall, "ax"
    .globl kx_intcall
kx_intcall:
    pushal
    pushw %ds
    pushw %es
    movb %al, %cs:intcall_number + 1
    jmp 1f                      /* let the patched byte reach the prefetch */
1:  pushw %cx                   /* out */
    movw %dx, %si
    movw 0(%si), %ax
    movw 2(%si), %bx
    movw 4(%si), %cx
    movw 6(%si), %dx
    movw 10(%si), %di
    movw 12(%si), %bp
    movw 16(%si), %es
    pushw 14(%si)
    testb $1, 18(%si)           /* clears carry */
    jz 2f
    stc
2:  movw 8(%si), %si            /* mov and pop keep the flags */
    popw %ds
intcall_number:
    int $0x00
    pushfw
    pushw %ds
    pushw %si
    pushw %bp
    movw %sp, %bp
    pushw %ss
    popw %ds
    movw 8(%bp), %si            /* out */
    movw %ax, 0(%si)
    movw %bx, 2(%si)
    movw %cx, 4(%si)
    movw %dx, 6(%si)
    movw 2(%bp), %ax
    movw %ax, 8(%si)
    movw %di, 10(%si)
    movw 0(%bp), %ax
    movw %ax, 12(%si)
    movw 4(%bp), %ax
    movw %ax, 14(%si)
    movw %es, 16(%si)
    movw 6(%bp), %ax
    movw %ax, 18(%si)
    addw $10, %sp
    popw %es
    popw %ds
    popal
    retl

/* Hardware interrupt entry: every register saved, DS and ES set to the
 * program's data segment (the word start-up keeps in the code segment), a
 * stack of its own there, direction flag clear, then kx_hardware_dispatch.
 * Interrupts stay disabled. */
    .section .text.kx_hardware_stub, "ax"
    .globl kx_hardware_stub
kx_hardware_stub:
    pushal
    pushw %ds
    pushw %es
    pushw %fs
    pushw %gs
    movw %cs:kx_data_segment, %ax
    movw %ax, %ds
    movw %ax, %es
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
    popw %gs
    popw %fs
    popw %es
    popw %ds
    popal
    iret

/* Critical-error (24h) entry: DOS passes AX, DI and the device header in
 * BP:SI on the program's own stack (SS = the data segment).  DS and ES are
 * set to the data segment; kx_critical_dispatch(ax, di, bp:si) gives the
 * action, which goes back in AL of the saved EAX; every other register, AH
 * included, is returned as DOS passed it. */
    .section .text.kx_critical_stub, "ax"
    .globl kx_critical_stub
kx_critical_stub:
    pushal
    pushw %ds
    pushw %es
    pushw %fs
    pushw %gs
    movw %cs:kx_data_segment, %bx
    movw %bx, %ds
    movw %bx, %es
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
    popw %gs
    popw %fs
    popw %es
    popw %ds
    popal
    iret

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
