/*
 * engine_test.h - what the engine tests share: a fixture that puts the
 * engine's global state (standard, time checking, the test screen) back
 * to its start after every test, and short ways to render and parse.
 */
#ifndef KAVR_TESTS_ENGINE_TEST_H
#define KAVR_TESTS_ENGINE_TEST_H

#include <gtest/gtest.h>

#include <string>

#include "engine.h"
#include "queue_view.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

private:
    static void Restore()
    {
        iNtscPal = STD_NTSC;
        bTimeError = 0;
        ResetQueueView();
    }
};

/* The digit string of a count, and its display text (as the display makes
 * it, flags 0 unless given), under the current standard. */
std::string Digits(int32_t lCount, int iType, uint16_t wFlags = 0);
std::string Display(int32_t lCount, int iType, uint16_t wFlags = 0);

/* The same by the plain reference renderer (reference_render.h), which
 * the worked examples pin as they pin the engine. */
std::string ReferenceDigitsOf(int32_t lCount, int iType, uint16_t wFlags = 0);
std::string ReferenceDisplayOf(int32_t lCount, int iType, uint16_t wFlags = 0);

/* The count ParseDigits reads from a text; lStart is what the register
 * held before. */
int32_t Parse(const std::string &sText, int iType, int32_t lStart = 0);

/* The text of copy format n of a count of type iType. */
std::string Copy(int32_t lCount, int iType, int n);

std::string StdName(int iStd);

#endif
