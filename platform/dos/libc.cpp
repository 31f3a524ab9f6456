/* The C library subset of the real-mode build (see libc.h) and the heap,
 * which holds the space between the program's data and its stack. */
#include "platform/platform.h"
#include "platform/dos/runtime.h"

/* ---- memory and strings ---------------------------------------------- */

extern "C" {

void *memcpy(void *dest, const void *src, size_t n) {
    void *d = dest;
    asm volatile("rep movsb" : "+D"(d), "+S"(src), "+c"(n) : : "memory");
    return dest;
}

void *memmove(void *dest, const void *src, size_t n) {
    uint8_t *d = (uint8_t *)dest;
    const uint8_t *s = (const uint8_t *)src;
    if (d <= s || d >= s + n)
        return memcpy(dest, src, n);
    /* Overlapping with the destination above: copy from the end. */
    d += n - 1;
    s += n - 1;
    asm volatile("std\n\trep movsb\n\tcld" : "+D"(d), "+S"(s), "+c"(n) : : "memory");
    return dest;
}

void *memset(void *dest, int c, size_t n) {
    void *d = dest;
    asm volatile("rep stosb" : "+D"(d), "+c"(n) : "a"(c) : "memory");
    return dest;
}

int memcmp(const void *a, const void *b, size_t n) {
    const uint8_t *p = (const uint8_t *)a;
    const uint8_t *q = (const uint8_t *)b;
    for (size_t i = 0; i < n; i++) {
        if (p[i] != q[i])
            return p[i] < q[i] ? -1 : 1;
    }
    return 0;
}

size_t strlen(const char *s) {
    size_t n = 0;
    while (s[n])
        n++;
    return n;
}

char *strcpy(char *dest, const char *src) {
    char *d = dest;
    while ((*d++ = *src++) != 0) {
    }
    return dest;
}

char *strncpy(char *dest, const char *src, size_t n) {
    size_t i = 0;
    for (; i < n && src[i]; i++)
        dest[i] = src[i];
    for (; i < n; i++)
        dest[i] = 0;
    return dest;
}

int strcmp(const char *a, const char *b) {
    const uint8_t *p = (const uint8_t *)a;
    const uint8_t *q = (const uint8_t *)b;
    while (*p && *p == *q) {
        p++;
        q++;
    }
    return *p < *q ? -1 : *p > *q ? 1 : 0;
}

char *kx_strchr(const char *s, int c) {
    for (;; s++) {
        if (*s == (char)c)
            return (char *)s;
        if (*s == 0)
            return 0;
    }
}

char *kx_strrchr(const char *s, int c) {
    const char *found = 0;
    for (;; s++) {
        if (*s == (char)c)
            found = s;
        if (*s == 0)
            return (char *)found;
    }
}

/* ---- formatting -------------------------------------------------------- */

struct Sink {
    char *buf;
    size_t size;
    size_t length; /* what the whole output needs, as C99 counts it */
};

static void put(Sink *out, char c) {
    if (out->length + 1 < out->size)
        out->buf[out->length] = c;
    out->length++;
}

static void repeat(Sink *out, char c, size_t n) {
    for (size_t i = 0; i < n; i++)
        put(out, c);
}

static void put_padded(Sink *out, const char *text, size_t n, size_t width, bool left) {
    size_t fill = width > n ? width - n : 0;
    if (!left)
        repeat(out, ' ', fill);
    for (size_t i = 0; i < n; i++)
        put(out, text[i]);
    if (left)
        repeat(out, ' ', fill);
}

/* A number: its sign, at least `precision` digits (zeros in front of them)
 * and the padding to the width.  As in C, a precision turns the 0 flag off,
 * and a precision of 0 gives no digit for the value 0. */
static void put_number(Sink *out, bool negative, uint32_t u, uint32_t base, const char *set,
                       int precision, size_t width, bool left, char pad) {
    char digits[10]; /* 4294967295, the most any base here needs */
    size_t n = 0;
    if (u != 0 || precision != 0) {
        do {
            digits[n++] = set[u % base];
            u /= base;
        } while (u);
    }
    size_t zeros = precision > 0 && (size_t)precision > n ? (size_t)precision - n : 0;
    size_t length = (negative ? 1u : 0u) + zeros + n;
    size_t fill = width > length ? width - length : 0;
    if (precision >= 0 || left)
        pad = ' ';
    if (!left && pad == ' ')
        repeat(out, ' ', fill);
    if (negative)
        put(out, '-');
    if (pad == '0')
        repeat(out, '0', fill);
    repeat(out, '0', zeros);
    while (n > 0)
        put(out, digits[--n]);
    if (left)
        repeat(out, ' ', fill);
}

/* The flags, width, precision and size of one conversion. */
struct Spec {
    bool left;
    char pad;
    size_t width;
    int precision; /* -1 for none */
    int narrowed;  /* 1 for h, 2 for hh */
};

/* A width or precision: digits, or "*" for the next argument. */
static int read_count(const char **f, va_list *args) {
    if (**f == '*') {
        ++*f;
        return va_arg(*args, int);
    }
    int n = 0;
    while (**f >= '0' && **f <= '9')
        n = n * 10 + (*(*f)++ - '0');
    return n;
}

/* Reads what stands between the % and the conversion letter, and leaves
 * *f at that letter. */
static void read_spec(const char **f, va_list *args, Spec *spec) {
    spec->left = false;
    spec->pad = ' ';
    for (;; ++*f) {
        if (**f == '-')
            spec->left = true;
        else if (**f == '0')
            spec->pad = '0';
        else
            break;
    }
    int w = read_count(f, args);
    if (w < 0) {
        spec->left = true;
        w = -w;
    }
    spec->width = (size_t)w;
    /* A precision caps a string and sets the least number of digits. */
    spec->precision = -1;
    if (**f == '.') {
        ++*f;
        spec->precision = read_count(f, args);
    }
    /* long is 32 bits, as int is; h and hh narrow the value to 16 and 8
     * bits, as C does.  64 bits (ll) are not offered. */
    spec->narrowed = 0;
    if (**f == 'h') {
        spec->narrowed = (*f)[1] == 'h' ? 2 : 1;
        *f += spec->narrowed;
    } else if (**f == 'l') {
        ++*f;
    }
}

/* The conversion `c` of one argument; false for one this does not know,
 * which takes no argument. */
static bool convert(Sink *out, char c, const Spec *spec, va_list *args) {
    switch (c) {
        case 's': {
            const char *s = va_arg(*args, const char *);
            if (!s)
                s = "(null)";
            size_t n = 0;
            while (s[n] && (spec->precision < 0 || n < (size_t)spec->precision))
                n++;
            put_padded(out, s, n, spec->width, spec->left);
            return true;
        }
        case 'c': {
            char ch = (char)va_arg(*args, int);
            put_padded(out, &ch, 1, spec->width, spec->left);
            return true;
        }
        case 'd':
        case 'i': {
            int v = va_arg(*args, int);
            if (spec->narrowed)
                v = spec->narrowed == 1 ? (int)(int16_t)v : (int)(int8_t)v;
            uint32_t u = v < 0 ? 0u - (uint32_t)v : (uint32_t)v;
            put_number(out, v < 0, u, 10, "0123456789", spec->precision, spec->width, spec->left,
                       spec->pad);
            return true;
        }
        case 'u':
        case 'x':
        case 'X': {
            uint32_t u = va_arg(*args, unsigned int);
            if (spec->narrowed)
                u = spec->narrowed == 1 ? (uint16_t)u : (uint8_t)u;
            uint32_t base = c == 'u' ? 10 : 16;
            const char *set = c == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
            put_number(out, false, u, base, set, spec->precision, spec->width, spec->left,
                       spec->pad);
            return true;
        }
        case '%':
            put(out, '%');
            return true;
        default:
            return false;
    }
}

int vsnprintf(char *buf, size_t size, const char *format, va_list args) {
    Sink out = {buf, size, 0};
    for (const char *f = format; *f; f++) {
        if (*f != '%') {
            put(&out, *f);
            continue;
        }
        const char *spec_start = f++;
        Spec spec;
        read_spec(&f, &args, &spec);
        if (convert(&out, *f, &spec, &args))
            continue;
        /* A conversion this does not know is copied as it stands, from its
         * %, and takes no argument of its own. */
        for (const char *c = spec_start; c < f; c++)
            put(&out, *c);
        if (!*f)
            f--;
        else
            put(&out, *f);
    }
    if (size > 0)
        buf[out.length < size ? out.length : size - 1] = 0;
    return (int)out.length;
}

int snprintf(char *buf, size_t size, const char *format, ...) {
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buf, size, format, args);
    va_end(args);
    return n;
}

