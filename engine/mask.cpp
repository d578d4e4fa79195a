/*
 * mask.cpp - MaskDigits: a digit string laid into its type's display mask;
 * RenderMasked: a count straight to its display text.
 *
 * The rule is a walk: the mask from its right end leftwards, each '#' taking
 * the next digit from the right, a separator written only while a digit is
 * left to place, the mask going on leftwards (in groups of three behind ','
 * where it groups digits) for digits it has no place for.  BuildMasked
 * walks so, for the long strings pasting can bring.
 *
 * The fast path, and why: the display masks every count it shows, so the
 * usual text (unpadded, up to MASK_INPLACE digits) is made without the walk.
 * The digits are read once into a 64-bit word; the mask's right end, laid
 * out when the engine is compiled (derived_tables.h), is copied as one
 * block; each digit is stored at its place from a table; the text's length
 * for that many digits comes from a table too.  Digits beyond the mask's
 * places (from a hundred hours; from 100,000 feet of 16mm, a million of
 * 35mm) go in front one by one, with the grouping ',' the walk would give
 * them.  Padded texts and longer strings take MaskAny, out of line.
 *
 * The display and kavr-tc make their text with RenderMasked, which for a
 * time count writes no digit string at all: code compiled for each
 * standard and time type (RenderTime) makes the word of the count's
 * eight places (timedigits.h) and hands it to FillMask, the same code
 * MaskDigits ends in.  With the type a constant, the mask's tail is a
 * constant, each digit one store at a fixed offset, and no layout table
 * is read; that is why the masks are defined in engine.h and the layout
 * in derived_tables.h, where mask.cpp sees their values.  Counts with
 * more digits than the mask has places take LayLongTime, out of line,
 * which puts the digits the mask has no place for in front, from the
 * word too.
 */
#include <string.h>

#include "derived_tables.h"
#include "engine.h"
#include "timedigits.h"

/* The unpadded text ends at this index of the work buffer, which leaves
 * room behind it for a copy-format suffix. */
#define MASK_END 16

/* The longest display text: what the display field gives back.  Digit
 * strings longer than any rendering makes (from pasted or typed text) keep
 * their rightmost MASK_MAXDIGITS digits so that the text always fits. */
#define MASK_MAXTEXT   38
#define MASK_MAXDIGITS 28

/* Up to this many digits the text, sign and separators included, fits in
 * front of MASK_END (at most 17 characters): every rendered count does,
 * and is built in place. */
#define MASK_INPLACE 12

static_assert(MASK_TAIL <= MASK_END + 1, "the mask's tail is copied in front of MASK_END");

/* The length of a digit string, looking at no more than nMax characters;
 * digit strings are short, so a plain loop beats a library call. */
static int DigitCount(const char *s, int nMax)
{
    int n = 0;
    while (n < nMax && s[n] != '\0')
        n++;
    return n;
}

/* Puts digit c in front of the text at *pp, behind the ',' that the mask's
 * run leftwards gives it: *pnGroup counts the digits since the last ','
 * (-1 in a mask that does not group). */
static void PutInFront(char **pp, int *pnGroup, char c)
{
    if (*pnGroup == 3) {
        *--*pp = ',';
        *pnGroup = 0;
    }
    *--*pp = c;
    if (*pnGroup >= 0)
        ++*pnGroup;
}

/* Builds the text right to left, ending just before pEnd; returns its
 * first character.  A separator is written only with a digit to its left,
 * so the text never begins with one.  Digits the mask has no place for go
 * on in front, grouped by three behind ',' where the mask groups digits. */
