/*
 * undo_test.cpp - Undo and Redo of every kind of step: the registers, the
 * entry, the type, the standard, the display, the labels, the keys and the
 * tape come back exactly, and nothing is asked.
 */
#include <random>

#include "calc_fixture.h"

using UndoTest = CalcTest;

namespace {

/* Everything a person or an operation can see of the calculator. */
std::string Seen()
{
    std::string s;
    for (const CALCREG *pReg : {&regX, &regY, &regZ, &regT, &regLastX, &regMem})
        s += std::to_string(pReg->lCount) + "/" + std::to_string(pReg->iType) + " ";
    s += "entry=" + std::string(szEntry) + " keys=" + std::to_string(nKeys) +
         " lift=" + std::to_string(bLift) + " type=" + std::to_string(iType) +
         " std=" + std::to_string(iNtscPal) + " display=" + gView.sDisplay +
         " labels=" + gView.sTypeLabel + "," + gView.sRateLabel + " enabled=";
    for (bool bEnabled : gView.abKeyEnabled)
        s += bEnabled ? '1' : '0';
    s += " tape=" + std::to_string(TapeCount());
    if (TapeCount() > 0)
        s += std::string(":") + TapeLine(TapeCount() - 1);
    return s;
}

}  // namespace

TEST_F(UndoTest, EveryKindOfStepIsTakenBackAndDoneAgain)
{
    static const struct {
        const char *szBefore;            /* keys that set the scene */
        const char *szStep;              /* the one step undone */
    } aRows[] = {
        {"", "5"},                       /* a digit in Idle */
        {"1 2", "3"},                    /* a digit while typing */
        {"1 Enter 2 +", "4"},            /* a digit that lifts a result */
        {"", "0"},                       /* a zero not stored, still counted */
        {"1 2", "Rub"},
        {"5", "Rub"},                    /* Rub that ends the entry, X kept */
        {"1 0 0 0 0", "Enter"},
        {"1 0 0 0 0 Enter 5", "+"},
        {"9 Enter 5", "-"},
        {"9 Enter 5", "*"},
        {"9 Enter 5", "/"},
        {"1 0 0 0 0 film Enter tv", "+"},   /* a result in another type */
        {"7 Enter 5", "Swap"},
        {"1 Enter 2 Enter 3 Enter 4", "U"},
        {"1 Enter 2 Enter 3 Enter 4", "Down"},
        {"1 Enter 2 + 7", "LstX"},
        {"oct 7 Enter 1 + tv 9", "LstX"},   /* recalls Octal */
        {"5 SM Clr", "RM"},
        {"7 Enter 5", "SM"},
        {"1 2 3", "Clr"},
        {"1 0 0 0 0", "film"},
        {"1 0 0 0 0 Enter", "hex"},
        {"F", "oct"},
        {"1 2", "dec"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(std::string(row.szBefore) + " | " + row.szStep);
        StartCalculator();
        Press(row.szBefore);
        std::string sBefore = Seen();
        Press(row.szStep);
        std::string sAfter = Seen();
        ASSERT_NE(sBefore, sAfter);
        EXPECT_TRUE(CanUndo());
        EXPECT_EQ(Undo(), 1);
        EXPECT_EQ(Seen(), sBefore);
        EXPECT_TRUE(EntryInvariantsHold());
        EXPECT_TRUE(CanRedo());
        EXPECT_EQ(Redo(), 1);
        EXPECT_EQ(Seen(), sAfter);
        EXPECT_FALSE(CanRedo());
        EXPECT_TRUE(gView.asQuestions.empty());
    }
}

TEST_F(UndoTest, AStandardAndAPasteAreStepsToo)
{
    Press("hex F F Enter 1");
    std::string sBefore = Seen();
    gView.answers = {1};
    Press("pal");
    std::string sAfter = Seen();
    EXPECT_EQ(Undo(), 1);
    EXPECT_EQ(Seen(), sBefore);          /* NTSC, Hexadecimal and the stack again */
    EXPECT_EQ(Redo(), 1);
    EXPECT_EQ(Seen(), sAfter);
    EXPECT_EQ(gView.asQuestions.size(), 1u);   /* only the command asked */

    sBefore = Seen();
    PasteText("12:14", 5);
    sAfter = Seen();
    EXPECT_EQ(gView.sDisplay, "12:14");
    EXPECT_EQ(Undo(), 1);
    EXPECT_EQ(Seen(), sBefore);
    EXPECT_EQ(Redo(), 1);
    EXPECT_EQ(Seen(), sAfter);
}

TEST_F(UndoTest, UndoTakesTheStepsLinesOffTheTapeAndRedoPutsThemBack)
{
    Press("1 0 0 0 0 Enter 5 +");
    ASSERT_EQ(TapeCount(), 3);
    Undo();                              /* + */
    EXPECT_EQ(TapeCount(), 1);
    EXPECT_EQ(gView.sDisplay, "5");
    Undo();                              /* 5 */
    EXPECT_EQ(gView.sDisplay, "1:00:00");
    Press("6 +");                        /* a new step drops what was undone */
    EXPECT_FALSE(CanRedo());
    EXPECT_STREQ(TapeLine(TapeCount() - 1), "= 1:00:06");
    ClearTape();
    Undo();                              /* the lines have gone: the tape stays empty */
    EXPECT_EQ(TapeCount(), 0);
    EXPECT_EQ(gView.sDisplay, "6");
    Redo();                              /* and Redo writes them again */
    EXPECT_EQ(TapeCount(), 2);
    EXPECT_STREQ(TapeLine(0), "+ 6");
}

TEST_F(UndoTest, RefusedStepsAreNoStepsAndUndoNeverAsks)
{
    bTimeError = 1;
    Press("1 0 0 0 0 Enter 9 9");        /* 99 frames: no time */
    std::string sTyped = Seen();
    gView.answers = {0, 0, 0};
    Press("+ Enter film");               /* each asked and refused */
    EXPECT_EQ(Seen(), sTyped);
    EXPECT_EQ(Undo(), 1);                /* the last 9 */
    EXPECT_EQ(gView.sDisplay, "9");
    EXPECT_EQ(Undo(), 1);                /* the first 9 */
    EXPECT_EQ(gView.sDisplay, "1:00:00");
    EXPECT_EQ(gView.asQuestions.size(), 3u);
    Redo();
    Redo();
    EXPECT_EQ(Seen(), sTyped);           /* the invalid text again, unasked */
    EXPECT_EQ(gView.asQuestions.size(), 3u);
}

TEST_F(UndoTest, NothingToUndoOrRedoDoesNothing)
{
    std::string sStart = Seen();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Undo(), 0);
    EXPECT_EQ(Redo(), 0);
    Press("tv Rub");                     /* nothing changes: no step */
    EXPECT_EQ(Undo(), 0);
    EXPECT_EQ(Seen(), sStart);
    Press("5");
    ResetCalculator();                   /* start-up forgets the steps */
    EXPECT_FALSE(CanUndo());
}

