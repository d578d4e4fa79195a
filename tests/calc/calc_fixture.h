/*
 * calc_fixture.h - the calculator at start-up on a recording view, and key
 * sequences written as a person reads them: "1 0 0 0 0 Enter 5 +".
 *
 * Key names: the digits 0-9 and A-F (keypad 2's D), + - * /, Enter, Rub,
 * Clr, Swap, U and Down (the two rolls), LstX, RM, SM; the menu commands
 * tv drop film 35mm 16mm hex oct dec, ntsc and pal.
 */
#ifndef KAVR_TESTS_CALC_FIXTURE_H
#define KAVR_TESTS_CALC_FIXTURE_H

#include <string>

#include <gtest/gtest.h>

#include "calc.h"
#include "recording_view.h"

/* Runs one named key or menu command; false for an unknown name. */
bool PressNamed(const std::string &sName);

/* Runs every name of a blank-separated sequence (failing on unknown names). */
void Press(const std::string &sKeys);

/* Start-up under NTSC in TV Frames with all options off, labels set as
 * the first paint sets them. */
void StartCalculator(int iStartType = TYPE_TVFRAMES, int iStd = STD_NTSC);

/* The count that the display text parses to in the current type. */
int32_t DisplayCount();

class CalcTest : public ::testing::Test {
protected:
    void SetUp() override { StartCalculator(); }
    void TearDown() override { EXPECT_TRUE(gView.answers.empty()) << "answers left unused"; }
};

#endif
