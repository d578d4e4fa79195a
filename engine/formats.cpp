/*
 * formats.cpp - the copy formats: the flag word of every format of every
 * type, the suffixes, the hexadecimal prefixes, the samples of the Copy
 * Formats dialog, the chosen format of each type, and FormatForCopy.
 * A masked format of a time type is written by copyMaskedTimes (mask.cpp)
 * without a digit string; the others by the digit string, as the steps
 * of the format say.
 */
#include <string.h>

#include "engine.h"

constexpr int16_t aiFormatCount[NUM_TYPES] = {
    14,                 /* TYPE_TVFRAMES */
    26,                 /* TYPE_TVDROPFRAME */
    14,                 /* TYPE_FILM */
    11,                 /* TYPE_35MM */
    11,                 /* TYPE_16MM */
    11,                 /* TYPE_HEX */
    6,                  /* TYPE_OCTAL */
    5,                  /* TYPE_DECIMAL */
};
static_assert(sizeof aiFormatCount / sizeof aiFormatCount[0] == NUM_TYPES);

/* Where each type's run starts in awFormatFlags: the sum of the counts
 * of the types before it. */
static constexpr int16_t aiFormatStart[NUM_TYPES] = {
    0,                  /* TYPE_TVFRAMES */
    14,                 /* TYPE_TVDROPFRAME */
    40,                 /* TYPE_FILM */
    54,                 /* TYPE_35MM */
    65,                 /* TYPE_16MM */
    76,                 /* TYPE_HEX */
    87,                 /* TYPE_OCTAL */
    93,                 /* TYPE_DECIMAL */
};
static_assert(sizeof aiFormatStart / sizeof aiFormatStart[0] == NUM_TYPES);

