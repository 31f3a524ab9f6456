/* Line pattern matcher. */
#include "textedit/textedit.h"

uint8_t fold_case(char c) {
    uint8_t u = (uint8_t)c;
    if (u >= 'a' && u <= 'z') {
        u = (uint8_t)(u - ('a' - 'A'));
    }
    return u;
}

static bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

const char *find_char_nocase(const char *text, char c) {
    uint8_t want = fold_case(c);
    for (;; ++text) {
        if (fold_case(*text) == want) {
            return text;
        }
        if (*text == 0) {
            return 0;
        }
    }
}

enum ElementKind { ELEMENT_ORDINARY, ELEMENT_ANY, ELEMENT_BLANKS, ELEMENT_END, ELEMENT_SKIP };

struct PatternElement {
    uint8_t kind;
    char ch;          /* the character of an ordinary element */
    const char *rest; /* the rest of the pattern after a skip's "*" */
    const char *next; /* the pattern after this element */
};

/* Reads the element at `p`, which is not at the pattern's end. */
static void read_element(const char *p, PatternElement *element) {
    element->ch = 0;
    element->rest = 0;
    if (is_blank(*p)) {
        element->kind = ELEMENT_BLANKS;
        while (is_blank(*p)) {
            ++p;
        }
        element->next = p;
        return;
    }
    element->next = p + 1;
    switch (*p) {
        case '$':
            if (p[1] == 0) {
                element->kind = ELEMENT_END;
                return;
            }
            break;
        case '?':
            element->kind = ELEMENT_ANY;
            return;
        case '*':
            /* A final "*" has no rest to look for: it takes at most one
             * more character, as "?" does. */
            if (p[1] == 0) {
                element->kind = ELEMENT_ANY;
                return;
            }
            element->kind = ELEMENT_SKIP;
            element->rest = p + 1;
            element->next = p + 1;
            return;
        case '~':
            /* A final "~" has nothing to escape and stands for itself. */
            if (p[1] != 0) {
                element->kind = ELEMENT_ORDINARY;
                element->ch = p[1];
                element->next = p + 2;
                return;
            }
            break;
        default:
            break;
    }
    element->kind = ELEMENT_ORDINARY;
    element->ch = *p;
}

static const char *match_elements(const char *line, const char *pattern, bool anchored,
                                  uint16_t *length);

/* An ordinary character at *pos, or with `searching` at its first place
 * from there on; *begin is where it stands. */
static bool match_ordinary(char ch, bool searching, const char **pos, const char **begin) {
    if (**pos == 0) {
        return false;
    }
    if (searching) {
        const char *found = find_char_nocase(*pos, ch);
        if (found == 0) {
            return false;
        }
        *begin = found;
        *pos = found + 1;
        return true;
    }
    if (fold_case(**pos) != fold_case(ch)) {
        return false;
    }
    ++*pos;
    return true;
}

/* Blanks at *pos, or with `searching` the first ones from there on. */
static bool match_blanks(bool searching, const char **pos, const char **begin) {
    if (searching) {
        while (**pos != 0 && !is_blank(**pos)) {
            ++*pos;
        }
        *begin = *pos;
    }
    if (!is_blank(**pos)) {
        return false;
    }
    while (is_blank(**pos)) {
        ++*pos;
    }
    return true;
}

/* What one element does at a place: fails there, matches, matches and
 * takes the rest of the pattern with it (a skip), or makes sure that the
 * pattern matches nowhere. */
enum { STEP_FAILS, STEP_MATCHES, STEP_TAKES_REST, STEP_NOWHERE };

/* Matches `element` at *pos, which it moves past what it takes; *begin is
 * where its match starts, later than *pos when `searching`. */
static uint16_t match_element(const PatternElement *element, bool searching, const char **pos,
                              const char **begin) {
    switch (element->kind) {
        case ELEMENT_ORDINARY:
            return match_ordinary(element->ch, searching, pos, begin) ? STEP_MATCHES : STEP_FAILS;
        case ELEMENT_ANY:
            if (**pos != 0) {
                ++*pos;
            }
            return STEP_MATCHES;
        case ELEMENT_BLANKS:
            return match_blanks(searching, pos, begin) ? STEP_MATCHES : STEP_FAILS;
        case ELEMENT_END:
            if (searching) {
                *pos += strlen(*pos);
            } else if (**pos != 0) {
                return STEP_FAILS;
            }
            return STEP_MATCHES;
        case ELEMENT_SKIP: {
            uint16_t rest_length = 0;
            const char *found = match_elements(*pos, element->rest, false, &rest_length);
            if (found == 0) {
                /* The rest was looked for at every place from here on.  A
                 * retry could only reach the skip again at this place or
                 * later, and fail the same way: no match at all.  Saying so
                 * now keeps patterns with several skips from taking time
                 * that grows with a power of the length. */
                return STEP_NOWHERE;
            }
            *pos = found + rest_length;
            return STEP_TAKES_REST;
        }
        default:
            return STEP_FAILS;
    }
}

/* Matches the non-empty `pattern` (with no anchor of its own: a leading "^"
 * is an ordinary character here) against `line`. */
static const char *match_elements(const char *line, const char *pattern, bool anchored,
                                  uint16_t *length) {
    const char *pos = line;
    const char *start = 0;
    const char *p = pattern;
    for (;;) {
        PatternElement element;
        read_element(p, &element);
        const char *begin = pos;
        uint16_t step = match_element(&element, !anchored && start == 0, &pos, &begin);
        if (step == STEP_NOWHERE) {
            *length = 0;
            return 0;
        }
        if (step != STEP_FAILS) {
            if (start == 0) {
                start = begin;
            }
            p = element.next;
            if (step == STEP_TAKES_REST || *p == 0) {
                *length = (uint16_t)(pos - start);
                return start;
            }
            continue;
        }
        if (start == 0 || anchored || *start == 0) {
            *length = 0;
            return 0;
        }
        pos = start + 1;
        start = 0;
        p = pattern;
    }
}

const char *match_pattern(const char *line, const char *pattern, uint16_t *length) {
    uint16_t unused;
    if (length == 0) {
        length = &unused;
    }
    if (*pattern == 0) {
        *length = 0;
        return line;
    }
    bool anchored = false;
    if (*pattern == '^') {
        anchored = true;
        ++pattern;
        if (*pattern == 0) {
            *length = 0;
            return 0;
        }
    }
    /* A skip's rest is matched by the same routine with its leading "^"
     * taken as ordinary, so no altered copy of the rest is ever needed. */
    return match_elements(line, pattern, anchored, length);
}
