/*
 * recording_view.h - the screen interface of the calculator tests: it
 * records the display text, the labels, the key states, the questions and
 * the warnings, and answers the questions from a queue.  A question with
 * an empty queue fails the test.
 */
#ifndef KAVR_TESTS_RECORDING_VIEW_H
#define KAVR_TESTS_RECORDING_VIEW_H

#include <deque>
#include <string>
#include <vector>

#include "calc.h"

struct RecordingView {
    std::string sDisplay = "0";
    std::string sTypeLabel;
    std::string sRateLabel;
    bool abKeyEnabled[NUM_SLOTS];
    std::deque<int> answers;             /* 1 Yes/OK, 0 No/Cancel, in order */
    std::vector<std::string> asQuestions;   /* "yesno TEXT" or "okcancel CAPTION|TEXT" */
    std::vector<std::string> asWarnings;
    std::vector<std::string> asLog;      /* every call in order: "SetDisplayText 1:00:05" */
    bool bAnswerAtRandom = false;        /* the randomized test answers by coin */
    unsigned uSeed = 1;
};

extern RecordingView gView;

/* A fresh view: every key enabled, display "0", nothing asked. */
void ResetView();

#endif
