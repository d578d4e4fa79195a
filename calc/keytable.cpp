/*
 * keytable.cpp - the one table of the calculator's keys, used alike by the
 * keypads, the keyboard and the console calculator, and the tables derived
 * from it when it is compiled (the key of each slot, the key of each typed
 * character, the keys that follow the type), so that they cannot drift.
 */
#include "calc.h"
#include "calcview.h"

constexpr KEYDEF aKeyDef[NUM_KEYS] = {
    /* id            caption   slot     typed  operation      types */
    {IDK_CLR,        "Cl&r",   16,      'R',   KOP_CLEAR,     KEN_ALWAYS},     /* ClearX; r, the underlined letter */
    {IDK_SWAP,       "S&wap",  17,      'W',   KOP_SWAP,      KEN_ALWAYS},     /* SwapXY; w */
    {IDK_ROLLUP,     "U",       2,      0,     KOP_ROLLUP,    KEN_ALWAYS},     /* roll up; no typed key */
    {IDK_ROLLDOWN,   "D",      NO_SLOT, 0,     KOP_ROLLDOWN,  KEN_ALWAYS},     /* roll down; a typed D is the digit */
    {IDK_DIVIDE,     "/",      19,      '/',   KOP_ARITH,     KEN_ALWAYS},     /* DoArith('/') */
    {IDK_7,          "7",      12,      '7',   KOP_DIGIT,     KEN_ALWAYS},     /* EnterDigit('7') */
    {IDK_8,          "8",      13,      '8',   KOP_DIGIT,     KEN_NOT_OCTAL},  /* EnterDigit('8') */
    {IDK_9,          "9",      14,      '9',   KOP_DIGIT,     KEN_NOT_OCTAL},  /* EnterDigit('9') */
    {IDK_MULTIPLY,   "*",      15,      '*',   KOP_ARITH,     KEN_ALWAYS},     /* DoArith('*') */
    {IDK_4,          "4",       8,      '4',   KOP_DIGIT,     KEN_ALWAYS},     /* EnterDigit('4') */
    {IDK_5,          "5",       9,      '5',   KOP_DIGIT,     KEN_ALWAYS},     /* EnterDigit('5') */
    {IDK_6,          "6",      10,      '6',   KOP_DIGIT,     KEN_ALWAYS},     /* EnterDigit('6') */
    {IDK_SUBTRACT,   "-",      11,      '-',   KOP_ARITH,     KEN_ALWAYS},     /* DoArith('-') */
    {IDK_1,          "1",       4,      '1',   KOP_DIGIT,     KEN_ALWAYS},     /* EnterDigit('1') */
    {IDK_2,          "2",       5,      '2',   KOP_DIGIT,     KEN_ALWAYS},     /* EnterDigit('2') */
    {IDK_3,          "3",       6,      '3',   KOP_DIGIT,     KEN_ALWAYS},     /* EnterDigit('3') */
    {IDK_ADD,        "+",       7,      '+',   KOP_ARITH,     KEN_ALWAYS},     /* DoArith('+') */
    {IDK_RUB,        "Rub",     0,      0,     KOP_RUBOUT,    KEN_ALWAYS},     /* Rubout; Backspace is a virtual key */
    {IDK_0,          "0",       1,      '0',   KOP_DIGIT,     KEN_ALWAYS},     /* EnterDigit('0') */
    {IDK_LASTX,      "Lst &X", 18,      'X',   KOP_LASTX,     KEN_ALWAYS},     /* DoLastX; x */
    {IDK_ENTER,      "Enter",   3,      0,     KOP_ENTER,     KEN_ALWAYS},     /* DoEnter; Return is a virtual key */
    {IDK_A,          "A",      20,      'A',   KOP_DIGIT,     KEN_HEX_ONLY},   /* EnterDigit('A') */
    {IDK_B,          "B",      21,      'B',   KOP_DIGIT,     KEN_HEX_ONLY},   /* EnterDigit('B') */
    {IDK_C,          "C",      22,      'C',   KOP_DIGIT,     KEN_HEX_ONLY},   /* EnterDigit('C') */
    {IDK_RM,         "R&M",    23,      'M',   KOP_RECALL,    KEN_ALWAYS},     /* RecallMemory; m */
    {IDK_D,          "D",      24,      'D',   KOP_DIGIT,     KEN_HEX_ONLY},   /* EnterDigit('D'), never the roll key */
    {IDK_E,          "E",      25,      'E',   KOP_DIGIT,     KEN_HEX_ONLY},   /* EnterDigit('E') */
    {IDK_F,          "F",      26,      'F',   KOP_DIGIT,     KEN_HEX_ONLY},   /* EnterDigit('F') */
    {IDK_SM,         "&SM",    27,      'S',   KOP_STORE,     KEN_ALWAYS},     /* StoreMemory; s */
};
static_assert(sizeof aKeyDef / sizeof aKeyDef[0] == NUM_KEYS, "21 keys on keypad 1, 8 on keypad 2");
static_assert(IDK_KEYPAD1_LAST - IDK_KEYPAD1_FIRST + 1 + IDK_KEYPAD2_LAST - IDK_KEYPAD2_FIRST + 1 ==
                  NUM_KEYS,
              "each keypad's ids run without a gap");

