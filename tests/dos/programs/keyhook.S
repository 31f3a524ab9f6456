/* The resident part of KEYFEED.COM: a keyboard service (16h) hook that
 * types the scripted keys.  Reading a key (00h, 10h) first copies the text
 * screen, the cursor and the video mode into the next snapshot slot, then
 * gives the next key of the script; when the script is used up it ends the
 * running program with exit status 3.  Key status (01h, 11h) reports no key,
 * so a key is typed only when the program waits for one.  Everything else
 * goes to the BIOS.  The hook's data is in the data segment, whose word
 * start-up keeps in the code segment (kx_data_segment). */
    .code16

    .section .data.kx_feeder, "aw"
    .globl kf_signature, kf_old16, kf_key_count, kf_key_next, kf_snap_seg
    .globl kf_snap_max, kf_snap_count, kf_exhausted, kf_keys
kf_signature:
    .ascii "KXKEYFEED1"
    .balign 4
kf_old16:
    .long 0
kf_key_count:
    .word 0
kf_key_next:
    .word 0
kf_snap_seg:
    .word 0
kf_snap_max:
    .word 0
kf_snap_count:
    .word 0
kf_exhausted:
    .word 0

    .section .bss.kx_feeder, "aw", @nobits
    .balign 2
kf_keys:
    .skip 2 * 2048

    .section .text.kx_key_hook, "ax"
    .globl kx_key_hook
kx_key_hook:
    cmpb $0x00, %ah
    je read_key
    cmpb $0x10, %ah
    je read_key
    cmpb $0x01, %ah
    je key_status
    cmpb $0x11, %ah
    je key_status

    /* On to the BIOS at kf_old16, by a far return to it: registers and
     * flags as the caller gave them. */
    pushw %ax                   /* room for the far address */
    pushw %ax
    pushw %bp
    movw %sp, %bp
    pushw %ds
    pushw %ax
    movw %cs:kx_data_segment, %ds
    movw kf_old16, %ax
    movw %ax, 2(%bp)
    movw kf_old16 + 2, %ax
    movw %ax, 4(%bp)
    popw %ax
    popw %ds
    popw %bp
    lret

key_status:
    pushw %bp
    movw %sp, %bp
    orw $0x0040, 6(%bp)         /* ZF set in the caller's flags: no key */
    popw %bp
    iret

read_key:
    pushw %ds
    pushw %es
    pushw %si
    pushw %di
    pushw %cx
    pushw %bx
    pushw %dx
    movw %cs:kx_data_segment, %bx
    movw %bx, %ds
    movw kf_snap_count, %bx
    cmpw kf_snap_max, %bx
    jae give_key
    imulw $251, %bx, %di        /* a slot is 251 paragraphs */
    addw kf_snap_seg, %di
    movw %di, %es
    incw kf_snap_count
    movw $0x40, %bx
    movw %bx, %ds
    movb 0x49, %dl              /* video mode */
    movw 0x50, %bx              /* cursor of page 0 */
    movw 0x60, %cx              /* cursor shape */
    movw $0xB800, %si
    cmpb $7, %dl
    jne 1f
    movw $0xB000, %si
1:  movw %si, %ds
    xorw %si, %si
    xorw %di, %di
    pushw %cx
    movw $2000, %cx
    cld
    rep movsw
    popw %cx
    movw %bx, %es:4000
    movw %cx, %es:4002
    movb %dl, %es:4004
    movw %cs:kx_data_segment, %bx
    movw %bx, %ds

give_key:
    movw kf_key_next, %bx
    cmpw kf_key_count, %bx
    jae used_up
    incw kf_key_next
    shlw $1, %bx
    movw kf_keys(%bx), %ax
    popw %dx
    popw %bx
    popw %cx
    popw %di
    popw %si
    popw %es
    popw %ds
    iret

used_up:
    movw $1, kf_exhausted
    popw %dx
    popw %bx
    popw %cx
    popw %di
    popw %si
    popw %es
    popw %ds
    movw $0x4C03, %ax
    int $0x21

    .section .note.GNU-stack, "", @progbits
