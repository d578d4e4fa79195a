/*
 * resources.h - the desktop program's resources: the menu and accelerator
 * table "KAVR", the dialogs ABOUT, KAVFRMT and ERRPT, the string table,
 * the icon "KAVR" and the bitmap "KAVOL", in one directory handed to the
 * platform layer when the program starts.
 */
#ifndef KAVR_RESOURCES_H
#define KAVR_RESOURCES_H

#include "ids.h"
#include "resource.h"

extern const RESOURCEDIR resKavr;

/* The pictures (icon.cpp). */
extern const IMAGEDEF aIconDef[1];
extern const IMAGEDEF aBitmapDef[1];

#endif