/* ---- Checks and derived tables, made when this file is compiled --------- */

/* The row of button iId: keypad 1's ids first, then keypad 2's; -1 for any
 * other id. */
static constexpr int KeyIndex(int iId)
{
    if (iId >= IDK_KEYPAD1_FIRST && iId <= IDK_KEYPAD1_LAST)
        return iId - IDK_KEYPAD1_FIRST;
    if (iId >= IDK_KEYPAD2_FIRST && iId <= IDK_KEYPAD2_LAST)
        return IDK_KEYPAD1_LAST - IDK_KEYPAD1_FIRST + 1 + iId - IDK_KEYPAD2_FIRST;
    return -1;
}

static constexpr bool RowsInIdOrder()
{
    for (int i = 0; i < NUM_KEYS; i++)
        if (KeyIndex(aKeyDef[i].iId) != i)
            return false;
    return true;
}
static_assert(RowsInIdOrder(), "row i holds the key of KeyIndex i");

/* Every slot is held by exactly one key, and only the roll-down key has none. */
static constexpr bool SlotsHeldOnce()
{
    int nNoSlot = 0;
    for (int iSlot = 0; iSlot < NUM_SLOTS; iSlot++) {
        int nHolders = 0;
        for (const KEYDEF &key : aKeyDef)
            nHolders += key.iSlot == iSlot;
        if (nHolders != 1)
            return false;
    }
    for (const KEYDEF &key : aKeyDef)
        nNoSlot += key.iSlot == NO_SLOT;
    return nNoSlot == 1 && aKeyDef[KeyIndex(IDK_ROLLDOWN)].iSlot == NO_SLOT;
}
static_assert(SlotsHeldOnce(), "slots 0..27 each held once; the roll-down key has none");

/* A typed character acts as one key at most, and digits and operators are
 * their own argument. */
static constexpr bool TypedKeysSound()
{
    for (int i = 0; i < NUM_KEYS; i++) {
        char ch = aKeyDef[i].chTyped;
        if (ch >= 'a' && ch <= 'z')
            return false;                /* rows hold the upper case */
        if ((aKeyDef[i].iOp == KOP_DIGIT || aKeyDef[i].iOp == KOP_ARITH) &&
            (ch == 0 || aKeyDef[i].szCaption[0] != ch || aKeyDef[i].szCaption[1] != 0))
            return false;
        for (int j = i + 1; j < NUM_KEYS; j++)
            if (ch != 0 && aKeyDef[j].chTyped == ch)
                return false;
    }
    return true;
}
static_assert(TypedKeysSound(), "one key per typed character; a digit or operator types its caption");

/* The row of each slot's key. */
typedef struct tagSLOTKEYS {
    int8_t aiRow[NUM_SLOTS];
} SLOTKEYS;

static constexpr SLOTKEYS MakeSlotKeys()
{
    SLOTKEYS slots = {};
    for (int i = 0; i < NUM_KEYS; i++)
        if (aKeyDef[i].iSlot != NO_SLOT)
            slots.aiRow[aKeyDef[i].iSlot] = (int8_t)i;
    return slots;
}
static constexpr SLOTKEYS slotKeys = MakeSlotKeys();

/* The row of each typed character, upper and lower case alike, plus one;
 * 0 where the character is no key. */
typedef struct tagCHARKEYS {
    int8_t aiRow[128];
} CHARKEYS;

static constexpr CHARKEYS MakeCharKeys()
{
    CHARKEYS chars = {};
    for (int i = 0; i < NUM_KEYS; i++) {
        char ch = aKeyDef[i].chTyped;
        if (ch == 0)
            continue;
        chars.aiRow[(int)ch] = (int8_t)(i + 1);
        if (ch >= 'A' && ch <= 'Z')
            chars.aiRow[ch - 'A' + 'a'] = (int8_t)(i + 1);
    }
    return chars;
}
static constexpr CHARKEYS charKeys = MakeCharKeys();
static_assert(charKeys.aiRow[(int)'d'] == KeyIndex(IDK_D) + 1, "a typed d is keypad 2's digit");

