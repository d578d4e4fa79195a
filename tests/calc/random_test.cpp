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

/* A start in a random type and standard, with random options. */
void RandomStart(std::mt19937 &rng)
{
    int iStd = (int)(rng() % 2);
    int iStartType = (int)(rng() % NUM_TYPES);
    if (iStd == STD_PAL && iStartType == TYPE_TVDROPFRAME)
        iStartType = TYPE_TVFRAMES;
    StartCalculator(iStartType, iStd);
    bTimeError = (int16_t)(rng() % 2);
    bDivideError = (int16_t)(rng() % 2);
    gView.bAnswerAtRandom = true;
    gView.uSeed = (unsigned)rng();
}

}  // namespace

TEST(RandomKeys, InvariantsHoldAfterEveryStep)
{
    for (unsigned uSeed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        std::mt19937 rng(uSeed);
        for (int iSequence = 0; iSequence < 500; iSequence++) {
            SCOPED_TRACE(testing::Message() << "seed " << uSeed << " sequence " << iSequence);
            RandomStart(rng);
            int nSteps = 1 + (int)(rng() % 60);
            for (int iStep = 0; iStep < nSteps; iStep++) {
                std::string sStep = RandomStep(rng);
                CheckState("step " + std::to_string(iStep) + " (" + sStep + ")");
                if (testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
}
