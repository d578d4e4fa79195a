/*
 * queue_view.cpp - the engine tests' screen interface (see queue_view.h).
 */
#include "queue_view.h"

#include <gtest/gtest.h>

#include "calcview.h"

// Gives the engine a scripted screen: a test queues its answers in gQueueView, runs engine code,
// and then reads back what was asked.
QueueView gQueueView;

/* The engine asks only AskYesNo (CheckTime): the answers come from the
 * queue, and the rest of the screen is the no-view's. */
static int QueueAsk(int iQuestion, const char *szText, const char *)
{
    EXPECT_EQ(iQuestion, QUESTION_YESNO) << szText;
    gQueueView.asQuestions.push_back(szText);
    if (gQueueView.answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << szText;
        return ANSWER_REFUSE;
    }
    int bYes = gQueueView.answers.front();
    gQueueView.answers.pop_front();
    return bYes ? ANSWER_ACCEPT : ANSWER_REFUSE;
}

static const CALCVIEW viewQueue = {0, 0, 0, 0, 0, 0, QueueAsk};

void ResetQueueView()
{
    gQueueView = QueueView();
    SetCalcView(&viewQueue);
}
