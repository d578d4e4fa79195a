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
 * 24 fps), one row each in standards.h.  A value of iNtscPal outside
 * 0..NUM_STDS-1 counts as PAL. */
#include "standards.h"

/* Type classes, as bit sets: the number class shares a bit with both. */
#define CLASS_TV     1
#define CLASS_FILM   2
#define CLASS_NUMBER 3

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

/* ---- The rate rows and the tables of each standard, made from its row --
 *
 * Defined here, not in tables.cpp, so that rendering divides by place
 * values known when it is compiled.  A rate row holds the frames one unit
 * of each of the eight digit places is worth (alPlaceValue) and the frames
 * of a day (alWrap).  Rows 0 and 1 are NTSC's TV and drop-frame rows, so
 * that under NTSC the row of time type t is t; rows 2 to 4 are the film
 * rows every standard shares (Film (HMS) at 24 fps, 35mm feet of 16
 * frames, 16mm feet of 40); then come each further standard's TV row and,
 * where it drops frames, its drop-frame row. */

#define FILM_RATE 24        /* frames a second of the film types */
#define FILM_DAY_HOURS 24   /* the film day: 2073600 frames */

inline constexpr int CountRateRows()
{
    int n = 5;
    for (int iStd = 1; iStd < NUM_STDS; iStd++)
        n += aStandard[iStd].nDropped > 0 ? 2 : 1;
    return n;
}
inline constexpr int NUM_ROWS = CountRateRows();

typedef struct tagRATEROWS {
    int32_t alPlace[NUM_ROWS][8];
    int32_t alWrap[NUM_ROWS];
    /* the rate row of each time type under each standard, one row a
     * standard, so that RateRow finds a row with one load */
    int16_t aiStdRow[NUM_STDS][NUM_TIME_TYPES];
    /* 1 where a standard offers TV Drop Frame (and drops labels) */
    int16_t abDropFrame[NUM_STDS];
    /* the rate label of each display type under each standard */
    const char *aszRate[NUM_STDS][NUM_TYPES];
    /* CheckTime's limits of the four fields of each time type under each
     * standard (hours, minutes, seconds, frames; feet and frames) */
    int32_t alFieldMax[NUM_STDS][NUM_TIME_TYPES][4];
} RATEROWS;

/* An hours-minutes-seconds-frames row at iRate frames a second, of which
 * a minute but each tenth skips nDropped frame labels. */
inline constexpr void SetTimeRow(RATEROWS &rows, int iRow, int iRate, int nDropped, int iDayHours)
{
    int32_t lMinute = 60 * iRate - nDropped;
    int32_t lTenMinutes = 10 * lMinute + nDropped;
    int32_t lHour = 6 * lTenMinutes;
    int32_t alPlace[8] = {10 * lHour, lHour, lTenMinutes, lMinute, 10 * iRate, iRate, 10, 1};
    for (int i = 0; i < 8; i++)
        rows.alPlace[iRow][i] = alPlace[i];
    rows.alWrap[iRow] = iDayHours * lHour;
}

/* A feet-and-frames row of nPerFoot frames a foot over the film day. */
inline constexpr void SetFeetRow(RATEROWS &rows, int iRow, int nPerFoot)
{
    int32_t lPlace = 100000 * nPerFoot;
    for (int i = 0; i < 6; i++, lPlace /= 10)
        rows.alPlace[iRow][i] = lPlace;
    rows.alPlace[iRow][6] = 10;
    rows.alPlace[iRow][7] = 1;
    rows.alWrap[iRow] = FILM_DAY_HOURS * 3600 * FILM_RATE;
}

inline constexpr RATEROWS MakeRateRows()
{
    RATEROWS rows = {};
    const char *const aszFixedRate[NUM_TYPES] = {"", "", "24 fps", "24 fps", "24 fps", "Base 16", "Base 8", "Base 10"};
    SetTimeRow(rows, 2, FILM_RATE, 0, FILM_DAY_HOURS);
    SetFeetRow(rows, 3, 16);
    SetFeetRow(rows, 4, 40);
    int iNext = 5;
    for (int iStd = 0; iStd < NUM_STDS; iStd++) {
        const STANDARDDEF &std = aStandard[iStd];
        int iTvRow = iStd == STD_NTSC ? 0 : iNext++;
        int iDropRow = std.nDropped == 0 ? iTvRow : iStd == STD_NTSC ? 1 : iNext++;
        SetTimeRow(rows, iTvRow, std.iTvRate, 0, std.iDayHours);
        if (iDropRow != iTvRow)
            SetTimeRow(rows, iDropRow, std.iTvRate, std.nDropped, std.iDayHours);
        int16_t aiRow[NUM_TIME_TYPES] = {(int16_t)iTvRow, (int16_t)iDropRow, 2, 3, 4};
        for (int t = 0; t < NUM_TIME_TYPES; t++) {
            rows.aiStdRow[iStd][t] = aiRow[t];
            const int32_t *alPlace = rows.alPlace[aiRow[t]];
            int32_t lFrames = alPlace[5];           /* frames a second, or a foot */
            int32_t alHms[4] = {(t <= TYPE_TVDROPFRAME ? std.iDayHours : FILM_DAY_HOURS) - 1, 59, 59, lFrames - 1};
            int32_t alFeet[4] = {0, 0, rows.alWrap[aiRow[t]] / lFrames - 1, lFrames - 1};
            for (int i = 0; i < 4; i++)
                rows.alFieldMax[iStd][t][i] = t <= TYPE_FILM ? alHms[i] : alFeet[i];
        }
        rows.abDropFrame[iStd] = std.nDropped > 0;
        for (int t = 0; t < NUM_TYPES; t++)
            rows.aszRate[iStd][t] = t == TYPE_TVFRAMES ? std.szRateTv : t == TYPE_TVDROPFRAME ? std.szRateDrop : aszFixedRate[t];
    }
    return rows;
}
inline constexpr RATEROWS rateRows = MakeRateRows();

