/*
 * standard_words.h - the words kavrc and kavr-tc take for the video
 * standards: ntsc, pal, hd50, hd60.
 */
#ifndef KAVR_TOOLS_STANDARD_WORDS_H
#define KAVR_TOOLS_STANDARD_WORDS_H

#include <array>
#include <string_view>

#include "engine.h"

/* The word of each standard, by its STD_ value. */
inline constexpr std::array<std::string_view, NUM_STDS> asStandardWord = {
    "ntsc",             /* STD_NTSC */
    "pal",              /* STD_PAL */
    "hd50",             /* STD_HD50 */
    "hd60",             /* STD_HD60 */
};

/* The standard a word names, or -1 for any other word. */
inline int StandardOfWord(std::string_view sWord)
{
    for (size_t i = 0; i < asStandardWord.size(); i++)
        if (sWord == asStandardWord[i])
            return static_cast<int>(i);
    return -1;
}

#endif
