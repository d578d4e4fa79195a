/*
 * commands.h - kavrc's words that are not the vocabulary's tables
 * (cli/vocabulary.h): digits and time codes, and the registers shown as
 * counts.
 */
#ifndef KAVRC_COMMANDS_H
#define KAVRC_COMMANDS_H

#include <string>
#include <string_view>

#include "calc.h"
#include "vocabulary.h"

/* A word of digit characters only (0-9, a-f): typed key by key. */
bool IsDigitWord(std::string_view sWord);

/* A time code as text: digit characters and at least one of the
 * separators : ; - , . (such as 01:00:00;00, 01:00:00.00, 1:00-12 or
 * 12,345).  A lone "-" is the subtraction key, not a time code. */
bool IsTimeCodeWord(std::string_view sWord);

/* The digits of time code word sWord, its separators left out, when every
 * one is a digit of the current type and the type holds them all (eight
 * in TV Frames); otherwise "" with *psWhy saying which digit or how many
 * do not fit. */
std::string TimeCodeDigits(std::string_view sWord, std::string *psWhy);

/* The registers as counts with their types:
 * "x=1805/tv y=0/tv z=0/tv t=0/tv lastx=5/tv mem=0/tv". */
std::string StackAsCounts();

/* The count of pReg as text in the current type, converted between the TV
 * rate and 24 fps as a change of display type would convert it. */
std::string RegisterInCurrentType(const CALCREG *pReg);

#endif
