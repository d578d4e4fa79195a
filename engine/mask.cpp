/*
 * mask.cpp - MaskDigits: a digit string laid into its type's display mask;
 * RenderMasked: a count straight to its display text.
 *
 * The rule is a walk: the mask from its right end leftwards, each '#' taking
 * the next digit from the right, a separator written only while a digit is
 * left to place, the mask going on leftwards (in groups of three behind ','
 * where it groups digits) for digits it has no place for.
 *
 * One function puts digits into a mask for every text: LayTail, compiled
 * for each type so that its mask is a constant.  The tail of the mask,
 * laid out when the engine is compiled (derived_tables.h), is two
 * constant words; the last digits (as many as the mask has places) come
 * as a word or, from a time count, as four pairs of places, and each run
 * of digits that lie side by side in the mask moves into those words with
 * one shift.  The text of fewer digits is the right end of that of all of
 * them (a separator stands only between places), so it starts where a
 * table says for that many digits, or, with leading zeros dropped, at the
 * first place of the tail that is not '0' (FirstShown).  LayMask stores
 * the tail so that the text ends at a given point and puts the digits
 * beyond the mask's places (from a hundred hours; from 100,000 feet of
 * 16mm, a million of 35mm; long pasted strings) in front one by one, with
 * the grouping ',' the walk gives them.
 *
 * Its callers differ only in where the digits come from and where the
 * text goes:
 *   - the display and kavr-tc (RenderMasked) take a time count's places,
 *     made for each standard and type (RenderTime, timedigits.h), and
 *     write no digit string at all;
 *   - Copy's masked time formats (copyMaskedTimes, for FormatForCopy) take
 *     them so too, and move the tail, sign and blanks included, to the
 *     buffer's start in the two words; format 0, the display text, by
 *     code that reads no flag;
 *   - MaskDigits (the number types' formats, typed and pasted digits)
 *     reads the string's last eight digits into the word, and pads; a
 *     count's digits as RenderDigits writes them are measured and read
 *     with nothing else to test.
 * That is why the masks are defined in engine.h and the layout in
 * derived_tables.h, where mask.cpp sees their values.
 */
#include <string.h>

#include <bit>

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

/* Puts c in front of the text at p, behind the ',' that the mask's run
 * leftwards gives it: *pnGroup counts the digits since the last ',' (-1
 * in a mask that does not group).  Returns the text's first character. */
[[gnu::always_inline]] inline static char *PutFrontChar(char *p, char c, int *pnGroup)
{
    if (*pnGroup == 3) {
        *--p = ',';
        *pnGroup = 0;
    }
    *--p = c;
    if (*pnGroup >= 0)
        (*pnGroup)++;
    return p;
}

/* The nFront characters of sFront so, right to left.  Out of line: only
 * long texts have digits beyond the mask. */
[[gnu::noinline]] static char *PutInFront(const char *sFront, int nFront, int nGroup, char *p)
{
    while (nFront > 0)
        p = PutFrontChar(p, sFront[--nFront], &nGroup);
    return p;
}

/* The digits LayTail lays, as a word of up to eight characters, the last
 * in the high byte: Bytes(qwMask) gives the word's bytes that qwMask
 * selects.  A digit string's last digits come as one word; a time count's
 * places as four pairs apart, so that a run of whole pairs moves into the
 * mask without being cut out of the word first. */
typedef struct tagWORDDIGITS {
    uint64_t qw;
    uint64_t Bytes(uint64_t qwMask) const { return qw & qwMask; }
} WORDDIGITS;
typedef struct tagPAIRDIGITS {
    uint16_t awPair[4];
    uint64_t Bytes(uint64_t qwMask) const
    {
        uint64_t qw = 0;
        for (int k = 0; k < 4; k++)
            if (qwMask & 0xFFFFull << (16 * k))
                qw |= (uint64_t)awPair[k] << (16 * k);
        return qw & qwMask;
    }
} PAIRDIGITS;

/* The places of a 16mm count of the day in the groups its mask
 * "##,###-##" shows, as DayDigits makes them: places 1 and 2, 3 and 4,
 * and 6 and 7 each a pair of the two-digit table, place 5 a digit of its
 * own (place 0, beyond the mask, is 0 in a day).  Each run of the mask
 * then moves whole pairs, with no pair cut out of the word. */
typedef struct tagFEETDIGITS {
    uint16_t w12, w34, w67;
    uint8_t c5;
    uint64_t Bytes(uint64_t qwMask) const
    {
        uint64_t qw = 0;
        if (qwMask & 0xFFFF00ull)
            qw |= (uint64_t)w12 << 8;
        if (qwMask & 0xFFFF000000ull)
            qw |= (uint64_t)w34 << 24;
        if (qwMask & 0xFF0000000000ull)
            qw |= (uint64_t)c5 << 40;
        if (qwMask & 0xFFFF000000000000ull)
            qw |= (uint64_t)w67 << 48;
        return qw & qwMask;
    }
} FEETDIGITS;

/* A mask's tail with digits in it, as two words: the tail's first eight
 * characters in aqw[0]. */
