/*
 * derived_tables.h - tables the engine derives from its constant tables
 * when it is compiled, so that rendering needs no search of a mask and
 * no test of a label character by character.  The drop-frame labels and
 * the mask layout are defined here, so that the code using them sees
 * their values as constants; the digit pairs in tables.cpp.  Used by
 * render.cpp, mask.cpp and tables.cpp only.
 */
#ifndef KAVR_ENGINE_DERIVED_TABLES_H
#define KAVR_ENGINE_DERIVED_TABLES_H

#include "engine.h"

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

/* The drop-frame row whose labels a standard skips: its own where it drops
 * frames, NTSC's under the others. */
inline constexpr int DropRow(int iStd)
{
    return aiStdRow[abDropFrame[iStd] ? iStd : STD_NTSC][TYPE_TVDROPFRAME];
}

/* Frames a minute drops in a drop-frame row: a minute of whole seconds
 * less place 3.  The skipped labels are then frame numbers 0 to n-1 of
 * second 00. */
inline constexpr int DroppedFrames(int iRow)
{
    return 60 * alPlaceValue[iRow][5] - alPlaceValue[iRow][3];
}

inline constexpr DROPLABELS MakeDropLabels()
{
    DROPLABELS drop = {};
    for (int iStd = 0; iStd < NUM_STDS; iStd++) {
        int iRow = DropRow(iStd);
        int n = DroppedFrames(iRow);
        uint32_t uLast = (uint32_t)(alPlaceValue[iRow][5] - n);
        drop.aiDropRow[iStd] = (int16_t)iRow;
        drop.adwMatch[iRow] = ~((uint32_t)(n - 1) << 24);
        drop.aqwStep[iRow] = (uint64_t)(uLast % 10) << 32 | (uint64_t)(uLast / 10) << 24 | 9u << 16 | 5u << 8;
    }
    return drop;
}
inline constexpr DROPLABELS dropLabels = MakeDropLabels();

/* The two digit characters of 0..99 ("00" to "99"), the first in the low
 * byte: the order they have in memory on a little-endian machine. */
typedef struct tagDIGITPAIRS {
    uint16_t awPair[100];
} DIGITPAIRS;
extern const DIGITPAIRS digitPairs;

/* Each type's mask, laid out for LayTail (mask.cpp).  The digits come in
 * a 64-bit word as they lie in memory, right-aligned: the last digit in
 * the high byte, the k-th from the right in byte 7 - k.  The mask is laid
 * right-aligned in a tail of MASK_TAIL characters, held as two words; a
 * run is a stretch of digits that lie side by side in the digits word and
 * in one word of the tail, so that it moves there with one shift. */
#define MASK_TAIL 16
typedef struct tagMASKRUN {
    uint64_t qwDigits;  /* the run's bytes of the digits word */
    int8_t iWord;       /* the word of the tail it goes into, 0 or 1 */
    int8_t iShift;      /* bytes it moves up (down where negative) */
} MASKRUN;
typedef struct tagMASKLAYOUT {
    /* the tail: the mask right-aligned, its '#' places and what lies in
     * front of the mask 0; plain and with FMT_COLON's ':' for ';' and '-' */
    uint64_t aqwTail[NUM_TYPES][2][2];
    /* the same with '0' in every '#' place: the tail of all zeros */
    uint64_t aqwZeros[NUM_TYPES][2][2];
    /* the runs of each mask, right to left, and how many it has */
    MASKRUN aRun[NUM_TYPES][8];
    int8_t anRuns[NUM_TYPES];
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
        int n = 0;          /* '#' places met so far, from the right */
        int iLastPlace = -2;
        for (int i = nMask - 1; i >= 0; i--) {
            char c = aszMask[t][i];
            int iTail = MASK_TAIL - nMask + i;
            uint64_t qwPlain = c == '#' ? 0 : (uint64_t)(unsigned char)c;
            uint64_t qwColon = c == ';' || c == '-' ? (uint64_t)':' : qwPlain;
            layout.aqwTail[t][0][iTail / 8] |= qwPlain << (8 * (iTail % 8));
            layout.aqwTail[t][1][iTail / 8] |= qwColon << (8 * (iTail % 8));
            layout.aqwZeros[t][0][iTail / 8] |= (c == '#' ? (uint64_t)'0' : qwPlain) << (8 * (iTail % 8));
            layout.aqwZeros[t][1][iTail / 8] |= (c == '#' ? (uint64_t)'0' : qwColon) << (8 * (iTail % 8));
            if (c != '#')
                continue;
            int iDigit = 7 - n;     /* its byte in the digits word */
            if (iLastPlace != iTail + 1 || iLastPlace % 8 == 0) {
                MASKRUN &run = layout.aRun[t][layout.anRuns[t]++];
                run.iWord = (int8_t)(iTail / 8);
                run.iShift = (int8_t)(iTail % 8 - iDigit);
            }
            layout.aRun[t][layout.anRuns[t] - 1].qwDigits |= 0xFFull << (8 * iDigit);
            iLastPlace = iTail;
            layout.aaiLength[t][++n] = (int8_t)(nMask - i);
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