/* A long random run with every key, type and standard and time checking
 * on: every step back shows the state before it, and every step forward
 * the state after it, with no question asked. */
TEST_F(UndoTest, HundredsOfStepsBackAndForwardAgain)
{
    std::mt19937 rng(23);
    bTimeError = 1;
    bDivideError = 1;
    gView.bAnswerAtRandom = true;
    std::vector<std::string> states = {Seen()};
    while (states.size() < 300) {
        int iPick = (int)(rng() % 100);
        if (iPick < 85)
            RunKey(aKeyDef[rng() % NUM_KEYS].iId);
        else if (iPick < 97)
            ChooseDisplayType((int)(rng() % NUM_TYPES));
        else
            SelectStandard((int)(rng() % NUM_STDS));
        if (Seen() != states.back())
            states.push_back(Seen());
    }
    gView.bAnswerAtRandom = false;       /* a question now fails the test */
    size_t nAsked = gView.asQuestions.size();
    for (size_t i = states.size() - 1; i > 0; i--) {
        SCOPED_TRACE("undo back to state " + std::to_string(i - 1));
        ASSERT_EQ(Undo(), 1);
        ASSERT_EQ(Seen(), states[i - 1]);
    }
    EXPECT_EQ(Undo(), 0);
    for (size_t i = 1; i < states.size(); i++) {
        SCOPED_TRACE("redo to state " + std::to_string(i));
        ASSERT_EQ(Redo(), 1);
        ASSERT_EQ(Seen(), states[i]);
    }
    EXPECT_EQ(Redo(), 0);
    EXPECT_EQ(gView.asQuestions.size(), nAsked);
}

TEST_F(UndoTest, TheOldestStepsGoPastTheBound)
{
    for (int i = 0; i < UNDO_STEPS + 50; i++)
        RunKey(IDK_ENTER);
    int nUndone = 0;
    while (Undo())
        nUndone++;
    EXPECT_EQ(nUndone, UNDO_STEPS);
    EXPECT_EQ(TapeCount(), 50);          /* the 50 oldest Enters stay */
}
