/*
 * recording_view.cpp - the CalcView calls for the calculator tests.
 */
#include "recording_view.h"

#include <string.h>

#include <gtest/gtest.h>

#include "calcview.h"

// The callbacks below get no context argument, so they all write to this one global object, which
// the tests read and fill directly.
RecordingView gView;

static void Log(const std::string &sLine)
{
    if (!gView.bAnswerAtRandom)          /* the randomized run would only pile up lines */
        gView.asLog.push_back(sLine);
}

static int NextAnswer(const std::string &sQuestion)
{
    // The question is recorded before an answer is looked for, so an unexpected one shows up in
    // asQuestions too.
    gView.asQuestions.push_back(sQuestion);
    if (gView.bAnswerAtRandom) {
        // One step of a linear congruential generator modulo 2^32. Its lowest bit merely
        // alternates, so the answer comes from bit 16; the same seed repeats the same answers.
        gView.uSeed = gView.uSeed * 1103515245u + 12345u;
        return (gView.uSeed >> 16) & 1;
    }
    if (gView.answers.empty()) {
        // This failure does not stop the test: the calculator gets 0, No or Cancel, and runs on.
        ADD_FAILURE() << "unexpected question: " << sQuestion;
        return 0;
    }
    int iAnswer = gView.answers.front();
    gView.answers.pop_front();
    return iAnswer;
}

static void RecordGetDisplayText(char *szBuf)
{
    // szBuf must have room for 39 bytes, 38 characters and the terminator; a longer text is cut.
    size_t nLen = gView.sDisplay.size() < 38 ? gView.sDisplay.size() : 38;
    memcpy(szBuf, gView.sDisplay.data(), nLen);
    szBuf[nLen] = '\0';
    Log(std::string("GetDisplayText ") + szBuf);
}

static void RecordSetDisplayText(const char *szText)
{
    EXPECT_LE(strlen(szText), 38u) << "display text too long: " << szText;
    gView.sDisplay = szText;
    Log(std::string("SetDisplayText ") + szText);
}

static void RecordSetTypeLabel(const char *szText)
{
    gView.sTypeLabel = szText;
    Log(std::string("SetTypeLabel ") + szText);
}

static void RecordSetRateLabel(const char *szText)
{
    gView.sRateLabel = szText;
    Log(std::string("SetRateLabel ") + szText);
}

static void RecordEnableKey(int iSlot, int bEnable)
{
    // A failed ASSERT returns from the function, so a bad slot never reaches the array write
    // below.
    ASSERT_GE(iSlot, 0);
    ASSERT_LT(iSlot, NUM_SLOTS);
    gView.abKeyEnabled[iSlot] = bEnable != 0;
    Log("EnableKey " + std::to_string(iSlot) + " " + std::to_string(bEnable));
}

static void RecordWarn(const char *szText)
{
    gView.asWarnings.push_back(szText);
    Log(std::string("Warn ") + szText);
}

/* Both questions, logged as the call that asks them: "AskYesNo TEXT -> 1",
 * "AskOkCancel CAPTION|TEXT -> 0". */
static int RecordAsk(int iQuestion, const char *szText, const char *szCaption)
{
    // The caption is kept for OK/Cancel questions and dropped for yes/no ones.
    std::string sAsked = iQuestion == QUESTION_OKCANCEL ? std::string(szCaption) + "|" + szText : szText;
    int iAnswer = NextAnswer((iQuestion == QUESTION_OKCANCEL ? "okcancel " : "yesno ") + sAsked);
    Log(std::string(aQuestion[iQuestion].szCall) + " " + sAsked + " -> " + std::to_string(iAnswer));
    return iAnswer;
}

// The entries are matched by position and must stay in the order of CALCVIEW's members.
static const CALCVIEW viewRecording = {
    RecordGetDisplayText, RecordSetDisplayText, RecordSetTypeLabel, RecordSetRateLabel,
    RecordEnableKey, RecordWarn, RecordAsk,
};

void ResetView()
{
    // This also empties the answer queue, so answers have to be queued after the reset.
    gView = RecordingView();
    for (bool &bEnabled : gView.abKeyEnabled)
        bEnabled = true;
    SetCalcView(&viewRecording);
}
