/*
 * engine.h - the KAVR time code engine.
 *
 * Display types and their tables, rendering a count to digits and display
 * text, parsing text back into a count, wrapping time counts into one day,
 * converting between the TV rate and 24 fps, time validation and the copy
 * formats.  No window code: the only way out to the screen is AskYesNo of
 * the screen interface (calc/view/calcview.h), used by CheckTime.
 *
 * Conventions: procedural code, global state, constant tables indexed by
 * display type or rate row, Hungarian names.  Counts are signed 32-bit
 * two's complement values; all arithmetic on them is done in uint32_t so
 * that overflow wraps and never is undefined.  Every digit string and
 * display text lives in a caller's buffer of ENGINE_BUF (40) bytes.
 */
#ifndef KAVR_ENGINE_H
#define KAVR_ENGINE_H

#include <stdint.h>

/* Size of every digit, text and work buffer the engine writes into. */
#define ENGINE_BUF 40

/* Display types (16-bit ints 0..7). */
#define TYPE_TVFRAMES    0
#define TYPE_TVDROPFRAME 1
#define TYPE_FILM        2
#define TYPE_35MM        3
#define TYPE_16MM        4
#define TYPE_HEX         5
#define TYPE_OCTAL       6
#define TYPE_DECIMAL     7
#define NUM_TYPES        8
#define NUM_TIME_TYPES   5

/* Video standards: the rate of the TV types (the film types always count
 * 24 fps).  A value of iNtscPal outside 0..NUM_STDS-1 counts as PAL. */
#define STD_NTSC 0          /* 30 fps, drop frame at 29.97 */
#define STD_PAL  1          /* 25 fps */
#define STD_HD50 2          /* 50 fps */
#define STD_HD60 3          /* 60 fps, drop frame at 59.94 */
#define NUM_STDS 4

/* Type classes, as bit sets: the number class shares a bit with both. */
#define CLASS_TV     1
#define CLASS_FILM   2
#define CLASS_NUMBER 3

/* Rate rows of alPlaceValue and alWrap. */
#define NUM_ROWS 9

/* FixDropFrame modes; any value other than DF_CHECK acts as DF_FIX. */
#define DF_FIX   0
#define DF_CHECK 1

/* Copy-format flag word bits. */
#define FMT_ZEROS    0x0001
#define FMT_PAD      0x0008
#define FMT_NOMASK   0x0010
#define FMT_COLON    0x0020
#define FMT_LEADZERO 0x0040
#define FMT_SUFFIX   0x1C00
#define FMT_PREFIX   0xE000
#define NUM_FORMATS  98

/* One register: a count and the display type it was entered or shown in. */
typedef struct tagCALCREG {
    int32_t lCount;
    int16_t iType;
} CALCREG;

/* ---- Display types, standards and tables ---------------------------- */

extern int16_t iNtscPal;                 /* current standard, STD_NTSC at start */

extern const char *const aszTypeLabel[NUM_TYPES];
extern const char *const aszRateNtsc[NUM_TYPES];
extern const char *const aszRatePal[NUM_TYPES];
extern const char *const aszRateHd50[NUM_TYPES];
extern const char *const aszRateHd60[NUM_TYPES];
/* The masks are defined here, not in tables.cpp, so that mask.cpp lays a
 * time type's text from places known when it is compiled. */
inline constexpr const char *aszMask[NUM_TYPES] = {
    "##:##:##:##",      /* TYPE_TVFRAMES: hours, minutes, seconds, frames */
    "##:##:##;##",      /* TYPE_TVDROPFRAME: ';' before drop-frame frames */
    "##:##:##-##",      /* TYPE_FILM: '-' before film frames */
    "###,###-##",       /* TYPE_35MM: feet in groups of three, frames */
    "##,###-##",        /* TYPE_16MM: feet in groups of three, frames */
    "######",           /* TYPE_HEX */
    "########",         /* TYPE_OCTAL */
    "#,###,###",        /* TYPE_DECIMAL */
};
static_assert(sizeof aszMask / sizeof aszMask[0] == NUM_TYPES);

inline constexpr int16_t aiDigits[NUM_TYPES] = {
    8,                  /* TYPE_TVFRAMES */
    8,                  /* TYPE_TVDROPFRAME */
    8,                  /* TYPE_FILM */
    8,                  /* TYPE_35MM */
    7,                  /* TYPE_16MM: place 0 lies beyond the day */
    6,                  /* TYPE_HEX */
    8,                  /* TYPE_OCTAL */
    7,                  /* TYPE_DECIMAL */
};
static_assert(sizeof aiDigits / sizeof aiDigits[0] == NUM_TYPES);

