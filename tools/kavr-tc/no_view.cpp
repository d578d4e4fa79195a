/*
 * no_view.cpp - kavr-tc shows nothing and asks nothing.  The engine's time
 * check would ask through AskYesNo; the driver never checks times, and if
 * it did, a question without a person to answer it would be No.
 */
#include "calcview.h"

int AskYesNo(const char *szText)
{
    (void)szText;
    return 0;
}
