/*
 * tables.cpp - the display types' tables, the current standard iNtscPal,
 * and the checks of the tables made from the standards' rows (engine.h).
 */
#include "derived_tables.h"
#include "engine.h"

int16_t iNtscPal = STD_NTSC;

const char *const aszTypeLabel[NUM_TYPES] = {
    "TV Frames:",       /* TYPE_TVFRAMES */
    "TV Drop Frame:",   /* TYPE_TVDROPFRAME */
    "Film (HMS):",      /* TYPE_FILM */
    "35mm Film:",       /* TYPE_35MM */
    "16mm Film:",       /* TYPE_16MM */
    "Hexadecimal:",     /* TYPE_HEX */
    "Octal:",           /* TYPE_OCTAL */
    "Decimal:",         /* TYPE_DECIMAL */
};
static_assert(sizeof aszTypeLabel / sizeof aszTypeLabel[0] == NUM_TYPES);

const int16_t aiTypeClass[NUM_TYPES] = {
    CLASS_TV,           /* TYPE_TVFRAMES */
    CLASS_TV,           /* TYPE_TVDROPFRAME */
    CLASS_FILM,         /* TYPE_FILM */
    CLASS_FILM,         /* TYPE_35MM */
    CLASS_FILM,         /* TYPE_16MM */
    CLASS_NUMBER,       /* TYPE_HEX */
    CLASS_NUMBER,       /* TYPE_OCTAL */
    CLASS_NUMBER,       /* TYPE_DECIMAL */
};
static_assert(sizeof aiTypeClass / sizeof aiTypeClass[0] == NUM_TYPES);

const int16_t aiTypeCommand[NUM_TYPES] = {
    1050,               /* TYPE_TVFRAMES */
    1100,               /* TYPE_TVDROPFRAME */
    1150,               /* TYPE_FILM */
    1200,               /* TYPE_35MM */
    1250,               /* TYPE_16MM; 1300 is skipped for the menu separator */
    1350,               /* TYPE_HEX */
    1400,               /* TYPE_OCTAL */
    1450,               /* TYPE_DECIMAL */
};
static_assert(sizeof aiTypeCommand / sizeof aiTypeCommand[0] == NUM_TYPES);

static constexpr bool StdRowsAgree()
{
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        for (int t = 0; t < NUM_TIME_TYPES; t++)
            if ((iStd == STD_NTSC || t >= TYPE_FILM) && aiStdRow[iStd][t] != t)
                return false;
    return true;
}
static_assert(StdRowsAgree(), "NTSC's rows are the types; the film types keep their rows");

/* ---- Tables derived from the above when the engine is compiled ---- */

static constexpr int ConstLength(const char *sz)
{
    int n = 0;
    while (sz[n] != '\0')
        n++;
    return n;
}

static constexpr bool MaskLengthsMatch()
{
    for (int t = 0; t < NUM_TYPES; t++)
        if (ConstLength(aszMask[t]) != aiMaskLength[t] || aiMaskLength[t] + 1 >= MASK_TAIL)
            return false;
    return true;
}
static_assert(MaskLengthsMatch(),
              "aiMaskLength holds each mask's length; a masked text and its sign leave the tail's first character free");

static constexpr bool DigitsFillMasks()
{
    for (int t = 0; t < NUM_TYPES; t++)
        if (ConstCount(aszMask[t], '#') != aiDigits[t] || aiDigits[t] > 8)
            return false;
    return true;
}
static_assert(DigitsFillMasks(), "aiDigits counts each mask's places, at most eight");

/* The place values render.cpp relies on: place 0 is worth ten of place 1,
 * the last two places are worth 10 and 1, every other place is at least 2
 * and each pair of places but the first holds less than 100 of its second
 * place, so that the digits of such a pair come from one table entry. */
static constexpr bool PlacesSuitRendering()
{
    for (int iRow = 0; iRow < NUM_ROWS; iRow++) {
        const int32_t *alPlace = alPlaceValue[iRow];
        if (alPlace[0] != 10 * alPlace[1] || alPlace[6] != 10 || alPlace[7] != 1)
            return false;
        for (int iPlace = 0; iPlace < 7; iPlace++)
            if (alPlace[iPlace] < 2 || (iPlace % 2 == 1 && alPlace[iPlace] > 100 * alPlace[iPlace + 2]))
                return false;
    }
    return true;
}
static_assert(PlacesSuitRendering(), "alPlaceValue has the shape rendering relies on");

/* What the one-word fix-up needs: a power of two of dropped frames, so
 * that one mask on the frames byte finds them; the last frame numbers of
 * a second sharing their tens, so that one addition makes them; ten
 * minutes of ten such minutes and the dropped frames, so that the tenth
 * minute's units reach 10 only at a skipped label; place 4 the tens of
 * seconds. */
static constexpr bool DropFrameRowsSuitFixUp()
{
    for (int iStd = 0; iStd < NUM_STDS; iStd++) {
        const int32_t *alPlace = alPlaceValue[DropRow(iStd)];
        int n = DroppedFrames(DropRow(iStd));
        int iLast = alPlace[5] - n;
        if (n < 1 || n > 8 || (n & (n - 1)) != 0 || iLast % 10 + n > 10 ||
            alPlace[2] != 10 * alPlace[3] + n || alPlace[4] != 10 * alPlace[5])
            return false;
    }
    return true;
}
static_assert(DropFrameRowsSuitFixUp(), "the drop-frame rows have the shape the fix-up relies on");

static constexpr DIGITPAIRS MakeDigitPairs()
{
    DIGITPAIRS pairs = {};
    for (int n = 0; n < 100; n++)
        pairs.awPair[n] = (uint16_t)(('0' + n / 10) | ('0' + n % 10) << 8);
    return pairs;
}
constexpr DIGITPAIRS digitPairs = MakeDigitPairs();

