/* KXCARD.COM's timer tick hook (1Ch): the card's lines go up here, at the
 * first tick after they are asked for, so that their interrupt comes
 * between two instructions of whatever the program is doing then (its wait
 * for the interrupt), not inside the port write that asked for it.
 *
 * At a tick the hook drives each line of kc_pending high through QEMU's
 * pc-testdev (a non-zero byte to port 0x2000 + n), adds them to kc_high,
 * clears kc_pending, puts the vector it found back (kc_old1c) and goes on
 * to it.  The BIOS calls 1Ch from its timer interrupt, with interrupts
 * disabled and line 0 in service, so the lines' interrupts are taken once
 * that interrupt has returned.  simcard.cpp installs the hook whenever it
 * sets kc_pending from 0 (kc_hooked 1) and takes it out itself when it
 * cancels what is pending first, both with interrupts disabled. */
    .code16

    .section .data.kx_card_tick, "aw"
    .globl kc_old1c, kc_pending, kc_high, kc_hooked
    .balign 4
kc_old1c:
    .long 0
kc_pending:
    .word 0
kc_high:
    .word 0
kc_hooked:
    .word 0

    .section .text.kx_card_tick, "ax"
    .globl kx_card_tick
kx_card_tick:
    pushw %ax                   /* room for the far address of the old hook */
    pushw %ax
    pushw %bp
    movw %sp, %bp
    pushw %ds
    pushw %es
    pushw %ax
    pushw %bx
    pushw %dx
    movw %cs:kx_data_segment, %ax
    movw %ax, %ds
    movw kc_pending, %bx
    orw %bx, kc_high
    movw $0, kc_pending
    movw $0x2000, %dx
    movb $1, %al
1:  testw %bx, %bx
    jz 3f
    shrw $1, %bx
    jnc 2f
    outb %al, %dx
2:  incw %dx
    jmp 1b
3:  xorw %ax, %ax               /* the old vector back at 0000:0070 */
    movw %ax, %es
    movw kc_old1c, %ax
    movw %ax, %es:0x70
    movw %ax, 2(%bp)
    movw kc_old1c + 2, %ax
    movw %ax, %es:0x72
    movw %ax, 4(%bp)
    movw $0, kc_hooked
    popw %dx
    popw %bx
    popw %ax
    popw %es
    popw %ds
    popw %bp
    lret                        /* to the old hook, flags as the BIOS gave them */

    .section .note.GNU-stack, "", @progbits
