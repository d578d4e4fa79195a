/*
 * derived_tables.h - tables the engine derives from its constant tables
 * when it is compiled, so that rendering needs no division instruction
 * and no search of a mask.  Defined in tables.cpp beside what they are
 * made from, but for the mask layout, defined here so that mask.cpp can
 * use its values as constants; used by render.cpp and mask.cpp only.
 */
#ifndef KAVR_ENGINE_DERIVED_TABLES_H
#define KAVR_ENGINE_DERIVED_TABLES_H

#include "engine.h"

/* Dividing by the place values of alPlaceValue. */
typedef struct tagPLACEDIVISION {
    /* For place value d, M = floor((2^64 - 1) / d) + 1: u / d is then the
     * high 64 bits of M * u, exact for every 32-bit u and every d from 2
     * up (the direct-remainder method of Lemire, Kaser and Kurz).  The
     * last place, worth 1, has 0 here: it is never divided by. */
    uint64_t aqwRecip[NUM_ROWS][8];
    /* The same in 32 bits, m = floor((2^32 - 1) / d) + 1, for u below
     * 2^16: u / d is the high 32 bits of m * u, a shorter multiplication
     * for the remainders of drop frame's minutes. */
    uint32_t adwRecipSmall[NUM_ROWS][8];
    /* 1 where each odd place is a whole number of the next odd place
     * (every row but the drop-frame rows), and those numbers: place 1 in
     * place 3, place 3 in place 5, place 5 in place 7.  The quotients of
     * the count by the odd places then give every pair of places. */
    int16_t abNested[NUM_ROWS];
    uint32_t adwNest[NUM_ROWS][3];
    /* place 1 in place 2: in a drop-frame row the one nesting left */
    uint32_t adwTensInFirst[NUM_ROWS];
} PLACEDIVISION;
extern const PLACEDIVISION placeDivision;

/* The labels each drop-frame row skips, for the last five characters of
 * a label in a word's low five bytes (minute units, tens of seconds,
 * seconds, tens of frames, frames; the first in the low byte).  Entries
 * of the other rows are 0 and never used. */
typedef struct tagDROPLABELS {
    /* bytes 1 to 4 of a skipped label ANDed with this are "0000": the
     * frames byte keeps only the bits above the dropped frame numbers */
    uint32_t adwMatch[NUM_ROWS];
    /* added to a skipped label, less 1 for the minute units, to give the
     * last frames of the minute before: seconds +5 and +9, the frame
     * numbers up to the last ones of a second */
    uint64_t aqwStep[NUM_ROWS];
    /* the drop-frame row FixDropFrame follows under each standard: the
     * standard's own where it drops frames, NTSC's under the others */
    int16_t aiDropRow[NUM_STDS];
} DROPLABELS;
extern const DROPLABELS dropLabels;

/* The two digit characters of 0..99 ("00" to "99"), the first in the low
 * byte: the order they have in memory on a little-endian machine. */
typedef struct tagDIGITPAIRS {
    uint16_t awPair[100];
} DIGITPAIRS;
extern const DIGITPAIRS digitPairs;

/* Each type's mask, laid out for MaskDigits. */
#define MASK_TAIL 16
typedef struct tagMASKLAYOUT {
    /* the mask right-aligned in MASK_TAIL characters, plain and with
     * FMT_COLON's ':' for ';' and '-'; what is left of it is never text */
    char acTail[NUM_TYPES][2][MASK_TAIL];
    /* where in the tail the k-th '#' from the right lies; past the
     * mask's places 0, the tail's first character, which lies before
     * every text the tail holds */
    uint8_t aabPlace[NUM_TYPES][8];
    /* the length of the text of n digits, n up to the mask's places */
    int8_t aaiLength[NUM_TYPES][9];
    /* in a mask that groups digits by three behind ',', the places left
     * of its first ','; -1 in a mask that does not group */
    int8_t aiLeftGroup[NUM_TYPES];
} MASKLAYOUT;

/* How often c occurs in sz. */
inline constexpr int ConstCount(const char *sz, char c)
{
    int n = 0;
    for (; *sz != '\0'; sz++)
        n += *sz == c;
    return n;
}

inline constexpr MASKLAYOUT MakeMaskLayout()
{
    MASKLAYOUT layout = {};
    for (int t = 0; t < NUM_TYPES; t++) {
        int nMask = aiMaskLength[t];
        int n = 0;
        for (int i = nMask - 1; i >= 0; i--) {
            char c = aszMask[t][i];
            layout.acTail[t][0][MASK_TAIL - nMask + i] = c;
            layout.acTail[t][1][MASK_TAIL - nMask + i] = c == ';' || c == '-' ? ':' : c;
            if (c == '#') {
                layout.aabPlace[t][n] = (uint8_t)(MASK_TAIL - nMask + i);
                layout.aaiLength[t][++n] = (int8_t)(nMask - i);
            }
        }
        const char *pComma = aszMask[t];
        while (*pComma != '\0' && *pComma != ',')
            pComma++;
        layout.aiLeftGroup[t] = (int8_t)(*pComma == ',' ? ConstCount(aszMask[t], '#') - ConstCount(pComma, '#') : -1);
    }
    return layout;
}
inline constexpr MASKLAYOUT maskLayout = MakeMaskLayout();

#endif