constexpr uint16_t awFormatFlags[NUM_FORMATS] = {
    /* TYPE_TVFRAMES, from index 0 */
    0x0000,     /*  0: none: the display text */
    0x0400,     /*  1: suffix 1 */
    0x0800,     /*  2: suffix 2 */
    0x0C00,     /*  3: suffix 3 */
    0x0001,     /*  4: leading zeros */
    0x0401,     /*  5: leading zeros, suffix 1 */
    0x0801,     /*  6: leading zeros, suffix 2 */
    0x0C01,     /*  7: leading zeros, suffix 3 */
    0x0008,     /*  8: padded */
    0x0408,     /*  9: padded, suffix 1 */
    0x0808,     /* 10: padded, suffix 2 */
    0x0C08,     /* 11: padded, suffix 3 */
    0x0010,     /* 12: no mask */
    0x0011,     /* 13: leading zeros, no mask */
    /* TYPE_TVDROPFRAME, from index 14 */
    0x0000,     /*  0: none: the display text */
    0x0400,     /*  1: suffix 1 */
    0x0800,     /*  2: suffix 2 */
    0x0C00,     /*  3: suffix 3 */
    0x0001,     /*  4: leading zeros */
    0x0401,     /*  5: leading zeros, suffix 1 */
    0x0801,     /*  6: leading zeros, suffix 2 */
    0x0C01,     /*  7: leading zeros, suffix 3 */
    0x0008,     /*  8: padded */
    0x0408,     /*  9: padded, suffix 1 */
    0x0808,     /* 10: padded, suffix 2 */
    0x0C08,     /* 11: padded, suffix 3 */
    0x0020,     /* 12: colons */
    0x0420,     /* 13: colons, suffix 1 */
    0x0820,     /* 14: colons, suffix 2 */
    0x0C20,     /* 15: colons, suffix 3 */
    0x0021,     /* 16: leading zeros, colons */
    0x0421,     /* 17: leading zeros, colons, suffix 1 */
    0x0821,     /* 18: leading zeros, colons, suffix 2 */
    0x0C21,     /* 19: leading zeros, colons, suffix 3 */
    0x0028,     /* 20: padded, colons */
    0x0428,     /* 21: padded, colons, suffix 1 */
    0x0828,     /* 22: padded, colons, suffix 2 */
    0x0C28,     /* 23: padded, colons, suffix 3 */
    0x0010,     /* 24: no mask */
    0x0011,     /* 25: leading zeros, no mask */
    /* TYPE_FILM, from index 40 */
    0x0000,     /*  0: none: the display text */
    0x0400,     /*  1: suffix 1 */
    0x0001,     /*  2: leading zeros */
    0x0401,     /*  3: leading zeros, suffix 1 */
    0x0020,     /*  4: colons */
    0x0420,     /*  5: colons, suffix 1 */
    0x0021,     /*  6: leading zeros, colons */
    0x0421,     /*  7: leading zeros, colons, suffix 1 */
    0x0008,     /*  8: padded */
    0x0408,     /*  9: padded, suffix 1 */
    0x0028,     /* 10: padded, colons */
    0x0428,     /* 11: padded, colons, suffix 1 */
    0x0010,     /* 12: no mask */
    0x0011,     /* 13: leading zeros, no mask */
    /* TYPE_35MM, from index 54 */
    0x0000,     /*  0: none: the display text */
    0x0400,     /*  1: suffix 1 */
    0x0800,     /*  2: suffix 2 */
    0x0001,     /*  3: leading zeros */
    0x0401,     /*  4: leading zeros, suffix 1 */
    0x0801,     /*  5: leading zeros, suffix 2 */
    0x0008,     /*  6: padded */
    0x0408,     /*  7: padded, suffix 1 */
    0x0808,     /*  8: padded, suffix 2 */
    0x0010,     /*  9: no mask */
    0x0011,     /* 10: leading zeros, no mask */
    /* TYPE_16MM, from index 65 */
    0x0000,     /*  0: none: the display text */
    0x0400,     /*  1: suffix 1 */
    0x0800,     /*  2: suffix 2 */
    0x0001,     /*  3: leading zeros */
    0x0401,     /*  4: leading zeros, suffix 1 */
    0x0801,     /*  5: leading zeros, suffix 2 */
    0x0008,     /*  6: padded */
    0x0408,     /*  7: padded, suffix 1 */
    0x0808,     /*  8: padded, suffix 2 */
    0x0010,     /*  9: no mask */
    0x0011,     /* 10: leading zeros, no mask */
    /* TYPE_HEX, from index 76 */
    0x0000,     /*  0: none: the display text */
    0x0400,     /*  1: suffix 1 */
    0x0800,     /*  2: suffix 2 */
    0x0040,     /*  3: one leading zero */
    0x0440,     /*  4: one leading zero, suffix 1 */
    0x0840,     /*  5: one leading zero, suffix 2 */
    0x2000,     /*  6: prefix 1 */
    0x4000,     /*  7: prefix 2 */
    0x2040,     /*  8: one leading zero, prefix 1 */
    0x4040,     /*  9: one leading zero, prefix 2 */
    0x0001,     /* 10: at least six digits */
    /* TYPE_OCTAL, from index 87 */
    0x0000,     /*  0: none: the display text */
    0x0400,     /*  1: suffix 1 */
    0x0800,     /*  2: suffix 2 */
    0x0001,     /*  3: leading zeros */
    0x0401,     /*  4: leading zeros, suffix 1 */
    0x0801,     /*  5: leading zeros, suffix 2 */
    /* TYPE_DECIMAL, from index 93 */
    0x0000,     /*  0: none: the display text */
    0x0001,     /*  1: leading zeros */
    0x0008,     /*  2: padded */
    0x0010,     /*  3: no mask */
    0x0011,     /*  4: leading zeros, no mask */
};
static_assert(sizeof awFormatFlags / sizeof awFormatFlags[0] == NUM_FORMATS);

constexpr const char *aszSuffix[NUM_TYPES][4] = {
    {"", " N", " NDF", " Non-Drop Frame"},   /* TYPE_TVFRAMES */
    {"", " D", " DF", " Drop Frame"},        /* TYPE_TVDROPFRAME */
    {"", " HMS", NULL, NULL},                /* TYPE_FILM */
    {"", " FF", " Feet/Frames", NULL},       /* TYPE_35MM */
    {"", " FF", " Feet/Frames", NULL},       /* TYPE_16MM */
    {"", "h", "H", NULL},                    /* TYPE_HEX: right behind the digits */
    {"", "O", "Q", NULL},                    /* TYPE_OCTAL: right behind the digits */
    {NULL, NULL, NULL, NULL},                /* TYPE_DECIMAL: no suffixes */
};
static_assert(sizeof aszSuffix / sizeof aszSuffix[0] == NUM_TYPES);

const char *const aszHexPrefix[3] = {
    "",                 /* 0: none */
    "0x",               /* 1 */
    "0X",               /* 2 */
};
static_assert(sizeof aszHexPrefix / sizeof aszHexPrefix[0] == 3);

