/*
 * keytable.cpp - one table from button id to operation, used alike by the
 * keypads, the keyboard and the console calculator.
 */
#include "calc.h"

const KEYDEF aKeyDef[29] = {
    {101, "Cl&r",   16},                 /* ClearX */
    {102, "S&wap",  17},                 /* SwapXY */
    {103, "U",       2},                 /* StackDrop(1), then ResetEntry(1) */
    {104, "D",      -1},                 /* StackLift(1), then ResetEntry(1); no slot */
    {105, "/",      19},                 /* DoArith('/') */
    {106, "7",      12},                 /* EnterDigit('7') */
    {107, "8",      13},                 /* EnterDigit('8'), not in Octal */
    {108, "9",      14},                 /* EnterDigit('9'), not in Octal */
    {109, "*",      15},                 /* DoArith('*') */
    {110, "4",       8},                 /* EnterDigit('4') */
    {111, "5",       9},                 /* EnterDigit('5') */
    {112, "6",      10},                 /* EnterDigit('6') */
    {113, "-",      11},                 /* DoArith('-') */
    {114, "1",       4},                 /* EnterDigit('1') */
    {115, "2",       5},                 /* EnterDigit('2') */
    {116, "3",       6},                 /* EnterDigit('3') */
    {117, "+",       7},                 /* DoArith('+') */
    {118, "Rub",     0},                 /* Rubout */
    {119, "0",       1},                 /* EnterDigit('0') */
    {120, "Lst &X", 18},                 /* DoLastX */
    {121, "Enter",   3},                 /* DoEnter */
    {201, "A",      20},                 /* EnterDigit('A'), Hexadecimal only */
    {202, "B",      21},                 /* EnterDigit('B'), Hexadecimal only */
    {203, "C",      22},                 /* EnterDigit('C'), Hexadecimal only */
    {204, "R&M",    23},                 /* RecallMemory */
    {205, "D",      24},                 /* EnterDigit('D'), Hexadecimal only */
    {206, "E",      25},                 /* EnterDigit('E'), Hexadecimal only */
    {207, "F",      26},                 /* EnterDigit('F'), Hexadecimal only */
    {208, "&SM",    27},                 /* StoreMemory */
};
static_assert(sizeof aKeyDef / sizeof aKeyDef[0] == 29, "21 keys on keypad 1, 8 on keypad 2");

const int16_t aiSlotId[NUM_SLOTS] = {
    118,                                 /* 0: "Rub" */
    119,                                 /* 1: "0" */
    103,                                 /* 2: "U" */
    121,                                 /* 3: "Enter" */
    114,                                 /* 4: "1" */
    115,                                 /* 5: "2" */
    116,                                 /* 6: "3" */
    117,                                 /* 7: "+" */
    110,                                 /* 8: "4" */
    111,                                 /* 9: "5" */
    112,                                 /* 10: "6" */
    113,                                 /* 11: "-" */
    106,                                 /* 12: "7" */
    107,                                 /* 13: "8" */
    108,                                 /* 14: "9" */
    109,                                 /* 15: "*" */
    101,                                 /* 16: "Cl&r" */
    102,                                 /* 17: "S&wap" */
    120,                                 /* 18: "Lst &X" */
    105,                                 /* 19: "/" */
    201,                                 /* 20: "A" */
    202,                                 /* 21: "B" */
    203,                                 /* 22: "C" */
    204,                                 /* 23: "R&M" */
    205,                                 /* 24: keypad 2's "D" */
    206,                                 /* 25: "E" */
    207,                                 /* 26: "F" */
    208,                                 /* 27: "&SM" */
};
static_assert(sizeof aiSlotId / sizeof aiSlotId[0] == NUM_SLOTS, "one id per slot");

/* The characters that act as a key, whatever the type; KeyIdForChar then
 * refuses those whose button the type greys.  Upper and lower case of a
 * letter are the same key. */
static const struct {
    char ch;
    int16_t iId;
} aCharKey[] = {
    {'0', 119},                          /* digit 0 */
    {'1', 114},                          /* digit 1 */
    {'2', 115},                          /* digit 2 */
    {'3', 116},                          /* digit 3 */
    {'4', 110},                          /* digit 4 */
    {'5', 111},                          /* digit 5 */
    {'6', 112},                          /* digit 6 */
    {'7', 106},                          /* digit 7 */
    {'8', 107},                          /* digit 8 */
    {'9', 108},                          /* digit 9 */
    {'A', 201},                          /* hexadecimal digit A */
    {'B', 202},                          /* hexadecimal digit B */
    {'C', 203},                          /* hexadecimal digit C */
    {'D', 205},                          /* hexadecimal digit D, never the roll key */
    {'E', 206},                          /* hexadecimal digit E */
    {'F', 207},                          /* hexadecimal digit F */
    {'*', 109},                          /* multiply */
    {'+', 117},                          /* add */
    {'-', 113},                          /* subtract */
    {'/', 105},                          /* divide */
    {'M', 204},                          /* R&M, the underlined M */
    {'R', 101},                          /* Clr, the underlined r */
    {'S', 208},                          /* &SM, the underlined S */
    {'W', 102},                          /* Swap, the underlined w */
    {'X', 120},                          /* Lst X, the underlined X */
};
static_assert(sizeof aCharKey / sizeof aCharKey[0] == 25, "16 digits, 4 operators, 5 letters");

static int UpperAscii(int ch)
{
    return (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch;
}

static int IdForCharAnyType(int ch)
{
    ch = UpperAscii(ch);
    for (const auto &key : aCharKey)
        if (key.ch == ch)
            return key.iId;
    return 0;
}

int DigitKeyId(int ch)
{
    int iUpper = UpperAscii(ch);
    if ((iUpper >= '0' && iUpper <= '9') || (iUpper >= 'A' && iUpper <= 'F'))
        return IdForCharAnyType(iUpper);
    return 0;
}

int SlotOfId(int iId)
{
    for (const KEYDEF &key : aKeyDef)
        if (key.iId == iId)
            return key.iSlot;
    return -1;
}

int KeyIdForChar(int ch)
{
    int iId = IdForCharAnyType(ch);
    if (iId == 0)
        return 0;
    int iSlot = SlotOfId(iId);
    return IsKeyEnabled(iSlot) ? iId : 0;
}

/* The digit of a digit button, or 0 for any other button. */
static int DigitOfId(int iId)
{
    for (const auto &key : aCharKey)
        if (key.iId == iId && DigitKeyId(key.ch) != 0)
            return key.ch;
    return 0;
}

static void RunOperation(int iId)
{
    switch (iId) {
    case 101: ClearX(); break;
    case 102: SwapXY(); break;
    case 103: StackDrop(1); ResetEntry(1); break;   /* even after a refused check */
    case 104: StackLift(1); ResetEntry(1); break;   /* even after a refused check */
    case 105: DoArith('/'); break;
    case 109: DoArith('*'); break;
    case 113: DoArith('-'); break;
    case 117: DoArith('+'); break;
    case 118: Rubout(); break;
    case 120: DoLastX(); break;
    case 121: DoEnter(); break;
    case 204: RecallMemory(); break;
    case 208: StoreMemory(); break;
    default:  EnterDigit(DigitOfId(iId)); break;
    }
}

int RunKey(int iId)
{
    int iSlot = SlotOfId(iId);
    if (iSlot < 0 && iId != ID_ROLLDOWN)
        return 0;
    /* A key the current type greys cannot be pressed: nothing happens. */
    if (iSlot >= 0 && !IsKeyEnabled(iSlot))
        return 1;
    RunOperation(iId);
    return 1;
}
