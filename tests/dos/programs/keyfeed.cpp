// KEYFEED.COM, a test-only resident program for DOSBox runs.
//   KEYFEED KEYS.BIN        load the key script (16-bit BIOS key codes) and
//                           stay resident with the keyboard hook
//   KEYFEED /D SCREENS.BIN  write the snapshots taken so far and one of the
//                           screen as it is now, then remove the hook
// SCREENS.BIN: a 16-byte header ("KXSNAP1", 0, snapshot count, keys used,
// keys in the script, 1 when the script ran out), then one 4006-byte record
// a snapshot: 4000 bytes of the screen, the cursor of page 0, the cursor
// shape, the video mode and a pad byte.  The last record is the screen at
// the time of the dump.
#include "platform/platform.h"
#include "platform/dos/runtime.h"

extern "C" {
void kx_key_hook(void);
extern char kf_signature[10];
extern far_ptr_t kf_old16;
extern uint16_t kf_key_count, kf_key_next, kf_snap_seg, kf_snap_max, kf_snap_count, kf_exhausted;
extern uint16_t kf_keys[2048];
extern char __bss_end[];
}

/* KEEP_FREE_PARAGRAPHS, 128 KiB: room for the program under test (its PSP,
 * its code and its 64 KiB data segment) and LOWMEM.COM in front of it. */
enum { SLOT_PARAGRAPHS = 251, RECORD_SIZE = 4006, MAX_SLOTS = 96, KEEP_FREE_PARAGRAPHS = 0x2000 };

static void fail(const char *why) {
    dos_write_stdout("KEYFEED: ");
    dos_write_stdout(why);
    dos_write_stdout("\n");
}

static uint16_t near_address(const void *p) {
    return (uint16_t)(uintptr_t)p;
}

/* The data segment of the installed copy, or 0: the one of the hook's code
 * segment when the signature stands at the same offset there. */
static uint16_t installed_segment(void) {
    uint16_t seg = dos_data_segment_of(FAR_SEG(dos_get_vector(0x16)));
    uint16_t off = near_address(kf_signature);
    for (uint16_t i = 0; i < sizeof kf_signature; i++) {
        if (far_read8(seg, (uint16_t)(off + i)) != (uint8_t)kf_signature[i])
            return 0;
    }
    return seg;
}

static int install(const char *keys_path) {
    if (installed_segment()) {
        fail("already installed");
        return 1;
    }
    uint16_t h = 0;
    uint16_t done = 0;
    if (!dos_open(keys_path, DOS_OPEN_READ, &h, 0)) {
        fail("cannot open the key file");
        return 1;
    }
    bool ok = dos_read(h, kf_keys, sizeof kf_keys, &done, 0);
    dos_close(h, 0);
    if (!ok || done == sizeof kf_keys) {
        fail("key file unreadable or too long");
        return 1;
    }
    kf_key_count = (uint16_t)(done / 2);

    /* As many snapshot slots as fit, leaving room for the program under test. */
    BiosRegs r;
    initregs(&r);
    r.ah = 0x48;
    r.bx = 0xFFFF;
    intcall(0x21, &r, &r);
    uint16_t largest = r.bx;
    if (largest <= KEEP_FREE_PARAGRAPHS + SLOT_PARAGRAPHS) {
        fail("not enough memory");
        return 1;
    }
    uint16_t slots = (uint16_t)((largest - KEEP_FREE_PARAGRAPHS) / SLOT_PARAGRAPHS);
    if (slots > MAX_SLOTS)
        slots = MAX_SLOTS;
    initregs(&r);
    r.ah = 0x48;
    r.bx = (uint16_t)(slots * SLOT_PARAGRAPHS);
    intcall(0x21, &r, &r);
    if (r.flags & DOS_FLAG_CARRY) {
        fail("memory allocation failed");
        return 1;
    }
    kf_snap_seg = r.ax;
    kf_snap_max = slots;

    kf_old16 = dos_get_vector(0x16);
    dos_set_vector(0x16, FAR_PTR(dos_code_segment(), near_address((void *)kx_key_hook)));

    /* Keep the code and the data up to the end of BSS; the heap and the
     * stack above it are not needed by the hook, which runs on its
     * caller's stack. */
    initregs(&r);
    r.ah = 0x31;
    r.dx =
        (uint16_t)(dos_data_segment() - dos_code_segment() + (near_address(__bss_end) + 15u) / 16u);
    intcall(0x21, &r, &r);
    return 1; /* not reached */
}

static uint8_t record[RECORD_SIZE];

static bool write_all(uint16_t h, const void *data, uint16_t count) {
    uint16_t done = 0;
    return dos_write(h, data, count, &done, 0) && done == count;
}

static int dump(const char *path) {
    uint16_t seg = installed_segment();
    if (!seg) {
        fail("not installed");
        return 1;
    }
    auto word = [seg](const void *p) { return far_read16(seg, near_address(p)); };
    uint16_t count = word(&kf_snap_count);
    uint16_t snap_seg = word(&kf_snap_seg);
    uint16_t header[8] = {0,
                          0,
                          0,
                          0,
                          (uint16_t)(count + 1),
                          word(&kf_key_next),
                          word(&kf_key_count),
                          word(&kf_exhausted)};
    memcpy(header, "KXSNAP1", 8);

    /* The screen as the program left it, before anything else is written. */
    uint8_t mode = (uint8_t)bios_data_word(0x49);
    uint16_t video = mode == 7 ? 0xB000 : 0xB800;
    for (uint16_t i = 0; i < 4000; i++)
        record[i] = far_read8(video, i);
    uint16_t cursor = bios_data_word(0x50);
    uint16_t shape = bios_data_word(0x60);
    memcpy(record + 4000, &cursor, 2);
    memcpy(record + 4002, &shape, 2);
    record[4004] = mode;
    record[4005] = 0;

    uint16_t h = 0;
    if (!dos_create(path, 0, &h, 0)) {
        fail("cannot create the snapshot file");
        return 1;
    }
    bool ok = write_all(h, header, sizeof header);
    static uint8_t slot[RECORD_SIZE];
    for (uint16_t n = 0; ok && n < count; n++) {
        uint16_t s = (uint16_t)(snap_seg + n * SLOT_PARAGRAPHS);
        for (uint16_t i = 0; i < RECORD_SIZE; i++)
            slot[i] = far_read8(s, i);
        ok = write_all(h, slot, RECORD_SIZE);
    }
    ok = ok && write_all(h, record, RECORD_SIZE);
    ok = dos_close(h, 0) && ok;

    /* Take the hook out again. */
    far_ptr_t old = FAR_PTR(far_read16(seg, (uint16_t)(near_address(&kf_old16) + 2)),
                            far_read16(seg, near_address(&kf_old16)));
    dos_set_vector(0x16, old);
    if (!ok) {
        fail("writing the snapshot file failed");
        return 1;
    }
    return 0;
}

int main(int argc, char **argv) {
    if (argc == 2 && argv[1][0] != '/')
        return install(argv[1]);
    if (argc == 3 && (strcmp(argv[1], "/D") == 0 || strcmp(argv[1], "/d") == 0))
        return dump(argv[2]);
    fail("usage: KEYFEED KEYS.BIN | KEYFEED /D SCREENS.BIN");
    return 2;
}
