/*
 * reference_render.h - a plain second renderer to hold the engine's fast
 * one against: each place divided in turn, the mask walked character by
 * character, the drop-frame fix-up done on the string.  Slow and obvious
 * on purpose; it shares no code and no derived table with engine/, only
 * the primary tables (place values, masks) and the current standard.
 * The TV types of the HD standards do not use the place values either:
 * their labels are counted by the clock from 50 or 60 frames a second
 * and, for HD 60's drop frame, the frame numbers each minute leaves out.
 *
 * It writes what the engine shows for every count, the counts a day holds
 * and the others alike: a negative time or decimal count is a '-' and its
 * magnitude, a first place of ten or more is written as a decimal number,
 * hexadecimal and octal show every digit of the 32 bits, and the mask goes
 * on leftwards for digits it has no place for.
 */
#ifndef KAVR_TESTS_ENGINE_REFERENCE_RENDER_H
#define KAVR_TESTS_ENGINE_REFERENCE_RENDER_H

#include <stdint.h>

#include "engine.h"

/* The digit string of lCount for iType under the current standard into
 * szDigits (ENGINE_BUF bytes); only FMT_ZEROS of wFlags is read. */
void ReferenceDigits(int32_t lCount, int iType, uint16_t wFlags, char *szDigits);

/* The display text of szDigits for iType into szText (ENGINE_BUF bytes);
 * only FMT_PAD and FMT_COLON of wFlags are read. */
void ReferenceMask(const char *szDigits, int iType, uint16_t wFlags, char *szText);

#endif