static char *BuildMasked(const char *sDigits, int nDigits, int iType, uint16_t wFlags, char *pEnd)
{
    const char *szMask = aszMask[iType];
    int iMask = aiMaskLength[iType] - 1;
    int nGroup = 0;                     /* digits since the last ',' */
    char *p = pEnd;
    while (nDigits > 0 && iMask >= 0) {
        char c = szMask[iMask--];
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
    if (maskLayout.aiLeftGroup[iType] < 0)
        nGroup = -1;
    while (nDigits > 0)
        PutInFront(&p, &nGroup, sDigits[--nDigits]);
    return p;
}

/* Reads the digits of s, up to MASK_INPLACE, into a word that keeps the
 * last eight of them, the last in the low byte; returns how many it read.
 * Only characters of the string are read: it stops at the NUL. */
static int GatherDigits(const char *s, uint64_t *pqwDigits)
{
    uint64_t qw = 0;
    int n = 0;
    for (; n < MASK_INPLACE && s[n] != '\0'; n++)
        qw = qw << 8 | (unsigned char)s[n];
    *pqwDigits = qw;
    return n;
}

/* The text of nDigits digits, no more than the mask has places, from the
 * word of GatherDigits: the tail of the mask, copied as one block ending
 * just before pEnd, with each '#' given its digit.  All eight bytes of the
 * word are stored: those past the digits land before the text's start.
 * Returns the text's first character. */
[[gnu::always_inline]] inline static char *FillMask(uint64_t qwDigits, int nDigits, int iType, uint16_t wFlags, char *pEnd)
{
    const MASKLAYOUT &layout = maskLayout;
    char *pTail = pEnd - MASK_TAIL;
    memcpy(pTail, layout.acTail[iType][(wFlags & FMT_COLON) != 0], MASK_TAIL);
    const uint8_t *abPlace = layout.aabPlace[iType];
    for (int k = 0; k < 8; k++)
        pTail[abPlace[k]] = (char)(qwDigits >> (8 * k));
    return pEnd - layout.aaiLength[iType][nDigits];
}

/* The text of more digits than the mask has places, up to MASK_INPLACE (a
 * time count of a hundred hours or feet and more, a long number): the mask
 * filled at once with the last digits, from the word of GatherDigits, then
 * the first digits in front of it.  Returns the text's first character. */
static char *FillLonger(const char *sDigits, int nDigits, uint64_t qwLast, int iType, uint16_t wFlags, char *pEnd)
{
    int nExtra = nDigits - aiDigits[iType];
    char *p = FillMask(qwLast, aiDigits[iType], iType, wFlags, pEnd);
    int nGroup = maskLayout.aiLeftGroup[iType];
    while (nExtra > 0)
        PutInFront(&p, &nGroup, sDigits[--nExtra]);
    return p;
}

/* Puts nPad blanks and the text at the buffer's start.  The text may lie
 * further right in the same buffer, never further left, so a forward copy
 * is safe. */
static char *MoveToStart(char *szWork, const char *pText, int nText, int nPad)
{
    char *p = szWork;
    for (; nPad > 0; nPad--)
        *p++ = ' ';
    for (int i = 0; i < nText; i++)
        *p++ = pText[i];
    *p = '\0';
    return szWork;
}

/* Puts the sign, if any, in front of the text at pText and ends it at
 * pEnd; returns its first character. */
static char *EndText(char *pText, char *pEnd, int bNegative)
{
    if (bNegative)
        *--pText = '-';
    *pEnd = '\0';
    return pText;
}

/* The text of nDigits digits (1 up to MASK_INPLACE) of sDigits, whose
 * last eight are in qwDigits as GatherDigits reads them, and the sign:
 * built in place, ending at MASK_END.  Returns its first character.  The
 * end of every usual path, so it is made part of each caller. */
[[gnu::always_inline]] inline static char *LayDigits(const char *sDigits, int nDigits, uint64_t qwDigits,
                                                     int bNegative, char *szWork, int iType, uint16_t wFlags)
{
    char *pEnd = szWork + MASK_END + 1;
    char *pText = nDigits <= aiDigits[iType] ? FillMask(qwDigits, nDigits, iType, wFlags, pEnd)
                                             : FillLonger(sDigits, nDigits, qwDigits, iType, wFlags, pEnd);
    return EndText(pText, pEnd, bNegative);
}

/* MaskDigits for every digit string but the display's usual one: empty,
 * more digits than the mask has places, or padded.  Kept out of line so
 * that the usual case stays short. */
[[gnu::noinline]] static char *MaskAny(const char *sDigits, int bNegative, char *szWork, int iType, uint16_t wFlags)
{
    int nDigits = DigitCount(sDigits, ENGINE_BUF - 1 - bNegative);
    if (nDigits > MASK_MAXDIGITS) {
        sDigits += nDigits - MASK_MAXDIGITS;
        nDigits = MASK_MAXDIGITS;
    }
    int nPad = (wFlags & FMT_PAD) ? aiMaskLength[iType] : 0;
    if (nDigits == 0)                   /* an empty digit string stands for zero */
        return MoveToStart(szWork, "0", 1, nPad - 1);

    if (nDigits > MASK_INPLACE) {
        /* too long to end at MASK_END: built aside, then at the start */
        char acLong[MASK_MAXTEXT + 1];
        char *pEnd = acLong + MASK_MAXTEXT;
        char *pText = EndText(BuildMasked(sDigits, nDigits, iType, wFlags, pEnd), pEnd, bNegative);
        int nText = (int)(pEnd - pText);
        return MoveToStart(szWork, pText, nText, nPad - nText);
    }
    uint64_t qwDigits;
    GatherDigits(sDigits, &qwDigits);
    char *pText = LayDigits(sDigits, nDigits, qwDigits, bNegative, szWork, iType, wFlags);
    int nText = (int)(szWork + MASK_END + 1 - pText);
    if (wFlags & FMT_PAD)               /* padded texts start at the buffer's start */
        return MoveToStart(szWork, pText, nText, nPad - nText);
    return pText;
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
    uint64_t qwDigits;
    int nDigits = GatherDigits(sDigits, &qwDigits);
    /* the display's usual text: unpadded, built in place; the string goes
     * on past MASK_INPLACE digits when sDigits[MASK_INPLACE] is not its end */
    if (nDigits == 0 || sDigits[nDigits] != '\0' || (wFlags & FMT_PAD))
        return MaskAny(sDigits, bNegative, szWork, iType, wFlags);
    return LayDigits(sDigits, nDigits, qwDigits, bNegative, szWork, iType, wFlags);
}

/* The text of a time count whose word has more digits than the mask has
 * places (a hundred hours and up, 100,000 feet of 16mm): the mask filled
 * with the word's last digits, then in front the word's first digits and
 * the hundreds of its first two places, right to left, so that no digit
 * string is written.  Kept out of line so that the usual case stays
 * short. */
template <int iType>
[[gnu::noinline]] static char *LayLongTime(TIMEWORD word, int nDigits, int bNegative, char *szWork)
{
    char *pEnd = szWork + MASK_END + 1;
    char *p = FillMask(__builtin_bswap64(word.qwChars), aiDigits[iType], iType, 0, pEnd);
    int nGroup = maskLayout.aiLeftGroup[iType];
    /* the word's characters the mask has no place for; all of them in
     * front of the hundreds, only its digits without */
    int iFirst = word.dHundreds != 0 ? 0 : 8 - nDigits;
    for (int i = 8 - aiDigits[iType] - 1; i >= iFirst; i--)
        PutInFront(&p, &nGroup, (char)(word.qwChars >> (8 * i)));
    for (uint32_t d = word.dHundreds; d != 0; d /= 10)
        PutInFront(&p, &nGroup, (char)('0' + d % 10));
    return EndText(p, pEnd, bNegative);
}

/* The display text of count lCount of time type iType under standard
 * iStd, both known when the engine is compiled: the word of its places
 * laid into the mask, with no digit string between. */
template <int iStd, int iType>
static char *RenderTime(int32_t lCount, char *szWork)
{
    int bNegative = lCount < 0;
    uint32_t u = bNegative ? 0u - (uint32_t)lCount : (uint32_t)lCount;
    TIMEWORD word = TimeWord<iStd, iType>(u);
    int nDigits = 8 - LeadingZeros(word.qwChars);
    if (word.dHundreds != 0 || nDigits > aiDigits[iType])
        return LayLongTime<iType>(word, nDigits, bNegative, szWork);
    char *pEnd = szWork + MASK_END + 1;
    return EndText(FillMask(__builtin_bswap64(word.qwChars), nDigits, iType, 0, pEnd), pEnd, bNegative);
}

static constexpr auto apfnRenderTime = TIME_TABLE(RenderTime);

/* RenderMasked for a type that is not a time type: its digit string,
 * masked.  Apart, so that a time count's way is a jump through the table. */
[[gnu::noinline]] static char *RenderMaskedNumber(const CALCREG *pReg, char *szWork, int iType)
{
    char szDigits[ENGINE_BUF];
    szDigits[0] = '\0';                /* what a type outside 0..7 renders */
    RenderDigits(pReg, szDigits, iType, 0);
    return MaskDigits(szDigits, szWork, iType, 0);
}

char *RenderMasked(const CALCREG *pReg, char *szWork, int iType)
{
    if (iType >= 0 && iType < NUM_TIME_TYPES)
        return apfnRenderTime[CurrentStd()][iType](pReg->lCount, szWork);
    return RenderMaskedNumber(pReg, szWork, iType);
}
