/* The command tail DOS gives a program, split into its arguments: one
 * routine that both platforms compile, so that the host's program gets the
 * very arguments the DOS start-up code makes of the same tail.  It follows
 * the core's rules, as the DOS build compiles it with the core's flags. */
#ifndef KX_PLATFORM_COMMAND_TAIL_H
#define KX_PLATFORM_COMMAND_TAIL_H

/* PSP:80h holds the tail's length, then at most 126 characters and a CR;
 * 126 characters hold at most 63 words. */
enum { COMMAND_TAIL_LIMIT = 126, COMMAND_TAIL_WORDS = 63 };

/* Splits the NUL-terminated `tail` in place into at most COMMAND_TAIL_WORDS
 * words, whose starts go into `words`; gives their number.  Blanks and tabs
 * separate words and become NULs; a CR where a word may start ends the
 * tail; a word runs to the next blank or tab (a CR inside a word ends the
 * scan but stays in the word, which then runs to the end of the tail). */
int split_command_tail(char *tail, char *words[COMMAND_TAIL_WORDS]);

#endif