const char *const aszSample[NUM_TYPES] = {
    "1:00:00",          /* TYPE_TVFRAMES: one minute */
    "1:00:02",          /* TYPE_TVDROPFRAME: the first label of minute 1 */
    "1:00-00",          /* TYPE_FILM: one minute of film */
    "90-00",            /* TYPE_35MM: one minute of 35mm */
    "36-00",            /* TYPE_16MM: one minute of 16mm */
    "708",              /* TYPE_HEX: 1800 */
    "3410",             /* TYPE_OCTAL: 1800 */
    "1800",             /* TYPE_DECIMAL: 1800 */
};
static_assert(sizeof aszSample / sizeof aszSample[0] == NUM_TYPES);

/* The first label of minute 1 in each standard's drop frame, "1:00:0N"
 * behind its N skipped labels (1:00:02 under NTSC, 1:00:04 under HD 60,
 * where 1:00:02 is one that is skipped and would be shown as 59;58). */
typedef struct tagDROPSAMPLES {
    char asz[NUM_STDS][8];
} DROPSAMPLES;

static constexpr DROPSAMPLES MakeDropSamples()
{
    DROPSAMPLES samples = {};
    for (int iStd = 0; iStd < NUM_STDS; iStd++) {
        const char szMinute[] = "1:00:0N";
        for (int i = 0; i < 7; i++)
            samples.asz[iStd][i] = szMinute[i];
        samples.asz[iStd][6] = (char)('0' + aStandard[iStd].nDropped);
    }
    return samples;
}
static constexpr DROPSAMPLES dropSamples = MakeDropSamples();

const char *SampleText(int iType)
{
    if (iType < 0 || iType >= NUM_TYPES)
        return "";
    if (iType == TYPE_TVDROPFRAME && StdDropsFrames())
        return dropSamples.asz[CurrentStd()];
    return aszSample[iType];
}

int16_t aiFormatSel[NUM_TYPES] = {0, 0, 0, 0, 0, 0, 0, 0};

/* A format number outside the type's list (a damaged settings file, a
 * dialog list without a selection) reads as format 0, the display text.
 * FormatForCopy calls the static one, which it can take in: a position-
 * independent library may not take in a call of an exported function. */
static uint16_t FormatFlags(int iType, int n)
{
    if (iType < 0 || iType >= NUM_TYPES || n < 0 || n >= aiFormatCount[iType])
        return 0;
    return awFormatFlags[aiFormatStart[iType] + n];
}

uint16_t GetFormatFlags(int iType, int n)
{
    return FormatFlags(iType, n);
}

/* The suffix number n of iType's list, NULL past it. */
static const char *Suffix(int iType, uint16_t wFlags)
{
    unsigned n = (wFlags >> 10) & 7u;
    return n < 4 ? aszSuffix[iType][n] : NULL;
}

/* Appends sz to the text of szBuf (ENGINE_BUF bytes), cut to fit. */
static void Append(char *szBuf, const char *sz)
{
    size_t nHave = strnlen(szBuf, ENGINE_BUF - 1);
    size_t nAdd = strnlen(sz, ENGINE_BUF - 1 - nHave);
    memcpy(szBuf + nHave, sz, nAdd);
    szBuf[nHave + nAdd] = '\0';
}

/* Turns the digit string into the one the format writes: FMT_LEADZERO's
 * one '0', the seven places of 16mm with FMT_ZEROS, and "0" for an empty
 * string, so that a clipboard text never is a bare prefix or suffix. */
static void AdjustDigits(char *szDigits, int iType, uint16_t wFlags)
{
    size_t n = strlen(szDigits);
    if ((wFlags & FMT_LEADZERO) && n < (size_t)aiDigits[iType] && szDigits[0] != '0') {
        memmove(szDigits + 1, szDigits, n + 1);
        szDigits[0] = '0';
    }
    /* Eight places of 16mm begin with the place beyond the day, 0 for any
     * count of the day; a count beyond it keeps that digit. */
    char *pFirst = szDigits + (szDigits[0] == '-');
    if (iType == TYPE_16MM && (wFlags & FMT_ZEROS) && pFirst[0] == '0')
        memmove(pFirst, pFirst + 1, strlen(pFirst));
    if (szDigits[0] == '\0')
        strcpy(szDigits, "0");
}

/* The digit string, or its masked text, with the type's suffix. */
static void AppendBody(char *szBuf, const char *szDigits, int iType, uint16_t wFlags)
{
    char szWork[ENGINE_BUF];
    int bMask = !(wFlags & FMT_NOMASK) && iType != TYPE_HEX && iType != TYPE_OCTAL;
    Append(szBuf, bMask ? MaskDigits(szDigits, szWork, iType, wFlags) : szDigits);
    const char *szSuffix = Suffix(iType, wFlags);
    if (szSuffix != NULL)
        Append(szBuf, szSuffix);
}

