/*
 * timedigits.h - what rendering a time count tells masking, so that
 * RenderMasked lays the digits into the mask without reading the digit
 * string back.  Used by render.cpp and mask.cpp only.
 */
#ifndef KAVR_ENGINE_TIMEDIGITS_H
#define KAVR_ENGINE_TIMEDIGITS_H

#include "engine.h"

/* A time count's digit string as it was written. */
typedef struct tagTIMEDIGITS {
    int nDigits;        /* digits, the sign not counted: 1 up to 12 */
    int bNegative;      /* the string starts with '-' */
    /* the last eight digits, the last in the low byte, as MaskDigits reads
     * them; bytes beyond the digits hold '0' */
    uint64_t qwLast;
} TIMEDIGITS;

/* TimeToDigits for a time type iType (0..4), telling what it wrote. */
TIMEDIGITS PutTimeDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags);

#endif
