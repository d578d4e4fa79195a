/*
 * standards.h - the video standards, one row each: everything the program
 * knows of a standard stands in its row, and every table, menu item,
 * word, label and limit that depends on the standard is made from these
 * rows (the engine's rate rows and limits in engine.h, the Option menu
 * in res/resources.cpp, the commands and settings range in shell/, the
 * question in calc/, both tools' words and --help through
 * cli/vocabulary.h, kavrc's full-screen keys in its screen_keys.cpp, and
 * the help file's list, made by res/help_text.cpp).
 *
 * A standard's value (STD_...) is its index here; the settings file keeps
 * it as iNtscPal.  Adding a standard is adding a row (and its STD_ name).
 */
#ifndef KAVR_ENGINE_STANDARDS_H
#define KAVR_ENGINE_STANDARDS_H

#include <stdint.h>

typedef struct tagSTANDARDDEF {
    int16_t iStd;               /* its STD_ value, the index of its row; iNtscPal in the settings */
    const char *szName;         /* in the question "Changing from NTSC to PAL will clear KAVR, Ok?" */
    const char *szMenu;         /* the Option menu's caption */
    uint16_t idMenu;            /* the Option menu's command */
    const char *szWord;         /* the word kavrc and kavr-tc take */
    char cKey;                  /* kavrc's full-screen key */
    int16_t iTvRate;            /* frames a second of its TV time code (TV Frames) */
    /* frame labels TV Drop Frame skips at the start of every minute but
     * each tenth; 0 when the standard offers no TV Drop Frame (the type is
     * then ignored by the menu and shown like TV Frames with its ';') */
    int16_t nDropped;
    int16_t iFilmRate;          /* frames a second the film types count: film = TV x iFilmRate / iTvRate */
    int16_t iDayHours;          /* hours of the day its TV counts wrap into */
    const char *szRateTv;       /* rate label of TV Frames */
    const char *szRateDrop;     /* rate label of TV Drop Frame (kept where it is not offered) */
    const char *szNote;         /* what the help file's list adds to its rates, or "" */
} STANDARDDEF;

#define STD_NTSC 0
#define STD_PAL  1
#define STD_HD50 2
#define STD_HD60 3
#define STD_HD24 4

inline constexpr STANDARDDEF aStandard[] = {
    {.iStd = STD_NTSC, .szName = "NTSC", .szMenu = "&NTSC (30/29.97 fps)", .idMenu = 3350,
     .szWord = "ntsc", .cKey = 'n', .iTvRate = 30, .nDropped = 2, .iFilmRate = 24, .iDayHours = 24,
     .szRateTv = "30 fps", .szRateDrop = "29.97 fps", .szNote = ""},
    {.iStd = STD_PAL, .szName = "PAL", .szMenu = "&PAL (25 fps)", .idMenu = 3400,
     .szWord = "pal", .cKey = 'p', .iTvRate = 25, .nDropped = 0, .iFilmRate = 24, .iDayHours = 24,
     .szRateTv = "25 fps", .szRateDrop = "29.97 fps", .szNote = ""},
    {.iStd = STD_HD50, .szName = "HD 50", .szMenu = "&HD 50 (50 fps)", .idMenu = 3450,
     .szWord = "hd50", .cKey = 'h', .iTvRate = 50, .nDropped = 0, .iFilmRate = 24, .iDayHours = 24,
     .szRateTv = "50 fps", .szRateDrop = "59.94 fps", .szNote = ""},
    {.iStd = STD_HD60, .szName = "HD 60", .szMenu = "H&D 60 (60/59.94 fps)", .idMenu = 3500,
     .szWord = "hd60", .cKey = 'j', .iTvRate = 60, .nDropped = 4, .iFilmRate = 24, .iDayHours = 24,
     .szRateTv = "60 fps", .szRateDrop = "59.94 fps", .szNote = ""},
    /* 23.976 material is labelled with the same non-drop time code; TV
     * Drop Frame, never offered here, would show TV Frames' labels, and
     * so keeps their rate label. */
    {.iStd = STD_HD24, .szName = "HD 24", .szMenu = "HD &24 (24/23.976 fps)", .idMenu = 3550,
     .szWord = "hd24", .cKey = 'k', .iTvRate = 24, .nDropped = 0, .iFilmRate = 24, .iDayHours = 24,
     .szRateTv = "24 fps", .szRateDrop = "24 fps", .szNote = "23.976 fps material takes the same labels"},
};

#define NUM_STDS ((int)(sizeof aStandard / sizeof aStandard[0]))

#endif