/* FormatForCopy by the digit string: the number types, and the formats
 * that write a time count's digits unmasked; a type outside 0..7 writes
 * "".  Returns szBuf. */
[[gnu::noinline]] static char *FormatDigits(const CALCREG *pReg, char *szBuf, int n)
{
    int iType = pReg->iType;
    szBuf[0] = '\0';
    if (iType < 0 || iType >= NUM_TYPES)
        return szBuf;
    uint16_t wFlags = FormatFlags(iType, n);
    char szDigits[ENGINE_BUF] = "";
    RenderDigits(pReg, szDigits, iType, wFlags);
    AdjustDigits(szDigits, iType, wFlags);
    unsigned uPrefix = (wFlags >> 13) & 7u;
    if (iType == TYPE_HEX && uPrefix < 3)
        Append(szBuf, aszHexPrefix[uPrefix]);
    AppendBody(szBuf, szDigits, iType, wFlags);
    return szBuf;
}

/* The rows of a time type's formats: a power of two, so that a row is
 * found by shifts, and no fewer than the formats of any time type. */
#define MAX_TIME_FORMATS 32
static constexpr bool FormatsFitTheRows()
{
    for (int iType = 0; iType < NUM_TIME_TYPES; iType++)
        if (aiFormatCount[iType] > MAX_TIME_FORMATS)
            return false;
    return true;
}
static_assert(FormatsFitTheRows(), "every time type's formats have a row");

/* The way copyMaskedTimes writes a format of flags wFlags with or
 * without a suffix; NUM_COPY_WAYS for a format without a mask. */
static constexpr int CopyWay(uint16_t wFlags, bool bSuffix)
{
    if (wFlags & FMT_NOMASK)
        return NUM_COPY_WAYS;
    return wFlags == 0 && !bSuffix ? COPY_DISPLAY : COPY_FLAGGED;
}

/* Every format of every time type as copyMaskedTimes take it, made from
 * awFormatFlags and aszSuffix when the engine is compiled, so that Copy
 * picks its format with one load and no check but the number's range.
 * The rows past a type's list hold its format 0: a number outside the
 * list reads as the display text. */
typedef struct tagCOPYFORMATS {
    COPYFORMAT aFormat[NUM_TIME_TYPES * MAX_TIME_FORMATS];     /* a row a type */
} COPYFORMATS;

static constexpr COPYFORMATS MakeCopyFormats()
{
    COPYFORMATS formats = {};
    for (int iType = 0; iType < NUM_TIME_TYPES; iType++)
        for (int n = 0; n < MAX_TIME_FORMATS; n++) {
            COPYFORMAT &format = formats.aFormat[iType * MAX_TIME_FORMATS + n];
            format.wFlags = awFormatFlags[aiFormatStart[iType] + (n < aiFormatCount[iType] ? n : 0)];
            unsigned iSuffix = (format.wFlags >> 10) & 7u;
            const char *szSuffix = iSuffix < 4 ? aszSuffix[iType][iSuffix] : NULL;
            for (int i = 0; szSuffix != NULL && szSuffix[i] != '\0'; i++) {
                if (i + 1 >= (int)sizeof format.acSuffix)
                    throw "a suffix and its NUL fit in 16 bytes";
                format.acSuffix[i] = szSuffix[i];
            }
            int iWay = CopyWay(format.wFlags, format.acSuffix[0] != '\0');
            format.iTypeWay = (uint8_t)(iWay == NUM_COPY_WAYS ? NUM_TIME_TYPES * NUM_COPY_WAYS
                                                              : iType * NUM_COPY_WAYS + iWay);
        }
    return formats;
}
static constexpr COPYFORMATS copyFormats = MakeCopyFormats();

char *FormatForCopy(const CALCREG *pReg, char *szBuf, int n)
{
    unsigned iType = (unsigned)pReg->iType;
    /* A masked time text, as good as every Copy, is made without a digit
     * string, straight from the format's row; both ways are the call
     * this one ends in. */
    if (iType < NUM_TIME_TYPES) {
        size_t iRow = (unsigned)n < MAX_TIME_FORMATS ? (unsigned)n : 0u;
        const COPYFORMAT *pFormat = &copyFormats.aFormat[(size_t)iType * MAX_TIME_FORMATS + iRow];
        unsigned iTypeWay = pFormat->iTypeWay;
        if (iTypeWay < NUM_TIME_TYPES * NUM_COPY_WAYS)
            return copyMaskedTimes.apfn[CurrentStd()][iTypeWay](pReg->lCount, szBuf, pFormat);
    }
    return FormatDigits(pReg, szBuf, n);
}