inline constexpr const int32_t (&alPlaceValue)[NUM_ROWS][8] = rateRows.alPlace;
inline constexpr const int32_t (&alWrap)[NUM_ROWS] = rateRows.alWrap;
inline constexpr const int16_t (&aiStdRow)[NUM_STDS][NUM_TIME_TYPES] = rateRows.aiStdRow;
inline constexpr const int16_t (&abDropFrame)[NUM_STDS] = rateRows.abDropFrame;
inline constexpr const char *const (&aszRateNtsc)[NUM_TYPES] = rateRows.aszRate[STD_NTSC];
inline constexpr const char *const (&aszRatePal)[NUM_TYPES] = rateRows.aszRate[STD_PAL];

static_assert(aStandard[STD_NTSC].nDropped > 0, "rows 0 and 1 are NTSC's TV and drop-frame rows");

inline constexpr bool StandardsInOrder()
{
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        if (aStandard[iStd].iStd != iStd || aStandard[iStd].iFilmRate != FILM_RATE)
            return false;
    return true;
}
static_assert(StandardsInOrder(), "a standard's row is its STD_ value; the film rows are shared, at 24 fps");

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
    return rateRows.aszRate[CurrentStd()][iType];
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

/* How copyMaskedTimes writes a masked copy format of a time type: the
 * display text itself (format 0, what a plain Copy writes), by code that
 * holds no test of a flag; or any other, whose flags are read when it
 * runs. */
#define COPY_DISPLAY   0
#define COPY_FLAGGED   1
#define NUM_COPY_WAYS  2

/* A copy format of a time type as FormatForCopy writes its masked text:
 * the flag word, the suffix with NULs behind it to 16 bytes, so that the
 * suffix and the text's end go behind the text in one move, and the way
 * it is written, as iType * NUM_COPY_WAYS + COPY_ way (NUM_TIME_TYPES *
 * NUM_COPY_WAYS for a format without a mask), so that FormatForCopy finds
 * its code with one index. */
typedef struct alignas(32) tagCOPYFORMAT {   /* a row is found by a shift */
    char acSuffix[16];
    uint16_t wFlags;
    uint8_t iTypeWay;
} COPYFORMAT;

/* The text masked copy format *pFormat writes for count lCount, suffix
 * included, at the start of szBuf (ENGINE_BUF bytes): the text
 * RenderDigits, the 16mm rule of FormatForCopy and MaskDigits give, in
 * one call.  Returns szBuf, so that FormatForCopy's call is its last.
 * One for each standard, time type and way, compiled for it:
 * FormatForCopy calls through copyMaskedTimes.apfn[CurrentStd()]
 * [pFormat->iTypeWay]. */
typedef char *(*PFNCOPYMASKEDTIME)(int32_t lCount, char *szBuf, const COPYFORMAT *pFormat);
typedef struct tagCOPYMASKEDTIMES {
    PFNCOPYMASKEDTIME apfn[NUM_STDS][NUM_TIME_TYPES * NUM_COPY_WAYS];
} COPYMASKEDTIMES;
extern const COPYMASKEDTIMES copyMaskedTimes;

/* ---- Parsing, wrapping and rate conversion --------------------------- */

/* Sets pReg->lCount from szText (at most 39 characters are looked at) for
 * display type iType; any other type writes nothing. */
void ParseDigits(const char *szText, CALCREG *pReg, int iType);
void ParseTime(const char *szText, CALCREG *pReg, int iType);
void ParseNumber(const char *szText, CALCREG *pReg, int iType);

/* Brings the count of a time type into one day, by pReg->iType. */
void WrapValue(CALCREG *pReg);

/* Set iType to iNewType and convert the count between the TV rate of the
 * standard's row (iTvRate) and the film rate (iFilmRate, 24).  They do not
 * wrap. */
void TvToFilm(CALCREG *pReg, int iNewType);
void FilmToTv(CALCREG *pReg, int iNewType);

/* ---- Time validation ---------------------------------------------------- */

extern int16_t bTimeError;               /* time-error checking on (1) or off (0) */
extern const int16_t aiFieldWidth[NUM_TIME_TYPES][4];
inline constexpr const int32_t (&alFieldMax)[NUM_STDS][NUM_TIME_TYPES][4] = rateRows.alFieldMax;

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
