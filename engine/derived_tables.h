/*
 * derived_tables.h - tables the engine derives from its constant tables
 * when it is compiled, so that rendering needs no division instruction
 * and no search of a mask.  Defined in tables.cpp beside what they are
 * made from; used by render.cpp and mask.cpp only.
 */
#ifndef KAVR_ENGINE_DERIVED_TABLES_H
#define KAVR_ENGINE_DERIVED_TABLES_H

#include "engine.h"

/* Dividing by the place values of alPlaceValue. */
typedef struct tagPLACEDIVISION {
    /* For place value d, M = floor((2^64 - 1) / d) + 1: u / d is then the
     * high 64 bits of M * u, exact for every 32-bit u and every d from 2
     * up (the direct-remainder method of Lemire, Kaser and Kurz).  A place
     * worth 1 has 0 here and needs no division. */
    uint64_t aqwRecip[NUM_ROWS][8];
    /* 1 where place 2k is worth ten of place 2k + 1, so that one division
     * yields both digits: every pair but the drop-frame minutes. */
    int16_t abTens[NUM_ROWS][4];
} PLACEDIVISION;
extern const PLACEDIVISION placeDivision;

/* Each type's mask, laid out for MaskDigits. */
#define MASK_TAIL 16
typedef struct tagMASKLAYOUT {
    /* the mask right-aligned in MASK_TAIL characters, plain and with
     * FMT_COLON's ':' for ';' and '-'; what is left of it is never text */
    char acTail[NUM_TYPES][2][MASK_TAIL];
    /* how far before the text's end the k-th '#' from the right lies */
    int8_t aaiBack[NUM_TYPES][8];
    /* the length of the text of n digits, n up to the mask's places */
    int8_t aaiLength[NUM_TYPES][9];
} MASKLAYOUT;
extern const MASKLAYOUT maskLayout;

#endif