/* ---- heap ---------------------------------------------------------------
 * Blocks lie end to end from __heap_start to __heap_end, each after a word
 * that holds its size (even) with bit 0 set while it is in use.  A new
 * block must end DOS_HEAP_GROWTH_RESERVE bytes below the heap's end; only
 * realloc may use those last bytes. */

/* The linker's bounds, taken as plain numbers so that the compiler does not
 * treat them as arrays of unknown size. */
static uintptr_t heap_bound(bool end) {
    uint32_t a;
    if (end)
        asm("movl $__heap_end, %0" : "=r"(a));
    else
        asm("movl $__heap_start, %0" : "=r"(a));
    return a;
}
#define HEAP_START ((char *)heap_bound(false))
#define HEAP_END ((char *)heap_bound(true))

static bool heap_ready;

static_assert(DOS_HEAP_BLOCK_OVERHEAD == sizeof(uint16_t), "a block's overhead is its size word");

static uint16_t *first_block(void) {
    return (uint16_t *)HEAP_START;
}
static uint16_t *heap_limit(void) {
    return (uint16_t *)HEAP_END;
}
static uint16_t block_size(const uint16_t *h) {
    return (uint16_t)(*h & ~1u);
}
static bool block_used(const uint16_t *h) {
    return (*h & 1u) != 0;
}
static uint16_t *next_block(uint16_t *h) {
    return (uint16_t *)((char *)h + 2 + block_size(h));
}

