/*
 * standard_words.h - the words kavrc and kavr-tc take for the video
 * standards, from the standards' rows (engine/standards.h): ntsc, pal,
 * hd50, hd60.
 */
#ifndef KAVR_CLI_STANDARD_WORDS_H
#define KAVR_CLI_STANDARD_WORDS_H

#include <string>
#include <string_view>

#include "engine.h"

/* The standard a word names, or -1 for any other word. */
inline int StandardOfWord(std::string_view sWord)
{
    for (int i = 0; i < NUM_STDS; i++)
        if (sWord == aStandard[i].szWord)
            return i;
    return -1;
}

/* The words of every standard in order, joined by single blanks. */
inline std::string StandardWords()
{
    std::string s;
    for (const STANDARDDEF &standard : aStandard)
        (s += s.empty() ? "" : " ") += standard.szWord;
    return s;
}

#endif
