/*
 * mask.cpp - MaskDigits: a digit string laid into its type's display mask.
 */
#include <string.h>

#include "engine.h"

/* The unpadded text ends at this index of the work buffer, which leaves
 * room behind it for a copy-format suffix. */
#define MASK_END 16

/* The longest display text: what the display field gives back.  Digit
 * strings longer than any rendering makes (from pasted or typed text) keep
 * their rightmost MASK_MAXDIGITS digits so that the text always fits. */
#define MASK_MAXTEXT   38
#define MASK_MAXDIGITS 28

/* The next mask character leftwards; past the mask's left end the mask
 * goes on for the digits it has no place for: in groups of three behind
 * ',' where the mask groups digits, else as plain '#' places. */
static char NextMaskChar(const char *szMask, int *piMask, int nGroup, int bGroups)
{
    if (*piMask >= 0)
        return szMask[(*piMask)--];
    return bGroups && nGroup == 3 ? ',' : '#';
}

/* Builds the text right to left, ending just before pEnd; returns its
 * first character.  A separator is written only with a digit to its left. */
static char *BuildMasked(const char *sDigits, int nDigits, int iType, uint16_t wFlags, char *pEnd)
{
    const char *szMask = aszMask[iType];
    int iMask = aiMaskLength[iType] - 1;
    int bGroups = strchr(szMask, ',') != NULL;
    int nGroup = 0;                     /* digits since the last ',' */
    char *p = pEnd;
    while (nDigits > 0) {
        char c = NextMaskChar(szMask, &iMask, nGroup, bGroups);
        if (c == '#') {
            c = sDigits[--nDigits];
            nGroup++;
        } else if (c == ',') {
            nGroup = 0;
        } else if ((wFlags & FMT_COLON) && (c == ';' || c == '-')) {
            c = ':';
        }
        *--p = c;
    }
    return p;
}

char *MaskDigits(const char *szDigits, char *szWork, int iType, uint16_t wFlags)
{
    if (iType < 0 || iType >= NUM_TYPES) {
        szWork[0] = '\0';
        return szWork;
    }
    /* A leading '-' is the sign of a negative count: it goes in front of
     * the masked digits instead of filling a place of its own. */
    int bNegative = szDigits[0] == '-';
    const char *sDigits = szDigits + bNegative;
    int nDigits = (int)strnlen(sDigits, (size_t)(ENGINE_BUF - 1 - bNegative));
    if (nDigits > MASK_MAXDIGITS) {
        sDigits += nDigits - MASK_MAXDIGITS;
        nDigits = MASK_MAXDIGITS;
    }

    char acText[MASK_MAXTEXT + 1];
    char *pEnd = acText + MASK_MAXTEXT;
    char *pText = pEnd;
    if (nDigits == 0)
        *--pText = '0';                 /* an empty digit string stands for zero */
    else
        pText = BuildMasked(sDigits, nDigits, iType, wFlags, pEnd);
    if (bNegative && nDigits != 0)
        *--pText = '-';
    int nText = (int)(pEnd - pText);

    char *pOut = szWork;
    if (wFlags & FMT_PAD) {
        for (int nPad = aiMaskLength[iType] - nText; nPad > 0; nPad--)
            *pOut++ = ' ';
    } else if (nDigits != 0 && nText <= MASK_END + 1) {
        pOut = szWork + MASK_END + 1 - nText;
    }
    /* The padded text, the "0" of an empty digit string and a text too wide
     * to end at MASK_END start at the buffer's start. */
    memcpy(pOut, pText, (size_t)nText);
    pOut[nText] = '\0';
    return (wFlags & FMT_PAD) ? szWork : pOut;
}
