/*
 * timecheck_test.cpp - time-error checking as the user meets it: typed
 * times that an operation finds out of range bring the question, and the
 * answer decides whether the operation goes on.
 */
#include "calc_fixture.h"

using TimeCheckTest = CalcTest;

// The "yesno " prefix is the one AskYesNo records, so a match proves the kind of question as well
// as its wording. The spacing counts: two spaces after "time." here, one after "Time." below.
#define Q_TIME "yesno Invalid time.  Ok to use?"
#define Q_DROP "yesno Invalid Drop Frame Time. Ok to use?"

struct CheckRow {
    const char *szKeys;                  /* typed, then Enter */
    int iStd;
    const char *szQuestion;              /* nullptr: the text passes */
};

TEST_F(TimeCheckTest, EnterChecksTheTypedTime)
{
    // Fields are judged by type and standard: 1:00:24 passes in PAL and 1:00:25 does not. In drop
    // frame, 1:00:00 and 1:00:01 don't exist but 1:00:02 does, and 10:00:00 passes because every
    // tenth minute skips nothing. 1:60:00 fails on its seconds first, hence the plain message.
    static const CheckRow aRows[] = {
        {"1 0 0 0 0 3 0", STD_NTSC, Q_TIME},    /* frames 30 above 29 */
        {"1 0 0 0 0 2 9", STD_NTSC, nullptr},
        {"1 0 0 2 4", STD_PAL, nullptr},
        {"1 0 0 2 5", STD_PAL, Q_TIME},         /* frames 25 above 24 */
        {"film 2 3 5 9 5 9 2 3", STD_NTSC, nullptr},
        {"film 2 4", STD_NTSC, Q_TIME},
        {"film 2 4", STD_PAL, Q_TIME},
        {"2 4 0 0 0 0 0 0", STD_NTSC, Q_TIME},  /* hours */
        {"1 6 0 0 0", STD_NTSC, Q_TIME},        /* seconds */
        {"6 0 0 0 0 0", STD_NTSC, Q_TIME},      /* minutes */
        {"35mm 1 2 9 5 9 9 1 5", STD_NTSC, nullptr},
        {"35mm 1 2 9 6 0 0 0 0", STD_NTSC, Q_TIME},
        {"35mm 1 1 6", STD_NTSC, Q_TIME},
        {"16mm 5 1 8 3 9 3 9", STD_PAL, nullptr},
        {"16mm 5 1 8 4 0 0 0", STD_PAL, Q_TIME},
        {"16mm 1 4 0", STD_PAL, Q_TIME},
        {"5", STD_NTSC, nullptr},               /* fields fill from the right */
        {"7 5", STD_NTSC, Q_TIME},
        {"0", STD_NTSC, nullptr},
        {"drop 1 0 0 0 0", STD_NTSC, Q_DROP},
        {"drop 1 0 0 0 1", STD_NTSC, Q_DROP},
        {"drop 1 0 0 0 2", STD_NTSC, nullptr},
        {"drop 1 0 0 0 0 0", STD_NTSC, nullptr},
        {"drop 9 5 9 2 9", STD_NTSC, nullptr},
        {"drop 5 9 2 9", STD_NTSC, nullptr},
        {"drop 1 1 0 0 0 1", STD_NTSC, Q_DROP},
        {"drop 1 6 0 0 0", STD_NTSC, Q_TIME},   /* a field failure is the plain message */
        {"hex F F F F F F", STD_NTSC, nullptr},
        {"oct 1 7", STD_NTSC, nullptr},
        {"dec 9 9 9 9 9 9 9", STD_NTSC, nullptr},
    };
    for (const CheckRow &row : aRows) {
        SCOPED_TRACE(row.szKeys);
        StartCalculator(TYPE_TVFRAMES, row.iStd);
        bTimeError = 1;
        Press(row.szKeys);
        // The answer is queued only after the typing, so a question raised by the digits
        // themselves would find an empty queue and fail the test. Rows that should pass never get
        // an answer, for the same reason.
        if (row.szQuestion)
            gView.answers = {0};
        Press("Enter");
        if (row.szQuestion) {
            // Fatal, because the next line reads element 0.
            ASSERT_EQ(gView.asQuestions.size(), 1u);
            EXPECT_EQ(gView.asQuestions[0], row.szQuestion);
            EXPECT_EQ(EntryState(), ENTRY_TYPING);   /* No: the entry goes on */
        } else {
            EXPECT_TRUE(gView.asQuestions.empty());
            EXPECT_EQ(EntryState(), ENTRY_IDLE);
        }
    }
}

TEST_F(TimeCheckTest, CheckingOffLetsEverythingPass)
{
    // bTimeError is not set here; the test relies on StartCalculator leaving checking off. The
    // last two entries are times that bring a question when it is on.
    for (const char *szKeys : {"9 9 9 9 9 9 9 9 Enter", "drop 1 0 0 0 0 Enter", "film 2 4 +"}) {
        SCOPED_TRACE(szKeys);
        StartCalculator();
        Press(szKeys);
        EXPECT_TRUE(gView.asQuestions.empty());
    }
}

TEST_F(TimeCheckTest, YesUsesTheInvalidTextAsTyped)
{
    bTimeError = 1;
    gView.answers = {1};
    Press("1 0 0 3 0 Enter");
    // 1:00:30 counts as 60 x 30 + 30 = 1830 frames, which is 61 whole seconds, so Enter rewrites
    // the display as 1:01:00.
    EXPECT_EQ(regX.lCount, 1830);
    EXPECT_EQ(gView.sDisplay, "1:01:00");
}

TEST_F(TimeCheckTest, NoKeepsTheEntryToRubOut)
{
    bTimeError = 1;
    gView.answers = {0};
    Press("1 0 0 3 0 +");
    EXPECT_EQ(gView.sDisplay, "1:00:30");
    EXPECT_EQ(nKeys, 5);
    // Still 0, so the refused + stopped before it stored Last X.
    EXPECT_EQ(regLastX.lCount, 0);
    // Two Rubs take off the 3 and 0, leaving 1 0 0 for the new digits. The only queued answer is
    // used up, so this Enter has to pass without a question.
    Press("Rub Rub 2 9 Enter");
    EXPECT_EQ(gView.sDisplay, "1:00:29");
}

TEST_F(TimeCheckTest, EveryOperationThatUsesTheDisplayAsks)
{
    // Choosing another type reads the display too, so "film" belongs in the list with the
    // operation keys.
    for (const char *szKey : {"Enter", "+", "-", "*", "/", "Swap", "U", "Down", "SM", "LstX", "RM",
                              "film"}) {
        SCOPED_TRACE(szKey);
        StartCalculator();
        Press("3 Enter 7 5");
        bTimeError = 1;
        gView.answers = {0};
        Press(szKey);
        EXPECT_EQ(gView.asQuestions.size(), 1u);
        // X already follows the typed 75 before the key is pressed. After No, both registers must
        // be as they were: a completed Enter, for one, would have put 75 into Y.
        EXPECT_EQ(regX.lCount, 75);
        EXPECT_EQ(regY.lCount, 3);
    }
}
