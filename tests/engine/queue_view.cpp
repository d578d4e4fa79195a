/*
 * queue_view.cpp - the engine tests' screen interface (see queue_view.h).
 */
#include "queue_view.h"

#include <gtest/gtest.h>

#include "calcview.h"

// Gives the engine a scripted screen: a test queues its answers in gQueueView, runs engine code,
// and then reads back what was asked.
QueueView gQueueView;

void ResetQueueView()
{
    gQueueView = QueueView();
}

int AskYesNo(const char *szText)
{
    gQueueView.asQuestions.push_back(szText);
    if (gQueueView.answers.empty()) {
        // This failure does not stop the test, so the caller carries on with No.
        ADD_FAILURE() << "unexpected question: " << szText;
        return 0;
    }
    int bYes = gQueueView.answers.front();
    gQueueView.answers.pop_front();
    return bYes;
}

void GetDisplayText(char *szBuf)
{
    szBuf[0] = '\0';
}

void SetDisplayText(const char *) {}
void SetTypeLabel(const char *) {}
void SetRateLabel(const char *) {}
void EnableKey(int, int) {}
void Warn(const char *) {}

int AskOkCancel(const char *, const char *)
{
    return 1;
}
