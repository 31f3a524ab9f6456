/* SCRDUMP.COM, a test-only program in 8086 instructions alone, so that it
 * runs on the processors KXSETENV.COM refuses: writes the text screen of
 * page 0 (4000 bytes from B800:0000, B000:0000 in mode 7) and the cursor
 * word of page 0 into SCREEN.BIN.  Exit status 0, or 1 when the file could
 * not be written. */
#undef i386
    .code16
    .arch i8086, nojumps
    .section .kxstart, "ax"
    .globl _start
_start:
    movw $0x3C00, %ax           /* create SCREEN.BIN, normal attribute */
    xorw %cx, %cx
    movw $file_name, %dx
    int $0x21
    jc failed
    movw %ax, %bx

    movw $0x40, %ax
    movw %ax, %es
    movw $0xB800, %ax
    cmpb $7, %es:0x49           /* the video mode in the BIOS data area */
    jne 1f
    movw $0xB000, %ax
1:  pushw %ds
    movw %ax, %ds
    xorw %dx, %dx
    movw $4000, %cx
    movb $0x40, %ah
    int $0x21
    popw %ds
    jc failed
    cmpw $4000, %ax
    jne failed

    pushw %ds
    movw %es, %ax
    movw %ax, %ds
    movw $0x50, %dx             /* the cursor of page 0 */
    movw $2, %cx
    movb $0x40, %ah
    int $0x21
    popw %ds
    jc failed
    cmpw $2, %ax
    jne failed

    movb $0x3E, %ah
    int $0x21
    jc failed
    movw $0x4C00, %ax
    int $0x21
failed:
    movw $0x4C01, %ax
    int $0x21

file_name:
    .asciz "SCREEN.BIN"

    .section .note.GNU-stack, "", @progbits