/* characters of each aszMask */
inline constexpr int16_t aiMaskLength[NUM_TYPES] = {
    11,                 /* TYPE_TVFRAMES: ##:##:##:## */
    11,                 /* TYPE_TVDROPFRAME: ##:##:##;## */
    11,                 /* TYPE_FILM: ##:##:##-## */
    10,                 /* TYPE_35MM: ###,###-## */
    9,                  /* TYPE_16MM: ##,###-## */
    6,                  /* TYPE_HEX: ###### */
    8,                  /* TYPE_OCTAL: ######## */
    9,                  /* TYPE_DECIMAL: #,###,### */
};
static_assert(sizeof aiMaskLength / sizeof aiMaskLength[0] == NUM_TYPES);

extern const int16_t aiTypeClass[NUM_TYPES];
extern const int16_t aiTypeCommand[NUM_TYPES];
extern const int32_t alWrap[NUM_ROWS];

/* Per standard: the rate labels, the TV rate in frames a second and the
 * name the program's texts give it. */
extern const char *const *const apszRate[NUM_STDS];
extern const int16_t aiTvRate[NUM_STDS];
extern const char *const aszStdName[NUM_STDS];

/* The place values of each rate row, the rate rows of the time types
 * under each standard (NTSC's row of type t is t) and whether a standard
 * offers TV Drop Frame (and drops labels) are defined here, not in
 * tables.cpp, so that rendering divides by place values known when it is
 * compiled. */
inline constexpr int32_t alPlaceValue[NUM_ROWS][8] = {
    {1080000, 108000, 18000, 1800, 300, 30, 10, 1},  /* 0: NTSC TV, 30 fps */
    {1078920, 107892, 17982, 1798, 300, 30, 10, 1},  /* 1: NTSC drop frame, 29.97 fps */
    {864000, 86400, 14400, 1440, 240, 24, 10, 1},    /* 2: film, 24 fps */
    {1600000, 160000, 16000, 1600, 160, 16, 10, 1},  /* 3: 35mm, 16 frames a foot */
    {4000000, 400000, 40000, 4000, 400, 40, 10, 1},  /* 4: 16mm, 40 frames a foot */
    {900000, 90000, 15000, 1500, 250, 25, 10, 1},    /* 5: PAL TV, 25 fps */
    {1800000, 180000, 30000, 3000, 500, 50, 10, 1},  /* 6: HD 50 TV, 50 fps */
    {2160000, 216000, 36000, 3600, 600, 60, 10, 1},  /* 7: HD 60 TV, 60 fps */
    {2157840, 215784, 35964, 3596, 600, 60, 10, 1},  /* 8: HD 60 drop frame, 59.94 fps */
};
static_assert(sizeof alPlaceValue / sizeof alPlaceValue[0] == NUM_ROWS);

/* The rate row of each time type under PAL. */
inline constexpr int16_t aiPalRow[NUM_TIME_TYPES] = {
    5,                  /* TYPE_TVFRAMES: PAL TV row */
    5,                  /* TYPE_TVDROPFRAME: PAL TV row too */
    2,                  /* TYPE_FILM keeps its row */
    3,                  /* TYPE_35MM keeps its row */
    4,                  /* TYPE_16MM keeps its row */
};
static_assert(sizeof aiPalRow / sizeof aiPalRow[0] == NUM_TIME_TYPES);

/* The rate row of each time type under each standard, one row a
 * standard, so that RateRow finds a row with one load. */
inline constexpr int16_t aiStdRow[NUM_STDS][NUM_TIME_TYPES] = {
    {0, 1, 2, 3, 4},    /* STD_NTSC: the row of a time type is the type itself */
    {aiPalRow[0], aiPalRow[1], aiPalRow[2], aiPalRow[3], aiPalRow[4]},  /* STD_PAL */
    {6, 6, 2, 3, 4},    /* STD_HD50: both TV types on the HD 50 TV row, as under PAL */
    {7, 8, 2, 3, 4},    /* STD_HD60: the HD 60 TV and drop-frame rows */
};
static_assert(sizeof aiStdRow / sizeof aiStdRow[0] == NUM_STDS);

inline constexpr int16_t abDropFrame[NUM_STDS] = {
    1,                  /* STD_NTSC: 29.97 fps */
    0,                  /* STD_PAL */
    0,                  /* STD_HD50 */
    1,                  /* STD_HD60: 59.94 fps */
};
static_assert(sizeof abDropFrame / sizeof abDropFrame[0] == NUM_STDS);

/* The current standard as an index of the per-standard tables: any value
 * of iNtscPal outside them counts as PAL, as it always has. */
inline int CurrentStd(void)
{
    return iNtscPal >= 0 && iNtscPal < NUM_STDS ? iNtscPal : STD_PAL;
}

