/*
 * screen.h - what kavrc's full screen shows: the display text right-aligned,
 * the type and rate labels beneath it, the whole stack in the current type,
 * the options, a status line and the key list.
 */
#ifndef KAVRC_SCREEN_H
#define KAVRC_SCREEN_H

#include <string>

/* The whole screen as terminal output for nRows x nCols, drawn in place
 * from the top left.  sStatus is the question, warning or last key. */
std::string DrawScreen(int nRows, int nCols, const std::string &sStatus);

/* The tape's newest lines that fit nRows - 1, under a title line. */
std::string DrawTape(int nRows, int nCols);

#endif
