// The screen calls through the view's table: each question's answers, an
// ending that is neither, and the no-view that stands in when no view is
// set or an entry is left out.
#include <gtest/gtest.h>

#include <string>

#include "calcview.h"
#include "recording_view.h"

namespace {

int iViewAnswer;           // what the test view's pfnAsk reports
std::string sAsked;        // what it was asked

int AnswerAsTold(int iQuestion, const char *szText, const char *szCaption)
{
    sAsked = std::string(aQuestion[iQuestion].szCall) + " " + (szCaption ? szCaption : "(none)") + "|" + szText;
    return iViewAnswer;
}

const CALCVIEW viewAsTold = {0, 0, 0, 0, 0, 0, AnswerAsTold};

TEST(CalcView, EachQuestionMakesItsResultOfTheViewsAnswer)
{
    struct Row {
        const char *szName;
        int iViewAnswer;
        int iYesNo;       // AskYesNo's result
        int iOkCancel;    // AskOkCancel's result
    };
    const Row aRow[] = {
        {"Yes / OK", ANSWER_ACCEPT, 1, 1},
        {"No / Cancel", ANSWER_REFUSE, 0, 0},
        {"closed unanswered: only Yes is Yes, only Cancel cancels", ANSWER_NONE, 0, 1},
    };
    SetCalcView(&viewAsTold);
    for (const Row &row : aRow) {
        SCOPED_TRACE(row.szName);
        iViewAnswer = row.iViewAnswer;
        EXPECT_EQ(AskYesNo("Invalid time.  Ok to use?"), row.iYesNo);
        EXPECT_EQ(sAsked, "AskYesNo (none)|Invalid time.  Ok to use?");
        EXPECT_EQ(AskOkCancel("Changing will clear KAVR, Ok?", "Selecting Standard"), row.iOkCancel);
        EXPECT_EQ(sAsked, "AskOkCancel Selecting Standard|Changing will clear KAVR, Ok?");
    }
    ResetView();
}

TEST(CalcView, EntriesLeftOutAndNoViewAtAllShowNothingAndAnswerNothing)
{
    char szBuf[40] = "stale";
    SetCalcView(&viewAsTold);            // the display entries left out
    GetDisplayText(szBuf);
    EXPECT_STREQ(szBuf, "");
    SetDisplayText("1:00:05");           // goes nowhere, and does not crash
    SetCalcView(nullptr);
    EXPECT_EQ(AskYesNo("Invalid time.  Ok to use?"), 0);
    EXPECT_EQ(AskOkCancel("Changing will clear KAVR, Ok?", "Selecting Standard"), 1);
    Warn("Divide by zero");
    EnableKey(0, 0);
    ResetView();
}

}  // namespace