/* The slots of the keys that follow the type, in the order EnableTypeKeys
 * sets them: the Hexadecimal digits A to F, then 8 and 9. */
#define NUM_TYPE_KEYS 8
typedef struct tagTYPEKEYS {
    int16_t aiSlot[NUM_TYPE_KEYS];
} TYPEKEYS;

static constexpr int CountTypeKeys()
{
    int n = 0;
    for (const KEYDEF &key : aKeyDef)
        n += key.iEnable != KEN_ALWAYS;
    return n;
}
static_assert(CountTypeKeys() == NUM_TYPE_KEYS, "A..F, 8 and 9 follow the type");

static constexpr TYPEKEYS MakeTypeKeys()
{
    TYPEKEYS keys = {};
    int n = 0;
    for (const KEYDEF &key : aKeyDef)
        if (key.iEnable == KEN_HEX_ONLY)
            keys.aiSlot[n++] = key.iSlot;
    for (const KEYDEF &key : aKeyDef)
        if (key.iEnable == KEN_NOT_OCTAL)
            keys.aiSlot[n++] = key.iSlot;
    return keys;
}
static constexpr TYPEKEYS typeKeys = MakeTypeKeys();

/* ---- Lookups ------------------------------------------------------------ */

const KEYDEF *KeyDefOfId(int iId)
{
    int i = KeyIndex(iId);
    return i < 0 ? 0 : &aKeyDef[i];
}

int SlotOfId(int iId)
{
    int i = KeyIndex(iId);
    return i < 0 ? NO_SLOT : aKeyDef[i].iSlot;
}

int IdOfSlot(int iSlot)
{
    if (iSlot < 0 || iSlot >= NUM_SLOTS)
        return 0;
    return aKeyDef[slotKeys.aiRow[iSlot]].iId;
}

/* The row of typed character ch whatever the type, or 0. */
static const KEYDEF *KeyDefOfChar(int ch)
{
    if (ch < 0 || ch >= 128 || charKeys.aiRow[ch] == 0)
        return 0;
    return &aKeyDef[charKeys.aiRow[ch] - 1];
}

int DigitKeyId(int ch)
{
    const KEYDEF *pKey = KeyDefOfChar(ch);
    return pKey && pKey->iOp == KOP_DIGIT ? pKey->iId : 0;
}

static int KeyEnabled(const KEYDEF *pKey)
{
    switch (pKey->iEnable) {
    case KEN_HEX_ONLY:  return iType == TYPE_HEX;
    case KEN_NOT_OCTAL: return iType != TYPE_OCTAL;
    default:            return 1;    /* every other key, R&M and &SM among them */
    }
}

int IsKeyEnabled(int iSlot)
{
    if (iSlot < 0 || iSlot >= NUM_SLOTS)
        return 1;
    return KeyEnabled(&aKeyDef[slotKeys.aiRow[iSlot]]);
}

void EnableTypeKeys(void)
{
    for (int iSlot : typeKeys.aiSlot)
        EnableKey(iSlot, IsKeyEnabled(iSlot));
}

int KeyIdForChar(int ch)
{
    const KEYDEF *pKey = KeyDefOfChar(ch);
    return pKey && KeyEnabled(pKey) ? pKey->iId : 0;
}

/* ---- Running a key ------------------------------------------------------- */

static void RunOperation(const KEYDEF *pKey)
{
    switch (pKey->iOp) {
    case KOP_DIGIT:    EnterDigit(pKey->chTyped); break;
    case KOP_ARITH:    DoArith(pKey->chTyped); break;
    case KOP_CLEAR:    ClearX(); break;
    case KOP_SWAP:     SwapXY(); break;
    case KOP_ROLLUP:   StackDrop(1); ResetEntry(1); break;   /* even after a refused check */
    case KOP_ROLLDOWN: StackLift(1); ResetEntry(1); break;   /* even after a refused check */
    case KOP_RUBOUT:   Rubout(); break;
    case KOP_LASTX:    DoLastX(); break;
    case KOP_ENTER:    DoEnter(); break;
    case KOP_RECALL:   RecallMemory(); break;
    case KOP_STORE:    StoreMemory(); break;
    }
}

int RunKey(int iId)
{
    const KEYDEF *pKey = KeyDefOfId(iId);
    if (!pKey)
        return 0;
    /* A key the current type greys cannot be pressed: nothing happens. */
    if (KeyEnabled(pKey)) {
        BeginStep();
        RunOperation(pKey);
        EndStep();
    }
    return 1;
}
