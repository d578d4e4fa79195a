/*
 * queue_view.h - the screen of the engine tests: AskYesNo answers from a
 * queue and records each question; the other calls of the screen interface
 * do nothing.  A question with an empty queue fails the test.
 */
#ifndef KAVR_TESTS_QUEUE_VIEW_H
#define KAVR_TESTS_QUEUE_VIEW_H

#include <deque>
#include <string>
#include <vector>

struct QueueView {
    std::deque<int> answers;              /* 1 Yes, 0 No, in order */
    std::vector<std::string> asQuestions; /* every AskYesNo text, in order */
};

extern QueueView gQueueView;

/* No answers queued, nothing asked. */
void ResetQueueView();

#endif