static void heap_init(void) {
    if (heap_ready)
        return;
    *first_block() = (uint16_t)(((char *)heap_limit() - (char *)first_block() - 2) & ~1u);
    heap_ready = true;
}

/* Join the free blocks that follow the free block h. */
static void merge_following(uint16_t *h) {
    for (;;) {
        uint16_t *n = next_block(h);
        if (n >= heap_limit() || block_used(n))
            return;
        *h = (uint16_t)(block_size(h) + 2 + block_size(n));
    }
}

/* Cut block h (free or used) to `size` bytes when the rest can hold a block. */
static void split(uint16_t *h, uint16_t size) {
    uint16_t total = block_size(h);
    if (total >= size + 4) {
        uint16_t *rest = (uint16_t *)((char *)h + 2 + size);
        *rest = (uint16_t)(total - size - 2);
        *h = (uint16_t)(size | (*h & 1u));
    }
}

static uint16_t rounded(size_t n) {
    return (uint16_t)((n + 1) & ~(size_t)1);
}

static void *allocate(size_t n, const char *limit) {
    heap_init();
    if (n > 0xFF00u)
        return 0;
    uint16_t size = rounded(n ? n : 2);
    for (uint16_t *h = first_block(); h < heap_limit(); h = next_block(h)) {
        if (block_used(h))
            continue;
        merge_following(h);
        if (block_size(h) < size || (char *)h + 2 + size > limit)
            continue;
        split(h, size);
        *h |= 1u;
        return h + 1;
    }
    return 0;
}

static const char *malloc_limit(void) {
    return HEAP_END - DOS_HEAP_GROWTH_RESERVE;
}

void *malloc(size_t n) {
    return allocate(n, malloc_limit());
}

void free(void *block) {
    if (!block)
        return;
    uint16_t *h = (uint16_t *)block - 1;
    *h &= (uint16_t)~1u;
}

void *realloc(void *block, size_t n) {
    if (!block)
        return malloc(n);
    if (n == 0) {
        free(block);
        return 0;
    }
    if (n > 0xFF00u)
        return 0;
    uint16_t *h = (uint16_t *)block - 1;
    uint16_t size = rounded(n);
    /* Grow or shrink in place over the free blocks that follow. */
    *h &= (uint16_t)~1u;
    merge_following(h);
    if (block_size(h) >= size) {
        split(h, size);
        *h |= 1u;
        return block;
    }
    *h |= 1u;
    void *moved = allocate(n, HEAP_END);
    if (!moved)
        return 0;
    memcpy(moved, block, block_size(h));
    free(block);
    return moved;
}

} /* extern "C" */

uint16_t dos_heap_largest_block(void) {
    heap_init();
    uint16_t best = 0;
    for (uint16_t *h = first_block(); h < heap_limit(); h = next_block(h)) {
        if (block_used(h))
            continue;
        merge_following(h);
        const char *end = (const char *)h + 2 + block_size(h);
        uint16_t usable = block_size(h);
        if (end > malloc_limit()) {
            ptrdiff_t cut = end - malloc_limit();
            usable = cut >= usable ? 0 : (uint16_t)(usable - cut);
        }
        if (usable > best)
            best = usable;
    }
    return best;
}
