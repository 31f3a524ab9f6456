/* The C library of the real-mode build: exactly the subset the core may use.
 *
 * The compiler itself also emits calls to memcpy, memmove, memset and memcmp,
 * so these keep their C names.  snprintf knows the conversions the program
 * formats with and a few more, as C has them: %s %c %d %i %u %x %X and %%,
 * with the - and 0 flags, a field width and a precision (either of them may
 * be *), and the h, hh and l length modifiers.  Any other conversion is
 * copied as it stands.
 */
#ifndef KX_PLATFORM_DOS_LIBC_H
#define KX_PLATFORM_DOS_LIBC_H

#include <stdarg.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void *memcpy(void *dest, const void *src, size_t n);
void *memmove(void *dest, const void *src, size_t n);
void *memset(void *dest, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
size_t strlen(const char *s);
char *strcpy(char *dest, const char *src);
char *strncpy(char *dest, const char *src, size_t n);
int strcmp(const char *a, const char *b);
char *kx_strchr(const char *s, int c);
char *kx_strrchr(const char *s, int c);
int snprintf(char *buf, size_t size, const char *format, ...) __attribute__((format(printf, 3, 4)));
int vsnprintf(char *buf, size_t size, const char *format, va_list args)
    __attribute__((format(printf, 3, 0)));

void *malloc(size_t size);
void *realloc(void *block, size_t size);
void free(void *block);

#ifdef __cplusplus
}
#endif

/* strchr and strrchr as C++'s <cstring> has them: const in, const out, so
 * that core code compiles alike against the host's library and this one. */
#ifdef __cplusplus
inline char *strchr(char *s, int c) {
    return kx_strchr(s, c);
}
inline const char *strchr(const char *s, int c) {
    return kx_strchr(s, c);
}
inline char *strrchr(char *s, int c) {
    return kx_strrchr(s, c);
}
inline const char *strrchr(const char *s, int c) {
    return kx_strrchr(s, c);
}
#else
#define strchr kx_strchr
#define strrchr kx_strrchr
#endif

#endif