typedef struct tagMASKTAIL {
    uint64_t aqw[2];
} MASKTAIL;

/* The one function that puts digits into a mask: the tail of the mask of
 * iType with the last of the digits (up to the mask's places) in its '#'
 * places, and with bColon the mask's ';' and '-' as ':'.  The digits past
 * those of a text land before the text's start. */
template <int iType, class DIGITS>
[[gnu::always_inline]] inline static MASKTAIL LayTail(const DIGITS &digits, int bColon)
{
    const MASKLAYOUT &layout = maskLayout;
    MASKTAIL tail = {{layout.aqwTail[iType][bColon][0], layout.aqwTail[iType][bColon][1]}};
#pragma GCC unroll 8
    for (int r = 0; r < layout.anRuns[iType]; r++) {
        const MASKRUN &run = layout.aRun[iType][r];
        uint64_t qw = digits.Bytes(run.qwDigits);
        tail.aqw[run.iWord] |= run.iShift >= 0 ? qw << (8 * run.iShift) : qw >> (-8 * run.iShift);
    }
    return tail;
}

/* Where in a tail of LayTail the text starts when leading zeros are
 * dropped: at the first place that is not '0', the last place at the
 * latest (the bit set in its byte stops the search there). */
template <int iType>
[[gnu::always_inline]] inline static int FirstShown(const MASKTAIL &tail, int bColon)
{
    static_assert(MASK_TAIL == 16, "the tail is two words");
    uint64_t qwLow = tail.aqw[0] ^ maskLayout.aqwZeros[iType][bColon][0];
    uint64_t qwHigh = (tail.aqw[1] ^ maskLayout.aqwZeros[iType][bColon][1]) | 1ull << 56;
    return (qwLow != 0 ? std::countr_zero(qwLow) : 64 + std::countr_zero(qwHigh)) / 8;
}

/* nDigits for LayMask: as many as the digits have without their leading
 * zeros, the last place always shown. */
#define MASK_DROP_ZEROS (-1)

/* The text of nDigits digits in the mask of iType, ending just before
 * pEnd: the last of them, up to the mask's places, in digits; those
 * beyond the places, if any, are the first characters of sFront, in
 * front.  With MASK_DROP_ZEROS the digits fill every place and the text
 * starts at the first that is not '0'.  The whole tail is stored.
 * Returns the text's first character. */
template <int iType, class DIGITS>
[[gnu::always_inline]] inline static char *LayMask(const DIGITS &digits, int nDigits, const char *sFront, int bColon,
                                                   char *pEnd)
{
    MASKTAIL tail = LayTail<iType>(digits, bColon);
    char *pTail = pEnd - MASK_TAIL;
    memcpy(pTail, tail.aqw, MASK_TAIL);
    if (nDigits == MASK_DROP_ZEROS)
        return pTail + FirstShown<iType>(tail, bColon);
    constexpr int nPlaces = aiDigits[iType];
    if (nDigits <= nPlaces)
        return pEnd - maskLayout.aaiLength[iType][nDigits];
    return PutInFront(sFront, nDigits - nPlaces, maskLayout.aiLeftGroup[iType], pEnd - aiMaskLength[iType]);
}

/* LayMask for a type known only when it runs, through a table. */
template <int iType>
static char *LayMaskOf(uint64_t qwLast, int nDigits, const char *sFront, int bColon, char *pEnd)
{
    return LayMask<iType>(WORDDIGITS{qwLast}, nDigits, sFront, bColon, pEnd);
}
static_assert(NUM_TYPES == 8, "apfnLayMask lists every type");
static char *(*const apfnLayMask[NUM_TYPES])(uint64_t, int, const char *, int, char *) = {
    LayMaskOf<0>, LayMaskOf<1>, LayMaskOf<2>, LayMaskOf<3>, LayMaskOf<4>, LayMaskOf<5>, LayMaskOf<6>, LayMaskOf<7>,
};

/* The last of the n digits of s, up to eight, in a word as LayTail wants
 * them, read in at most two loads that may overlap.  Only the n
 * characters are read. */
