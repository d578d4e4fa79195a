/*
 * keytable_test.cpp - the one table from button ids to operations, the key
 * slots, and the typed characters that act as keys.
 */
#include "calc_fixture.h"

using KeyTableTest = CalcTest;

TEST_F(KeyTableTest, EveryButtonIdRunsAndOthersDoNothing)
{
    for (const KEYDEF &key : aKeyDef) {
        SCOPED_TRACE(key.iId);
        StartCalculator();
        EXPECT_EQ(RunKey(key.iId), 1);
    }
    for (int iId : {-1, 0, 100, 122, 150, 200, 209, 301, 1050}) {
        SCOPED_TRACE(iId);
        StartCalculator();
        Press("5");
        EXPECT_EQ(RunKey(iId), 0);
        EXPECT_EQ(nKeys, 1);
        EXPECT_EQ(gView.sDisplay, "5");
    }
}

TEST_F(KeyTableTest, TableIsInIdOrderAndSlotsRoundTrip)
{
    for (size_t i = 1; i < sizeof aKeyDef / sizeof aKeyDef[0]; i++)
        EXPECT_LT(aKeyDef[i - 1].iId, aKeyDef[i].iId);
    for (int iSlot = 0; iSlot < NUM_SLOTS; iSlot++) {
        SCOPED_TRACE(iSlot);
        EXPECT_EQ(SlotOfId(aiSlotId[iSlot]), iSlot);
    }
    EXPECT_EQ(SlotOfId(ID_ROLLDOWN), -1);
    EXPECT_EQ(SlotOfId(999), -1);
}

TEST_F(KeyTableTest, TypedCharactersActAsTheirButtons)
{
    struct CharRow {
        int iStartType;
        int ch;
        int iId;                         /* 0: not a key in that type */
    };
    static const CharRow aRows[] = {
        {TYPE_TVFRAMES, '0', 119}, {TYPE_TVFRAMES, '7', 106}, {TYPE_TVFRAMES, '9', 108},
        {TYPE_OCTAL, '8', 0}, {TYPE_OCTAL, '9', 0}, {TYPE_OCTAL, '7', 106},
        {TYPE_HEX, 'a', 201}, {TYPE_HEX, 'F', 207},
        {TYPE_HEX, 'd', 205},            /* keypad 2's D, never the roll key */
        {TYPE_TVFRAMES, 'a', 0}, {TYPE_DECIMAL, 'D', 0},
        {TYPE_TVFRAMES, '*', 109}, {TYPE_TVFRAMES, '+', 117}, {TYPE_TVFRAMES, '-', 113},
        {TYPE_TVFRAMES, '/', 105}, {TYPE_TVFRAMES, 'm', 204}, {TYPE_TVFRAMES, 'R', 101},
        {TYPE_TVFRAMES, 's', 208}, {TYPE_TVFRAMES, 'W', 102}, {TYPE_TVFRAMES, 'x', 120},
        {TYPE_TVFRAMES, ' ', 0}, {TYPE_TVFRAMES, '.', 0}, {TYPE_TVFRAMES, ':', 0},
        {TYPE_TVFRAMES, '=', 0}, {TYPE_TVFRAMES, 8, 0}, {TYPE_TVFRAMES, 13, 0},
        {TYPE_TVFRAMES, 'u', 0}, {TYPE_TVFRAMES, -1, 0}, {TYPE_TVFRAMES, 0x1E1, 0},
        {TYPE_TVFRAMES, 0xC1, 0},
    };
    for (const CharRow &row : aRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.iStartType << " char " << row.ch);
        StartCalculator(row.iStartType);
        EXPECT_EQ(KeyIdForChar(row.ch), row.iId);
    }
}

TEST_F(KeyTableTest, GreyedButtonsDoNothingWhenPressed)
{
    for (int iId : {201, 202, 203, 205, 206, 207}) {
        SCOPED_TRACE(iId);
        StartCalculator(TYPE_DECIMAL);
        EXPECT_EQ(RunKey(iId), 1);
        EXPECT_EQ(nKeys, 0);
        EXPECT_EQ(gView.sDisplay, "0");
    }
    StartCalculator(TYPE_OCTAL);
    Press("7 8 9");
    EXPECT_EQ(gView.sDisplay, "7");
}

TEST_F(KeyTableTest, TypedRClearsXAsTheButtonDoes)
{
    Press("4 Enter 5");
    RunKey(KeyIdForChar('r'));
    EXPECT_EQ(regX.lCount, 0);
    EXPECT_EQ(gView.sDisplay, "0");
    EXPECT_EQ(regY.lCount, 4);
}
