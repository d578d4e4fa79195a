/*
 * call_order_test.cpp - the order of the screen calls in the longer flows:
 * what is read, checked, shown and asked, step by step, as the user sees it.
 */
#include "calc_fixture.h"

using CallOrderTest = CalcTest;

namespace {

// Joins the log into one string, a call a line, so that a missing, extra or swapped call fails the
// comparison.
std::string LogText()
{
    std::string sText;
    for (const std::string &sLine : gView.asLog)
        sText += sLine + "\n";
    return sText;
}

// The key switching expected after the TV Frames label, slot then state: 13 and 14 end enabled,
// the other six disabled.
const char kTvKeys[] =
    "EnableKey 20 0\nEnableKey 21 0\nEnableKey 22 0\nEnableKey 24 0\n"
    "EnableKey 25 0\nEnableKey 26 0\nEnableKey 13 1\nEnableKey 14 1\n";

// Same slots in the same order as kTvKeys, but in Octal 13 and 14 are disabled too.
const char kOctalKeys[] =
    "EnableKey 20 0\nEnableKey 21 0\nEnableKey 22 0\nEnableKey 24 0\n"
    "EnableKey 25 0\nEnableKey 26 0\nEnableKey 13 0\nEnableKey 14 0\n";

}  // namespace

TEST_F(CallOrderTest, AdditionReadsOnceShowsTheResultThenTheLabels)
{
    // 1:00:00 is 1800 frames at 30 fps, and 5 more show as 1:00:05. The log is cleared before "+",
    // so only its own calls are compared.
    Press("1 0 0 0 0 Enter 5");
    gView.asLog.clear();
    Press("+");
    EXPECT_EQ(LogText(), std::string("GetDisplayText 5\n"
                                     "SetDisplayText 1:00:05\n"
                                     "GetDisplayText 1:00:05\n"
                                     "SetRateLabel 30 fps\n"
                                     "SetTypeLabel TV Frames:\n") + kTvKeys);
}

/* Lst X checks the text still shown against the recalled type before the
 * display shows the recalled value. */
TEST_F(CallOrderTest, LastXOfAnotherTypeChecksTheOldTextFirst)
{
    // Octal 7 + 1 leaves 1 as Lst X. The 9 typed afterwards in TV Frames is no octal digit, so
    // checking it against the recalled type raises the question.
    Press("oct 7 Enter 1 + tv 9");
    // Set only after the typing, so the one queued answer is left for LstX.
    bTimeError = 1;
    gView.answers = {1};
    gView.asLog.clear();
    Press("LstX");
    EXPECT_EQ(LogText(), std::string("GetDisplayText 9\n"
                                     "GetDisplayText 9\n"
                                     "GetDisplayText 9\n"
                                     "AskYesNo Invalid time.  Ok to use? -> 1\n"
                                     "SetRateLabel Base 8\n"
                                     "SetTypeLabel Octal:\n") + kOctalKeys +
                             "SetDisplayText 1\n");
}

TEST_F(CallOrderTest, ConfirmedStandardClearsThenShowsTvFrames)
{
    // Starting in Hexadecimal makes the return to TV Frames visible; the question comes first in
    // the log, before the display is touched.
    Press("hex F F");
    gView.answers = {1};
    gView.asLog.clear();
    Press("pal");
    EXPECT_EQ(LogText(), std::string("AskOkCancel Selecting Standard|"
                                     "Changing from NTSC to PAL will clear KAVR, Ok? -> 1\n"
                                     "SetDisplayText 0\n"
                                     "GetDisplayText 0\n"
                                     "SetDisplayText 0\n"
                                     "SetRateLabel 25 fps\n"
                                     "SetTypeLabel TV Frames:\n") + kTvKeys);
}