/* 1 when TV Drop Frame is offered under the current standard (NTSC, HD
 * 60); under the others it is shown like TV Frames and drops nothing. */
inline int StdDropsFrames(void)
{
    return abDropFrame[CurrentStd()];
}

/* The rate label of iType (0..7) under the current standard. */
inline const char *RateLabel(int iType)
{
    return apszRate[CurrentStd()][iType];
}

/* The rate row of time type iType (0..4) under the current standard; -1
 * for any other type.  Defined here so that rendering, which asks it for
 * every count, needs no call. */
inline int RateRow(int iType)
{
    if (iType < 0 || iType >= NUM_TIME_TYPES)
        return -1;
    return aiStdRow[CurrentStd()][iType];
}

/* 1 when the first non-blank character of szText is '-': a negative time
 * or decimal text, as the display shows such counts. */
int IsNegativeText(const char *szText);

/* ---- Rendering counts to digits and display text -------------------- */

/* Digit string of pReg->lCount for display type iType into szDigits
 * (ENGINE_BUF bytes).  A type outside 0..7 leaves the buffer unchanged. */
void RenderDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags);
void TimeToDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags);
void OctalToDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags);

/* 1 when the last five digits of sz are not a label that drop frame
 * skips; 0 when they are (and, in DF_FIX mode, sz has been rewritten).
 * The labels are those of the current standard's drop frame: frames 00
 * to 03 under HD 60, 00 and 01 under any other (NTSC's rule, which the
 * callers apply only where drop frame is offered). */
int FixDropFrame(char *sz, int iMode);

/* Lays szDigits into the mask of iType inside szWork (ENGINE_BUF bytes,
 * not szDigits) and returns a pointer to the display text within szWork. */
char *MaskDigits(const char *szDigits, char *szWork, int iType, uint16_t wFlags);

/* The display text of pReg->lCount in display type iType, unpadded and
 * without copy-format flags, into szWork (ENGINE_BUF bytes): the text
 * RenderDigits then MaskDigits give, in one call that does not read the
 * digit string back.  Returns a pointer to the text within szWork. */
char *RenderMasked(const CALCREG *pReg, char *szWork, int iType);

/* ---- Parsing, wrapping and rate conversion --------------------------- */

/* Sets pReg->lCount from szText (at most 39 characters are looked at) for
 * display type iType; any other type writes nothing. */
void ParseDigits(const char *szText, CALCREG *pReg, int iType);
void ParseTime(const char *szText, CALCREG *pReg, int iType);
void ParseNumber(const char *szText, CALCREG *pReg, int iType);

/* Brings the count of a time type into one day, by pReg->iType. */
void WrapValue(CALCREG *pReg);

/* Set iType to iNewType and convert the count between the TV rate (30 NTSC,
 * 25 PAL, 50 HD 50, 60 HD 60: aiTvRate) and 24 fps.  They do not wrap. */
void TvToFilm(CALCREG *pReg, int iNewType);
void FilmToTv(CALCREG *pReg, int iNewType);

/* ---- Time validation ---------------------------------------------------- */

extern int16_t bTimeError;               /* time-error checking on (1) or off (0) */
extern const int16_t aiFieldWidth[NUM_TIME_TYPES][4];
extern const int32_t alFieldMax[NUM_STDS][NUM_TIME_TYPES][4];

#define SZ_INVALID_TIME "Invalid time.  Ok to use?"
#define SZ_INVALID_DROP "Invalid Drop Frame Time. Ok to use?"

/* 1 when szText may be used as a value of iType (it passed, checking is
 * off, or the user answered Yes through AskYesNo); 0 when refused. */
int CheckTime(const char *szText, int iType);

/* ---- Copy formats ------------------------------------------------------ */

extern const int16_t aiFormatCount[NUM_TYPES];
extern const uint16_t awFormatFlags[NUM_FORMATS];
extern const char *const aszSuffix[NUM_TYPES][4];   /* NULL past a type's list */
extern const char *const aszHexPrefix[3];
extern const char *const aszSample[NUM_TYPES];
extern int16_t aiFormatSel[NUM_TYPES];   /* chosen format of each type, 0 at start */

/* The sample the Copy Formats dialog shows iType's formats on under the
 * current standard: aszSample[iType], but for TV Drop Frame under HD 60
 * the first label of minute 1 there, 1:00:04.  "" for a type outside 0..7. */
const char *SampleText(int iType);

/* Flag word n of iType's run; 0 for a type outside 0..7. */
uint16_t GetFormatFlags(int iType, int n);

/* Text of pReg's count in format n of pReg->iType into szBuf (ENGINE_BUF
 * bytes); returns szBuf. */
char *FormatForCopy(const CALCREG *pReg, char *szBuf, int n);

#endif
