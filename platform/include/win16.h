/*
 * win16.h - the Win16-style API of KAVR's platform layer, the one header a
 * program includes.
 *
 * The desktop program is written as a Windows 3.1 program: window classes
 * and procedures, messages, controls, menus, dialogs, GDI and KERNEL calls.
 * The layer declares the subset it uses, with Windows' meaning, one public
 * header for each of its parts:
 *   kernel.h  the basic types, memory, strings, the clock, profile files
 *   gdi.h     device contexts, pens, brushes, fonts, text
 *   user.h    windows, messages, controls, menus, dialogs, the clipboard,
 *             WinHelp (resource.h: the program's resource tables)
 *   help.h    the help viewer a program may hand to the layer
 * Everything else under platform/ is a part's own and out of a program's
 * reach: the build gives a program the include path of these alone.
 */
#ifndef KAVR_WIN16_H
#define KAVR_WIN16_H

#include "kernel.h"
#include "gdi.h"
#include "user.h"
#include "help.h"

#endif
