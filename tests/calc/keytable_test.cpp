/*
 * keytable_test.cpp - the one table from button ids to operations, the key
 * slots, and the typed characters that act as keys.
 */
#include <ctype.h>

#include "calc_fixture.h"

using KeyTableTest = CalcTest;

// Each id gets its own StartCalculator, so one key's effect can't carry over and hide what the
// next one does.
TEST_F(KeyTableTest, EveryButtonIdRunsAndOthersDoNothing)
{
    for (const KEYDEF &key : aKeyDef) {
        SCOPED_TRACE(key.iId);
        StartCalculator();
        EXPECT_EQ(RunKey(key.iId), 1);
    }
    // Ids outside the table must make RunKey return 0 and leave the entry alone. The 5 is typed
    // first so that a stray clear or digit would show up in nKeys or in the display.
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
    // The strict comparison rules out duplicate ids as well as wrong order.
    for (size_t i = 1; i < sizeof aKeyDef / sizeof aKeyDef[0]; i++)
        EXPECT_LT(aKeyDef[i - 1].iId, aKeyDef[i].iId);
    // Going from slot to id and back also proves that no two slots share an id, since SlotOfId
    // could return only one of them.
    for (int iSlot = 0; iSlot < NUM_SLOTS; iSlot++) {
        SCOPED_TRACE(iSlot);
        EXPECT_EQ(SlotOfId(IdOfSlot(iSlot)), iSlot);
    }
    // An id without a slot must give NO_SLOT, never an index that a caller could use on the key
    // array.
    EXPECT_EQ(SlotOfId(IDK_ROLLDOWN), NO_SLOT);
    EXPECT_EQ(SlotOfId(999), NO_SLOT);
}

TEST_F(KeyTableTest, TypedCharactersActAsTheirButtons)
{
    struct CharRow {
        int iStartType;
        // An int, so that the rows can hold -1 and 0x1E1, which lie outside the range of a byte.
        int ch;
        int iId;                         /* 0: not a key in that type */
    };
    // The answer depends on the current type as well as on the character: '8' is no key in Octal
    // though '7' is, and 'a' is IDK_A in Hexadecimal but 0 in TV Frames.
    static const CharRow aRows[] = {
        {TYPE_TVFRAMES, '0', IDK_0}, {TYPE_TVFRAMES, '7', IDK_7}, {TYPE_TVFRAMES, '9', IDK_9},
        {TYPE_OCTAL, '8', 0}, {TYPE_OCTAL, '9', 0}, {TYPE_OCTAL, '7', IDK_7},
        {TYPE_HEX, 'a', IDK_A}, {TYPE_HEX, 'F', IDK_F},
        {TYPE_HEX, 'd', IDK_D},            /* keypad 2's D, never the roll key */
        {TYPE_TVFRAMES, 'a', 0}, {TYPE_DECIMAL, 'D', 0},
        {TYPE_TVFRAMES, '*', IDK_MULTIPLY}, {TYPE_TVFRAMES, '+', IDK_ADD}, {TYPE_TVFRAMES, '-', IDK_SUBTRACT},
        {TYPE_TVFRAMES, '/', IDK_DIVIDE}, {TYPE_TVFRAMES, 'm', IDK_RM}, {TYPE_TVFRAMES, 'R', IDK_CLR},
        {TYPE_TVFRAMES, 's', IDK_SM}, {TYPE_TVFRAMES, 'W', IDK_SWAP}, {TYPE_TVFRAMES, 'x', IDK_LASTX},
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
    // RunKey still returns 1 here because the id is a known one; the return value does not say
    // that a digit was entered. That shows in nKeys staying 0.
    for (int iId : {IDK_A, IDK_B, IDK_C, IDK_D, IDK_E, IDK_F}) {
        SCOPED_TRACE(iId);
        StartCalculator(TYPE_DECIMAL);
        EXPECT_EQ(RunKey(iId), 1);
        EXPECT_EQ(nKeys, 0);
        EXPECT_EQ(gView.sDisplay, "0");
    }
    // Only the 7 is an octal digit, so the 8 and 9 are dropped one by one and the display ends as
    // "7", not "789".
    StartCalculator(TYPE_OCTAL);
    Press("7 8 9");
    EXPECT_EQ(gView.sDisplay, "7");
}

TEST_F(KeyTableTest, TypedRClearsXAsTheButtonDoes)
{
    // After these keys X is 5 and Y is 4, so the checks tell clearing X apart from clearing or
    // dropping the stack.
    Press("4 Enter 5");
    RunKey(KeyIdForChar('r'));
    EXPECT_EQ(regX.lCount, 0);
    EXPECT_EQ(gView.sDisplay, "0");
    EXPECT_EQ(regY.lCount, 4);
}

/* Each key's typed character, in either case, is that key wherever the key
 * works (all of them do in Hexadecimal), and a digit key enters the digit
 * of its caption. */
TEST_F(KeyTableTest, EveryTypedCharacterOfTheTableIsItsKey)
{
    for (const KEYDEF &key : aKeyDef) {
        SCOPED_TRACE(key.szCaption);
        // A chTyped of 0 marks a key that has no typed character.
        if (key.chTyped == 0)
            continue;
        // The restart also empties the entry, so a digit run below stands alone in the display and
        // can be compared with its caption.
        StartCalculator(TYPE_HEX);
        EXPECT_EQ(KeyIdForChar(key.chTyped), key.iId);
        EXPECT_EQ(KeyIdForChar(tolower(key.chTyped)), key.iId);
        if (key.iOp == KOP_DIGIT) {
            EXPECT_EQ(DigitKeyId(key.chTyped), key.iId);
            RunKey(key.iId);
            EXPECT_EQ(gView.sDisplay, std::string(key.szCaption));
        } else {
            EXPECT_EQ(DigitKeyId(key.chTyped), 0);
        }
    }
}
