/*
 * commands.h - what kavrc offers beyond the keypad buttons: the eight
 * display types, the two standards and the two checking options, named
 * alike in the script words and on the full screen.
 */
#ifndef KAVRC_COMMANDS_H
#define KAVRC_COMMANDS_H

#include <string>

#include "calc.h"

/* The script word of a display type ("tv", "drop", ... "decimal"), or "?"
 * for a value outside 0..7. */
const char *TypeWord(int iDisplayType);

/* The display type named by a script word, or -1. */
int TypeOfWord(const std::string &sWord);

/* The button named by a script word ("enter", "+", "up", ...), or 0. */
int KeyOfWord(const std::string &sWord);

/* The registers as counts with their types:
 * "x=1805/tv y=0/tv z=0/tv t=0/tv lastx=5/tv mem=0/tv". */
std::string StackAsCounts();

/* The count of pReg as text in the current type, converted between the TV
 * rate and 24 fps as a change of display type would convert it. */
std::string RegisterInCurrentType(const CALCREG *pReg);

#endif
