/*
 * recording_view.cpp - the CalcView calls for the calculator tests.
 */
#include "recording_view.h"

#include <string.h>

#include <gtest/gtest.h>

#include "calcview.h"

RecordingView gView;

// Must run before a test that counts questions or warnings, as it also drops unused answers and
// the old log.
void ResetView()
{
    // The new object's abKeyEnabled starts out all false, so the loop has to set the keys to
    // enabled.
    gView = RecordingView();
    for (bool &bEnabled : gView.abKeyEnabled)
        bEnabled = true;
}

static void Log(const std::string &sLine)
{
    if (!gView.bAnswerAtRandom)          /* the randomized run would only pile up lines */
        gView.asLog.push_back(sLine);
}

// The question is recorded before an answer is sought, so asQuestions holds it even when the queue
// is empty.
static int NextAnswer(const std::string &sQuestion)
{
    gView.asQuestions.push_back(sQuestion);
    if (gView.bAnswerAtRandom) {
        // Unsigned arithmetic wraps, so a given seed repeats its answers. Bit 16 is used because
        // the lowest bit of such a generator merely alternates.
        gView.uSeed = gView.uSeed * 1103515245u + 12345u;
        return (gView.uSeed >> 16) & 1;
    }
    if (gView.answers.empty()) {
        // ADD_FAILURE does not stop the test; the 0 lets the calculator carry on as after No or
        // Cancel.
        ADD_FAILURE() << "unexpected question: " << sQuestion;
        return 0;
    }
    int iAnswer = gView.answers.front();
    gView.answers.pop_front();
    return iAnswer;
}

// szBuf needs room for 39 bytes: up to 38 characters and the terminating zero.
void GetDisplayText(char *szBuf)
{
    size_t nLen = gView.sDisplay.size() < 38 ? gView.sDisplay.size() : 38;
    memcpy(szBuf, gView.sDisplay.data(), nLen);
    szBuf[nLen] = '\0';
    Log(std::string("GetDisplayText ") + szBuf);
}

void SetDisplayText(const char *szText)
{
    // The check is not fatal, so an overlong text is still stored whole, while GetDisplayText
    // hands back only its first 38 characters.
    EXPECT_LE(strlen(szText), 38u) << "display text too long: " << szText;
    gView.sDisplay = szText;
    Log(std::string("SetDisplayText ") + szText);
}

void SetTypeLabel(const char *szText)
{
    gView.sTypeLabel = szText;
    Log(std::string("SetTypeLabel ") + szText);
}

void SetRateLabel(const char *szText)
{
    gView.sRateLabel = szText;
    Log(std::string("SetRateLabel ") + szText);
}

void EnableKey(int iSlot, int bEnable)
{
    // A failed ASSERT returns from this function, so a bad slot never reaches the array write.
    ASSERT_GE(iSlot, 0);
    ASSERT_LT(iSlot, NUM_SLOTS);
    gView.abKeyEnabled[iSlot] = bEnable != 0;
    Log("EnableKey " + std::to_string(iSlot) + " " + std::to_string(bEnable));
}

int AskYesNo(const char *szText)
{
    int iAnswer = NextAnswer(std::string("yesno ") + szText);
    Log(std::string("AskYesNo ") + szText + " -> " + std::to_string(iAnswer));
    return iAnswer;
}

void Warn(const char *szText)
{
    gView.asWarnings.push_back(szText);
    Log(std::string("Warn ") + szText);
}

// The caption goes first in the record, so expected strings read "okcancel CAPTION|TEXT".
int AskOkCancel(const char *szText, const char *szCaption)
{
    int iAnswer = NextAnswer(std::string("okcancel ") + szCaption + "|" + szText);
    Log(std::string("AskOkCancel ") + szCaption + "|" + szText + " -> " + std::to_string(iAnswer));
    return iAnswer;
}
