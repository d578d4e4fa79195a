/*
 * random_test.cpp - thousands of random key sequences with every key, type
 * and standard changes, the two options toggled and random answers.  After
 * each step the entry invariants hold, the labels and keys describe the
 * current type, and the display text reads back to X whenever X is what
 * it shows.
 */
#include <random>

#include "calc_fixture.h"

namespace {

enum { STEP_KEY, STEP_TYPE, STEP_STANDARD, STEP_TIMECHECK, STEP_DIVCHECK };

/* One random step; returns a description for the failure message. */
std::string RandomStep(std::mt19937 &rng)
{
    int iPick = (int)(rng() % 100);
    int iStep = iPick < 80 ? STEP_KEY : iPick < 92 ? STEP_TYPE : iPick < 95 ? STEP_STANDARD
                : iPick < 98 ? STEP_TIMECHECK : STEP_DIVCHECK;
    switch (iStep) {
    case STEP_KEY: {
        const KEYDEF &key = aKeyDef[rng() % 29];
        RunKey(key.iId);
        return std::string("key ") + key.szCaption;
    }
    case STEP_TYPE: {
        int iNewType = (int)(rng() % NUM_TYPES);
        ChooseDisplayType(iNewType);
        return "type " + std::to_string(iNewType);
    }
    case STEP_STANDARD:
        SelectStandard((int)(rng() % 2));
        return "standard";
    case STEP_TIMECHECK:
        bTimeError = (int16_t)!bTimeError;
        return "timecheck";
    default:
        bDivideError = (int16_t)!bDivideError;
        return "divcheck";
    }
}

/* X is what the display shows, except after Rub has ended an entry: the
 * display then says 0 while X keeps its count until the next operation
 * reads the display. */
bool DisplayShowsX()
{
    return !(EntryState() == ENTRY_IDLE && gView.sDisplay == "0");
}

void CheckState(const std::string &sStep)
{
    ASSERT_TRUE(EntryInvariantsHold()) << sStep;
    ASSERT_LE(gView.sDisplay.size(), 38u) << sStep;
    ASSERT_FALSE(iNtscPal == STD_PAL && iType == TYPE_TVDROPFRAME) << sStep;
    ASSERT_EQ(gView.sTypeLabel, aszTypeLabel[iType]) << sStep;
    for (int iSlot = 0; iSlot < NUM_SLOTS; iSlot++)
        ASSERT_EQ(gView.abKeyEnabled[iSlot], IsKeyEnabled(iSlot) != 0) << sStep << " slot " << iSlot;
    if (DisplayShowsX()) {
        ASSERT_EQ(DisplayCount(), regX.lCount) << sStep << ", display " << gView.sDisplay;
    }
}

}  // namespace

TEST(RandomKeys, InvariantsHoldAfterEveryStep)
{
    for (unsigned uSeed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(testing::Message() << "seed " << uSeed);
        StartCalculator((int)(uSeed % NUM_TYPES == TYPE_TVDROPFRAME ? TYPE_TVFRAMES : uSeed % NUM_TYPES));
        gView.bAnswerAtRandom = true;
        gView.uSeed = uSeed;
        std::mt19937 rng(uSeed);
        std::string sHistory;
        for (int iStep = 0; iStep < 4000; iStep++) {
            std::string sStep = RandomStep(rng);
            CheckState("step " + std::to_string(iStep) + " (" + sStep + ")");
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}