[[gnu::always_inline]] inline static uint64_t ReadDigits(const char *s, int n)
{
    uint64_t qw = 0;
    if (n >= 8) {
        memcpy(&qw, s + n - 8, 8);
    } else if (n >= 4) {
        uint32_t dwFirst, dwLast;
        memcpy(&dwFirst, s, 4);
        memcpy(&dwLast, s + n - 4, 4);
        qw = (uint64_t)dwLast << 32 | (uint64_t)dwFirst << (8 * (8 - n));
    } else {
        for (int i = 0; i < n; i++)
            qw = qw >> 8 | (uint64_t)(unsigned char)s[i] << 56;
    }
    return qw;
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

/* The masked text of the nDigits digits of sDigits, whose last eight are
 * in qwDigits as ReadDigits reads them, and the sign, ending just before
 * pEnd.  Returns its first character. */
static char *MaskedText(const char *sDigits, int nDigits, uint64_t qwDigits, int bNegative, int iType,
                        uint16_t wFlags, char *pEnd)
{
    char *pText = apfnLayMask[iType](qwDigits, nDigits, sDigits, (wFlags & FMT_COLON) != 0, pEnd);
    return EndText(pText, pEnd, bNegative);
}

/* MaskDigits for every digit string: the way of those that are empty,
 * padded or longer than MASK_INPLACE digits.  Kept out of line so that
 * the usual case stays short. */
[[gnu::noinline]] static char *MaskAny(const char *szDigits, char *szWork, int iType, uint16_t wFlags)
{
    /* A leading '-' is the sign of a negative count: it goes in front of
     * the masked digits instead of filling a place of its own. */
    int bNegative = szDigits[0] == '-';
    const char *sDigits = szDigits + bNegative;
    int nDigits = DigitCount(sDigits, ENGINE_BUF - 1 - bNegative);
    if (nDigits > MASK_MAXDIGITS) {
        sDigits += nDigits - MASK_MAXDIGITS;
        nDigits = MASK_MAXDIGITS;
    }
    int nPad = (wFlags & FMT_PAD) ? aiMaskLength[iType] : 0;
    if (nDigits == 0)                   /* an empty digit string stands for zero */
        return MoveToStart(szWork, "0", 1, nPad - 1);

    int nLast = nDigits < 8 ? nDigits : 8;
    uint64_t qwDigits = ReadDigits(sDigits + nDigits - nLast, nLast);
    if (nDigits > MASK_INPLACE) {
        /* too long to end at MASK_END: built aside, then at the start */
        char acLong[MASK_MAXTEXT + 1];
        char *pText = MaskedText(sDigits, nDigits, qwDigits, bNegative, iType, wFlags, acLong + MASK_MAXTEXT);
        int nText = (int)(acLong + MASK_MAXTEXT - pText);
        return MoveToStart(szWork, pText, nText, nPad - nText);
    }
    char *pEnd = szWork + MASK_END + 1;
    char *pText = MaskedText(sDigits, nDigits, qwDigits, bNegative, iType, wFlags, pEnd);
    if (wFlags & FMT_PAD) {             /* padded texts start at the buffer's start */
        int nText = (int)(pEnd - pText);
        return MoveToStart(szWork, pText, nText, nPad - nText);
    }
    return pText;
}

/* MaskDigits of a signed string, up to MASK_INPLACE digits, unpadded:
 * built in place, the digits beyond the places put in front.  Every
 * other goes to MaskAny.  nChars
 * is how many characters szDigits has, counted up to MASK_INPLACE + 1.
 * Out of line, so that the usual string's way stays short. */
template <int iType>
[[gnu::noinline]] static char *MaskInPlaceOf(const char *szDigits, int nChars, char *szWork, uint16_t wFlags)
{
    /* A leading '-' is the sign of a negative count: it goes in front of
     * the masked digits instead of filling a place of its own. */
    int bNegative = szDigits[0] == '-';
    const char *sDigits = szDigits + bNegative;
    int nDigits = nChars - bNegative;
    /* where the count stopped short of the NUL, the string may go on */
    if (nDigits == 0 || nDigits > MASK_INPLACE || (nChars > MASK_INPLACE && szDigits[nChars] != '\0'))
        return MaskAny(szDigits, szWork, iType, wFlags);
    int nLast = nDigits < 8 ? nDigits : 8;
    uint64_t qwDigits = ReadDigits(sDigits + nDigits - nLast, nLast);
    char *pEnd = szWork + MASK_END + 1;
    char *pText = LayMask<iType>(WORDDIGITS{qwDigits}, nDigits, sDigits, (wFlags & FMT_COLON) != 0, pEnd);
    return EndText(pText, pEnd, bNegative);
}

/* MaskDigits of an unsigned string of nChars digits, more than the mask
 * has places and no more than MASK_INPLACE + 1 (one more goes to MaskAny),
 * unpadded: built in place, the digits beyond the places put in front.
 * Out of line, so that the usual string's way stays short. */
template <int iType>
[[gnu::noinline]] static char *MaskLongOf(const char *szDigits, int nChars, char *szWork, uint16_t wFlags)
{
    if (nChars > MASK_INPLACE)
        return MaskAny(szDigits, szWork, iType, wFlags);
    /* more digits than places: from seven places on, eight or more */
    int nRead = aiDigits[iType] >= 7 || nChars >= 8 ? 8 : nChars;
    uint64_t qwDigits = ReadDigits(szDigits + nChars - nRead, nRead);
    char *pEnd = szWork + MASK_END + 1;
    char *pText = LayMask<iType>(WORDDIGITS{qwDigits}, nChars, szDigits, (wFlags & FMT_COLON) != 0, pEnd);
    *pEnd = '\0';
    return pText;
}

/* MaskDigits compiled for type iType, so that its mask is a constant and
 * the way from the call to the laid tail is one jump.  The usual string,
 * a count's digits as RenderDigits writes them (unsigned, no more than
 * the mask has places) masked unpadded, is measured and read in place
 * with nothing to put in front. */
template <int iType>
static char *MaskDigitsOf(const char *szDigits, char *szWork, uint16_t wFlags)
{
    if (wFlags & FMT_PAD)
        return MaskAny(szDigits, szWork, iType, wFlags);
    int nChars = DigitCount(szDigits, MASK_INPLACE + 1);
    if (nChars == 0 || szDigits[0] == '-')
        return MaskInPlaceOf<iType>(szDigits, nChars, szWork, wFlags);
    if (nChars > aiDigits[iType])
        return MaskLongOf<iType>(szDigits, nChars, szWork, wFlags);
    char *pEnd = szWork + MASK_END + 1;
    char *pText =
        LayMask<iType>(WORDDIGITS{ReadDigits(szDigits, nChars)}, nChars, NULL, (wFlags & FMT_COLON) != 0, pEnd);
    *pEnd = '\0';
    return pText;
}
static_assert(NUM_TYPES == 8, "apfnMaskDigits lists every type");
static char *(*const apfnMaskDigits[NUM_TYPES])(const char *, char *, uint16_t) = {
    MaskDigitsOf<0>, MaskDigitsOf<1>, MaskDigitsOf<2>, MaskDigitsOf<3>,
    MaskDigitsOf<4>, MaskDigitsOf<5>, MaskDigitsOf<6>, MaskDigitsOf<7>,
};

char *MaskDigits(const char *szDigits, char *szWork, int iType, uint16_t wFlags)
{
    if (iType < 0 || iType >= NUM_TYPES) {
        szWork[0] = '\0';
        return szWork;
    }
    return apfnMaskDigits[iType](szDigits, szWork, wFlags);
}

/* Writes the decimal digits of d (nothing for 0) in front of p; returns
 * the first. */
static char *PutHundreds(char *p, uint32_t d)
{
    for (; d != 0; d /= 10)
        *--p = (char)('0' + d % 10);
    return p;
}

/* The characters in front of the mask of a time type when the hundreds
 * of its first two places are one digit at most (up to 999 hours,
 * 9,999,999 feet), as good as every long count: those digits (the
 * hundreds digit, and place 0 of 16mm, which the mask has no place for)
 * with the ',' the mask's run leftwards gives them, as a word.  Where
 * each goes is known when the engine is compiled: the shape of a front
 * of one or two digits. */
typedef struct tagFRONTSHAPE {
    uint32_t dwCommas;      /* the ',' of the front, laid as the word is (below) */
    int8_t aiByte[2];       /* the byte of each digit, the one nearest the mask first */
    int8_t nChars;
} FRONTSHAPE;

/* The shape of nDigits digits in front of the mask of iType: the walk of
 * PutFrontChar, on places instead of characters.  The front's word
 * starts with its first character in the low byte, or with bAtEnd ends
 * with its last in the high byte (to be stored ending at the mask's
 * start), so that neither is shifted by the front's length. */
inline constexpr FRONTSHAPE MakeFrontShape(int iType, int nDigits, int bAtEnd)
{
    int aiFromRight[2] = {0, 0};    /* each digit's place, counted from the mask leftwards */
    int aiCommas[2] = {-1, -1};
    int nChars = 0, nGroup = maskLayout.aiLeftGroup[iType];
    for (int k = 0; k < nDigits; k++) {
        if (nGroup == 3) {
            aiCommas[k] = nChars++;
            nGroup = 0;
        }
        aiFromRight[k] = nChars++;
        if (nGroup >= 0)
            nGroup++;
    }
    FRONTSHAPE shape = {0, {0, 0}, (int8_t)nChars};
    int iLast = bAtEnd ? 3 : nChars - 1;    /* the byte of the character nearest the mask */
    for (int k = 0; k < nDigits; k++) {
        shape.aiByte[k] = (int8_t)(iLast - aiFromRight[k]);
        if (aiCommas[k] >= 0)
            shape.dwCommas |= (uint32_t)',' << (8 * (iLast - aiCommas[k]));
    }
    return shape;
}

typedef struct tagFRONT {
    uint32_t dwChars;       /* laid as FRONTSHAPE's bAtEnd says */
    int nChars;
} FRONT;

/* The front of a long count in time type iType whose hundreds (of its
 * first two places) are one digit at most: that digit cHundreds, with
 * bHundreds 1 where it is shown, and in front of the mask's places place
 * 0 of 16mm, cPlace0; a 16mm count below a million feet has only place 0
 * there.  The front of the types of eight places is the hundreds digit. */
template <int iType, int bAtEnd>
[[gnu::always_inline]] inline static FRONT ShortFront(int bHundreds, uint32_t cHundreds, uint32_t cPlace0)
{
    constexpr FRONTSHAPE one = MakeFrontShape(iType, 1, bAtEnd), two = MakeFrontShape(iType, 2, bAtEnd);
    if constexpr (aiDigits[iType] == 8)
        return {one.dwCommas | cHundreds << (8 * one.aiByte[0]), one.nChars};
    if (!bHundreds)
        return {one.dwCommas | cPlace0 << (8 * one.aiByte[0]), one.nChars};
    return {two.dwCommas | cPlace0 << (8 * two.aiByte[0]) | cHundreds << (8 * two.aiByte[1]), two.nChars};
}

/* The places 1 to 7 of a 16mm magnitude u under standard iStd in the
 * groups its mask "##,###-##" shows (FEETDIGITS), q0 being u's quotient
 * by place 0 (place 0 and the hundreds in front of it; 0 in a day, where
 * it costs nothing) below 100.  Four quotients by constants, each group
 * the difference of two of them. */
template <int iStd>
[[gnu::always_inline]] inline static FEETDIGITS FeetDigits(uint32_t u, uint32_t q0)
{
    constexpr int iRow = aiStdRow[iStd][TYPE_16MM];
    constexpr uint32_t dwPlace2 = alPlaceValue[iRow][2], dwPlace4 = alPlaceValue[iRow][4];
    constexpr uint32_t dwPlace5 = alPlaceValue[iRow][5];
    static_assert(dwPlace2 == 100 * dwPlace4 && dwPlace4 == 10 * dwPlace5 && alPlaceValue[iRow][0] == 100 * dwPlace2,
                  "16mm's places 0, 2, 4 and 5 nest as their digits do");
    const uint16_t *awPair = digitPairs.awPair;
    uint32_t q2 = u / dwPlace2, q4 = u / dwPlace4, q5 = u / dwPlace5;
    return FEETDIGITS{awPair[q2 - 100 * q0], awPair[q4 - 100 * q2], awPair[u - q5 * dwPlace5],
                      (uint8_t)('0' + q5 - 10 * q4)};
}

/* The laid tail and the front of magnitude u of time type iType under
 * standard iStd, from the mask's first place's tenfold (16mm: from place
 * 0) on, when its hundreds are one digit at most, as good as every long
 * count; 0 when they are more (LayLongerTime's and CopyLongerTime's
 * way).  With bGroups 16mm has the groups of its mask and, from one
 * quotient by place 0 and one load of the two-digit table, place 0 and
 * the hundreds in front; else, and the other types always, the pairs and
 * the hundreds.  Copy's text (CopyLongTime) is the faster for the
 * groups, the display's (LayLongTime, which stores the tail where it
 * lies) for the pairs, as the engine benchmark measures them. */
template <int iStd, int iType, int bGroups, int bAtEnd>
[[gnu::always_inline]] inline static int LayLongTail(uint32_t u, int bColon, MASKTAIL *pTail, FRONT *pFront)
{
    static_assert(aiDigits[iType] >= 7, "only place 0 can lie beyond a time type's mask");
    if constexpr (iType == TYPE_16MM && bGroups) {
        constexpr uint32_t dwPlace0 = alPlaceValue[aiStdRow[iStd][iType]][0];
        uint32_t q0 = u / dwPlace0;
        if (q0 >= 100)
            return 0;
        *pTail = LayTail<iType>(FeetDigits<iStd>(u, q0), bColon);
        uint32_t wFront = digitPairs.awPair[q0];   /* the hundreds in the low byte, place 0 in the high */
        *pFront = ShortFront<iType, bAtEnd>(q0 >= 10, wFront & 0xFF, wFront >> 8);
    } else {
        TIMEPAIRS pairs = TimePairs<iStd, iType>(u);
        if (pairs.dHundreds >= 10)
            return 0;
        *pTail = LayTail<iType>(PAIRDIGITS{{pairs.awPair[0], pairs.awPair[1], pairs.awPair[2], pairs.awPair[3]}},
                                bColon);
        *pFront = ShortFront<iType, bAtEnd>(pairs.dHundreds != 0, '0' + pairs.dHundreds, (uint8_t)pairs.awPair[0]);
    }
    return 1;
}

/* LayLongTime for a count whose hundreds have more than one digit: they
 * and place 0 of 16mm are put in front by the walk. */
template <int iStd, int iType>
[[gnu::noinline]] static char *LayLongerTime(uint32_t u, int bNegative, int bColon, char *szWork)
{
    TIMEPAIRS pairs = TimePairs<iStd, iType>(u);
    char acFront[16];
    char *pFront = acFront + sizeof acFront;    /* written from the right */
    if constexpr (aiDigits[iType] == 7)
        *--pFront = (char)pairs.awPair[0];
    pFront = PutHundreds(pFront, pairs.dHundreds);
    int nFront = (int)(acFront + sizeof acFront - pFront);
    char *pEnd = szWork + MASK_END + 1;
    PAIRDIGITS digits = {{pairs.awPair[0], pairs.awPair[1], pairs.awPair[2], pairs.awPair[3]}};
    return EndText(LayMask<iType>(digits, nFront + aiDigits[iType], pFront, bColon, pEnd), pEnd, bNegative);
}

/* The text of magnitude u of time type iType under standard iStd that
 * has more digits than the mask has places (a hundred hours and up,
 * 100,000 feet of 16mm): in front of the mask's places the hundreds of
 * the first two places, then the places the mask has none for (place 0
 * of 16mm, not '0' here unless there are hundreds in front of it).  The
 * display's (bFlagged 0) has no colons.  Kept out of line so that the
 * usual case stays short. */
template <int iStd, int iType, int bFlagged>
[[gnu::noinline]] static char *LayLongTime(uint32_t u, int bNegative, int bColon, char *szWork)
{
    bColon = bFlagged && bColon;        /* the display text has no colons */
    MASKTAIL tail;
    FRONT front;
    if (!LayLongTail<iStd, iType, 0, 1>(u, bColon, &tail, &front))
        return LayLongerTime<iStd, iType>(u, bNegative, bColon, szWork);
    char *pEnd = szWork + MASK_END + 1;
    memcpy(pEnd - MASK_TAIL, tail.aqw, MASK_TAIL);
    /* the front ends at the mask's start: its word's last characters
     * there, what lies before them in front of the text */
    char *pMask = pEnd - aiMaskLength[iType];
    memcpy(pMask - 4, &front.dwChars, 4);
    return EndText(pMask - front.nChars, pEnd, bNegative);
}

/* The places of magnitude u of time type iType under standard iStd,
 * where every digit has a place in the mask (below the first place's
 * tenfold; below place 0 of 16mm, which lies beyond its mask), in the
 * groups LayTail moves fastest: the pairs of TimePairs, but for 16mm the
 * groups of its mask. */
template <int iStd, int iType>
[[gnu::always_inline]] inline static auto DayDigits(uint32_t u)
{
    if constexpr (iType == TYPE_16MM) {
        return FeetDigits<iStd>(u, 0);
    } else {
        TIMEPAIRS pairs = TimePairs<iStd, iType>(u);
        return PAIRDIGITS{{pairs.awPair[0], pairs.awPair[1], pairs.awPair[2], pairs.awPair[3]}};
    }
}

/* The text of count lCount of time type iType under standard iStd, both
 * known when the engine is compiled: the word of its places laid into the
 * mask, with no digit string between.  Unflagged it is the display text;
 * flagged, FMT_ZEROS shows every place of the mask and FMT_COLON writes
 * its ';' and '-' as ':' (what FormatForCopy's masked text is before
 * padding).  Returns the text's first character; it ends at MASK_END. */
template <int iStd, int iType, int bFlagged>
static char *RenderTime(int32_t lCount, uint16_t wFlags, char *szWork)
{
    int bNegative = lCount < 0;
    uint32_t u = bNegative ? 0u - (uint32_t)lCount : (uint32_t)lCount;
    int bColon = bFlagged && (wFlags & FMT_COLON) != 0;
    /* The mask holds every count below its first place's tenfold (the
     * first place of 16mm lies beyond its mask); tested first, so that on
     * the usual way the word has no hundreds and every digit a place. */
    static_assert(aiDigits[iType] >= 7, "the places of a time type's mask are all eight, or all but place 0");
    constexpr int32_t lPlace0 = alPlaceValue[aiStdRow[iStd][iType]][0];
    constexpr uint32_t uLong = (uint32_t)(aiDigits[iType] == 8 ? 10 * lPlace0 : lPlace0);
    if (u >= uLong)     /* every place is a digit of the text here, so FMT_ZEROS adds none */
        return LayLongTime<iStd, iType, bFlagged>(u, bNegative, bColon, szWork);
    int nDigits = bFlagged && (wFlags & FMT_ZEROS) ? aiDigits[iType] : MASK_DROP_ZEROS;
    char *pEnd = szWork + MASK_END + 1;
    char *pText = LayMask<iType>(DayDigits<iStd, iType>(u), nDigits, NULL, bColon, pEnd);
    return EndText(pText, pEnd, bNegative);
}

template <int iStd, int iType>
static char *DisplayTime(int32_t lCount, char *szWork)
{
    return RenderTime<iStd, iType, 0>(lCount, 0, szWork);
}
static constexpr auto apfnDisplayTime = TIME_TABLE(DisplayTime);

/* CopyLongTime for a count whose hundreds have more than one digit: the
 * text in the work buffer, then at szBuf's start, and the suffix. */
template <int iStd, int iType>
[[gnu::noinline]] static char *CopyLongerTime(int32_t lCount, char *szBuf, const COPYFORMAT *pFormat)
{
    char szWork[ENGINE_BUF];
    uint16_t wFlags = pFormat->wFlags;
    char *pText = RenderTime<iStd, iType, 1>(lCount, wFlags, szWork);
    int nText = (int)(szWork + MASK_END + 1 - pText);
    int nPad = (wFlags & FMT_PAD) && aiMaskLength[iType] > nText ? aiMaskLength[iType] - nText : 0;
    /* blanks, the text and the suffix in whole moves: the text, at most
     * 17 characters, starts at index 16 of szWork at the latest, so its
     * 24 bytes lie in szWork; fewer than 12 blanks and 24 bytes fit in
     * szBuf's 40, and the suffix's 16 behind at most 17 + 11 do too */
    static_assert(MASK_END + 24 <= ENGINE_BUF && 11 + 24 <= ENGINE_BUF, "the moves stay in the buffers");
    memset(szBuf, ' ', 16);
    memcpy(szBuf + nPad, pText, 24);
    memcpy(szBuf + nPad + nText, pFormat->acSuffix, sizeof pFormat->acSuffix);
    return szBuf;
}

/* Moves the characters of a laid tail from index iFrom on (a text, its
 * sign and blanks) to szBuf's start, and ends them with a NUL.  From the
 * first word the text is its rest and the whole second word behind it;
 * from the second, that word's rest.  iFrom is at least 1: a masked text
 * and its sign leave the tail's first character free. */
[[gnu::always_inline]] inline static void MoveTail(const MASKTAIL &tail, int iFrom, char *szBuf)
{
    char *pEnd = szBuf + (MASK_TAIL - iFrom);
    if (iFrom < 8) {
        uint64_t qwFirst = tail.aqw[0] >> (8 * iFrom);
        memcpy(szBuf, &qwFirst, 8);
        memcpy(pEnd - 8, &tail.aqw[1], 8);
    } else {
        uint64_t qwLast = tail.aqw[1] >> (8 * (iFrom - 8));
        memcpy(szBuf, &qwLast, 8);
    }
    *pEnd = '\0';
}

/* The copy text of a laid tail whose text starts at index iStart, at
 * szBuf's start: the text, its sign and any blanks from the mask's start
 * up to them move there in the two words; then the sign and the blanks
 * are written over what lies in front of the digits, and the suffix of a
 * flagged format behind them.  Returns szBuf. */
template <int iType, int bFlagged>
[[gnu::always_inline]] inline static char *CopyTail(const MASKTAIL &tail, int iStart, int bNegative, uint16_t wFlags,
                                                    const COPYFORMAT *pFormat, char *szBuf)
{
    constexpr int iMask = MASK_TAIL - aiMaskLength[iType];   /* where the mask starts in the tail */
    int iFrom = iStart - bNegative;
    int nBlanks = (wFlags & FMT_PAD) && iFrom > iMask ? iFrom - iMask : 0;
    iFrom -= nBlanks;
    MoveTail(tail, iFrom, szBuf);
    for (int i = 0; i < nBlanks; i++)
        szBuf[i] = ' ';
    if (bNegative)
        szBuf[nBlanks] = '-';
    if constexpr (bFlagged)
        memcpy(szBuf + MASK_TAIL - iFrom, pFormat->acSuffix, sizeof pFormat->acSuffix);
    return szBuf;
}

/* The text of CopyLongTime at szBuf's start, its front of nFront
 * characters in dwFront (the first in the low byte): the sign, then the
 * front and the mask's characters of the tail's first word (in one word
 * where the front has two shapes, each with stores of its own; apart,
 * which measures faster, where it has one), the tail's second word, and
 * the NUL or the suffix. */
template <int iType, int bFlagged, int nFront>
[[gnu::always_inline]] inline static char *PutLongText(const MASKTAIL &tail, uint32_t dwFront, int bNegative,
                                                       const COPYFORMAT *pFormat, char *szBuf)
{
    constexpr int iMask = MASK_TAIL - aiMaskLength[iType];   /* where the mask starts in the tail */
    static_assert(iMask < 8 && nFront + 8 - iMask <= 8, "the front and the mask's start fit in one word");
    char *p = szBuf;
    if (bNegative)
        *p++ = '-';
    uint64_t qwFirst = tail.aqw[0] >> (8 * iMask);
    if constexpr (aiDigits[iType] == 7) {
        /* 16mm, whose two shapes of front have their own stores */
        uint64_t qwHead = dwFront | qwFirst << (8 * nFront);
        memcpy(p, &qwHead, 8);
    } else {
        /* one shape, whose constants the compiler lays out with the mask's */
        memcpy(p, &dwFront, 4);
        memcpy(p + nFront, &qwFirst, 8);
    }
    memcpy(p + nFront + 8 - iMask, &tail.aqw[1], 8);
    if (bFlagged)
        memcpy(p + nFront + aiMaskLength[iType], pFormat->acSuffix, sizeof pFormat->acSuffix);
    else
        p[nFront + aiMaskLength[iType]] = '\0';
    return szBuf;
}

/* CopyMagnitude for a count with more digits than the mask has
 * places.  Such a text is longer than the mask, so it has no blanks and
 * shows every place: the sign, the characters in front of the mask (one
 * word of them), the mask's part of the tail's first word, its second
 * word and the NUL or the suffix, each in one move.  Of the display
 * text (bFlagged 0) the count is not negative, there are no colons and
 * no suffix.  Out of line: only long texts come here. */
template <int iStd, int iType, int bFlagged>
[[gnu::noinline]] static char *CopyLongTime(int32_t lCount, char *szBuf, const COPYFORMAT *pFormat)
{
    int bNegative = bFlagged && lCount < 0;
    uint32_t u = bNegative ? 0u - (uint32_t)lCount : (uint32_t)lCount;
    int bColon = bFlagged && (pFormat->wFlags & FMT_COLON) != 0;
    MASKTAIL tail;
    FRONT front;
    if (!LayLongTail<iStd, iType, 1, 0>(u, bColon, &tail, &front))
        return CopyLongerTime<iStd, iType>(lCount, szBuf, pFormat);
    /* each shape of the front has its own stores, at offsets known when
     * the engine is compiled */
    constexpr FRONTSHAPE one = MakeFrontShape(iType, 1, 0);
    if (front.nChars == one.nChars)
        return PutLongText<iType, bFlagged, one.nChars>(tail, front.dwChars, bNegative, pFormat, szBuf);
    return PutLongText<iType, bFlagged, MakeFrontShape(iType, 2, 0).nChars>(tail, front.dwChars, bNegative, pFormat,
                                                                           szBuf);
}

/* The text of copy format *pFormat (FMT_ZEROS, FMT_COLON, FMT_PAD and a
 * suffix) of count lCount of time type iType under standard iStd, at
 * szBuf's start, lCount being negative where bNegative is 1; returns
 * szBuf.  The tail is laid in two words and moved to the start in them,
 * sign, blanks and all; the suffix's 16 bytes end the text, which is at
 * most 17 characters (a count of -2^31 frames), in the buffer's 40.
 * iWay is how the format is written: COPY_DISPLAY has no flag and no
 * suffix, so that its code holds no branch and no register for them and
 * the mask's tail is two constants; COPY_FLAGGED reads the flags. */
template <int iStd, int iType, int iWay, int bNegative>
[[gnu::always_inline]] inline static char *CopyMagnitude(int32_t lCount, char *szBuf, const COPYFORMAT *pFormat)
{
    constexpr int bFlagged = iWay == COPY_FLAGGED;
    uint16_t wFlags = bFlagged ? pFormat->wFlags : 0;
    uint32_t u = bNegative ? 0u - (uint32_t)lCount : (uint32_t)lCount;
    int bColon = (wFlags & FMT_COLON) != 0;
    constexpr int32_t lPlace0 = alPlaceValue[aiStdRow[iStd][iType]][0];
    constexpr uint32_t uLong = (uint32_t)(aiDigits[iType] == 8 ? 10 * lPlace0 : lPlace0);
    if (u >= uLong)
        return CopyLongTime<iStd, iType, bFlagged>(lCount, szBuf, pFormat);
    MASKTAIL tail = LayTail<iType>(DayDigits<iStd, iType>(u), bColon);
    constexpr int iMask = MASK_TAIL - aiMaskLength[iType];   /* where the mask starts in the tail */
    int iStart = (wFlags & FMT_ZEROS) ? iMask : FirstShown<iType>(tail, bColon);
    return CopyTail<iType, bFlagged>(tail, iStart, bNegative, wFlags, pFormat, szBuf);
}

/* CopyMagnitude of a negative count, out of line: counts are seldom
 * negative, and the usual way then holds no sign.  It reads the format's
 * flags, so that one serves every way. */
template <int iStd, int iType>
[[gnu::noinline]] static char *CopyNegativeTime(int32_t lCount, char *szBuf, const COPYFORMAT *pFormat)
{
    return CopyMagnitude<iStd, iType, COPY_FLAGGED, 1>(lCount, szBuf, pFormat);
}

/* The copy text of a count in a way, its sign tested first. */
template <int iStd, int iType, int iWay>
[[gnu::always_inline]] inline static char *CopyTime(int32_t lCount, char *szBuf, const COPYFORMAT *pFormat)
{
    if (lCount < 0)
        return CopyNegativeTime<iStd, iType>(lCount, szBuf, pFormat);
    return CopyMagnitude<iStd, iType, iWay, 0>(lCount, szBuf, pFormat);
}

template <int iStd, int iType>
static char *CopyDisplayTime(int32_t lCount, char *szBuf, const COPYFORMAT *pFormat)
{
    return CopyTime<iStd, iType, COPY_DISPLAY>(lCount, szBuf, pFormat);
}

template <int iStd, int iType>
static char *CopyFlaggedTime(int32_t lCount, char *szBuf, const COPYFORMAT *pFormat)
{
    return CopyTime<iStd, iType, COPY_FLAGGED>(lCount, szBuf, pFormat);
}

static constexpr COPYMASKEDTIMES MakeCopyMaskedTimes()
{
    constexpr auto apfnDisplay = TIME_TABLE(CopyDisplayTime);
    constexpr auto apfnFlagged = TIME_TABLE(CopyFlaggedTime);
    static_assert(NUM_COPY_WAYS == 2, "the table holds every way");
    COPYMASKEDTIMES times = {};
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        for (int iType = 0; iType < NUM_TIME_TYPES; iType++) {
            times.apfn[iStd][iType * NUM_COPY_WAYS + COPY_DISPLAY] = apfnDisplay[iStd][iType];
            times.apfn[iStd][iType * NUM_COPY_WAYS + COPY_FLAGGED] = apfnFlagged[iStd][iType];
        }
    return times;
}
constexpr COPYMASKEDTIMES copyMaskedTimes = MakeCopyMaskedTimes();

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
        return apfnDisplayTime[CurrentStd()][iType](pReg->lCount, szWork);
    return RenderMaskedNumber(pReg, szWork, iType);
}
