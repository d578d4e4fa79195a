/*
 * keys.h - the calculator's keys: the named id of every keypad button,
 * and the one table (keytable.cpp) that gives each key its caption, its
 * slot, the character typed for it, its operation and the types it works
 * in.  The keypads, the keyboard and the console calculator all go
 * through this table; no other file writes a key's id as a number.
 */
#ifndef KAVR_KEYS_H
#define KAVR_KEYS_H

#include <stdint.h>

/* ---- Button ids -------------------------------------------------------- */

/* Keypad 1 (KAVKBD1DLG): the decimal digits, the operations, Enter and the
 * stack keys. */
#define IDK_CLR       101                /* "Cl&r" */
#define IDK_SWAP      102                /* "S&wap" */
#define IDK_ROLLUP    103                /* "U" */
#define IDK_ROLLDOWN  104                /* "D", the roll key: the only key without a slot */
#define IDK_DIVIDE    105                /* "/" */
#define IDK_7         106                /* "7" */
#define IDK_8         107                /* "8" */
#define IDK_9         108                /* "9" */
#define IDK_MULTIPLY  109                /* "*" */
#define IDK_4         110                /* "4" */
#define IDK_5         111                /* "5" */
#define IDK_6         112                /* "6" */
#define IDK_SUBTRACT  113                /* "-" */
#define IDK_1         114                /* "1" */
#define IDK_2         115                /* "2" */
#define IDK_3         116                /* "3" */
#define IDK_ADD       117                /* "+" */
#define IDK_RUB       118                /* "Rub" */
#define IDK_0         119                /* "0" */
#define IDK_LASTX     120                /* "Lst &X" */
#define IDK_ENTER     121                /* "Enter" */

/* Keypad 2 (KAVKBD2DLG): the hexadecimal digits and the memory keys. */
#define IDK_A         201                /* "A" */
#define IDK_B         202                /* "B" */
#define IDK_C         203                /* "C" */
#define IDK_RM        204                /* "R&M" */
#define IDK_D         205                /* "D", the hexadecimal digit */
#define IDK_E         206                /* "E" */
#define IDK_F         207                /* "F" */
#define IDK_SM        208                /* "&SM" */

/* Each keypad's ids run without a gap from its first to its last. */
#define IDK_KEYPAD1_FIRST IDK_CLR
#define IDK_KEYPAD1_LAST  IDK_ENTER
#define IDK_KEYPAD2_FIRST IDK_A
#define IDK_KEYPAD2_LAST  IDK_SM

#define NUM_KEYS  29                     /* 21 on keypad 1, 8 on keypad 2 */
#define NUM_SLOTS 28                     /* every key but the roll-down "D" */
#define NO_SLOT   (-1)

/* ---- The key table ------------------------------------------------------- */

/* Operations (calc.h).  A digit key's and an arithmetic key's argument is
 * the row's typed character. */
#define KOP_DIGIT     0                  /* EnterDigit(ch) */
#define KOP_ARITH     1                  /* DoArith(ch) */
#define KOP_CLEAR     2                  /* ClearX */
#define KOP_SWAP      3                  /* SwapXY */
#define KOP_ROLLUP    4                  /* StackDrop(1), then ResetEntry(1) */
#define KOP_ROLLDOWN  5                  /* StackLift(1), then ResetEntry(1) */
#define KOP_RUBOUT    6                  /* Rubout */
#define KOP_LASTX     7                  /* DoLastX */
#define KOP_ENTER     8                  /* DoEnter */
#define KOP_RECALL    9                  /* RecallMemory */
#define KOP_STORE     10                 /* StoreMemory */

/* The display types a key works in; in the others it is grey. */
#define KEN_ALWAYS    0                  /* every type */
#define KEN_HEX_ONLY  1                  /* Hexadecimal only: A to F */
#define KEN_NOT_OCTAL 2                  /* every type but Octal: 8 and 9 */

typedef struct tagKEYDEF {
    int16_t iId;                         /* button id, IDK_ */
    const char *szCaption;               /* button caption, '&' before the mnemonic */
    int16_t iSlot;                       /* slot in ahKey, NO_SLOT for the roll-down key */
    char chTyped;                        /* the character typed for it (upper case), 0: none */
    int16_t iOp;                         /* KOP_ */
    int16_t iEnable;                     /* KEN_ */
} KEYDEF;

extern const KEYDEF aKeyDef[NUM_KEYS];   /* in id order: keypad 1, then keypad 2 */

/* The row of button iId, or 0 for any other id. */
const KEYDEF *KeyDefOfId(int iId);

/* The key slot of button iId, or NO_SLOT (roll-down key, unknown ids). */
int SlotOfId(int iId);

/* The button id of slot iSlot, or 0 for a number that is no slot. */
int IdOfSlot(int iSlot);

/* Runs the operation of button iId.  Returns 1 for a button id (a key the
 * current type greys does nothing), 0 (and does nothing) for any other id. */
int RunKey(int iId);

/* The button that typed character ch acts as in the current type (digits,
 * operators, a..f in Hexadecimal only, 8 and 9 not in Octal, and the
 * letters M R S W X of the captions), or 0 when ch is not a key. */
int KeyIdForChar(int ch);

/* The button of digit character ch ('0'..'9', 'A'..'F' in either case;
 * 'D' is keypad 2's digit, never the roll key) whatever the current type,
 * or 0. */
int DigitKeyId(int ch);

/* 1 when the key of slot iSlot is enabled in the current type (A..F only
 * in Hexadecimal, 8 and 9 not in Octal, every other key always). */
int IsKeyEnabled(int iSlot);

/* Enables or greys, through EnableKey, the keys that follow the type:
 * A to F, then 8 and 9. */
void EnableTypeKeys(void);

#endif
