/*
 * screen_keys.h - the keys of kavrc's full screen, one table: it drives
 * the key handling (interactive.cpp) and the key list on the screen
 * (screen.cpp), and kavrc(1) lists the same keys.
 */
#ifndef KAVRC_SCREEN_KEYS_H
#define KAVRC_SCREEN_KEYS_H

#include <string>
#include <vector>

/* What a key does. */
enum {
    SK_BUTTON,          /* presses a keypad button */
    SK_TYPE,            /* chooses a display type as the menu does */
    SK_STANDARD,        /* the standards' keys, from their rows: chooses that standard */
    SK_TIMECHECK,       /* time-error checking on or off */
    SK_DIVCHECK,        /* divide-by-zero reporting on or off */
    SK_UNDO,            /* the last step back */
    SK_REDO,            /* an undone step again */
    SK_TAPE,            /* the tape over the screen until a key */
    SK_QUIT,
};

typedef struct tagSCREENKEY {
    const char *szChars;         /* the characters that are this key */
    int aiKeys[2];               /* function keys (terminal.h), 0 for none */
    int iAction;                 /* SK_... */
    /* SK_BUTTON: the button, or 0 for the one the desktop keyboard gives
     * the character (none where the type greys it); SK_TYPE: the type */
    int iArg;
    const char *szHelp;          /* the item on the screen's key list */
    const char *szMan;           /* the keys as kavrc(1) names them, blank-separated */
} SCREENKEY;

extern const SCREENKEY aScreenKeys[];
extern const int nScreenKeys;

/* The row of key iKey, or nullptr; *piArg is what it acts on: the button
 * (0 for a grey one), the type or the standard. */
const SCREENKEY *ScreenKeyOf(int iKey, int *piArg);

/* The key list: every row's item, and one item a standard. */
std::vector<std::string> ScreenKeyHelp();

#endif
