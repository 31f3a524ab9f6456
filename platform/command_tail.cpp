/* The command tail's split, for both platforms (command_tail.h). */
#include "platform/command_tail.h"

static bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

int split_command_tail(char *tail, char *words[COMMAND_TAIL_WORDS]) {
    int count = 0;
    char *p = tail;
    while (*p && count < COMMAND_TAIL_WORDS) {
        while (is_blank(*p)) {
            *p++ = 0;
        }
        if (*p == 0 || *p == '\r') {
            break;
        }
        words[count++] = p;
        while (*p && !is_blank(*p) && *p != '\r') {
            p++;
        }
    }
    return count;
}
