/*
 * vocabulary.h - the one vocabulary of kavrc and kavr-tc: the words of
 * the display types, the standards and the operations.  Both tools take
 * every type and standard word (the spellings they once differed in,
 * drop and df, decimal and dec, name the same type in both), their --help
 * texts are made from these tables and their man pages list the same
 * words.
 */
#ifndef KAVR_CLI_VOCABULARY_H
#define KAVR_CLI_VOCABULARY_H

#include <stdint.h>

#include <string>
#include <string_view>

#include "engine.h"
#include "keys.h"

/* ---- Display types ------------------------------------------------------- */

/* The words of each display type: the one kavrc shows (in --stack and on
 * its screen) first, and another spelling where there is one. */
typedef struct tagTYPEWORDS {
    int16_t iType;
    const char *szWord;
    const char *szOther;         /* nullptr: the type has one word */
} TYPEWORDS;

inline constexpr TYPEWORDS aTypeWords[NUM_TYPES] = {
    {TYPE_TVFRAMES, "tv", nullptr},
    {TYPE_TVDROPFRAME, "drop", "df"},
    {TYPE_FILM, "film", nullptr},
    {TYPE_35MM, "35mm", nullptr},
    {TYPE_16MM, "16mm", nullptr},
    {TYPE_HEX, "hex", nullptr},
    {TYPE_OCTAL, "oct", nullptr},
    {TYPE_DECIMAL, "decimal", "dec"},
};

/* The display type a word names, or -1. */
int TypeOfWord(std::string_view sWord);

/* The first word of a display type ("tv", "drop", ... "decimal"), or "?"
 * for a value outside 0..7. */
const char *TypeWord(int iDisplayType);

/* Every type word in order, joined by single blanks:
 * "tv drop df film 35mm 16mm hex oct decimal dec". */
std::string TypeWordList();

/* ---- Standards: the words of their rows (engine/standards.h) ------------ */

/* The standard a word names, or -1. */
int StandardOfWord(std::string_view sWord);

/* Every standard's word in order, joined by single blanks: "ntsc pal ...". */
std::string StandardWordList();

/* ---- Operations ------------------------------------------------------------ */

/* kavrc's words for the keypad's buttons other than the digits. */
typedef struct tagKEYWORD {
    const char *szWord;
    int16_t iId;                 /* the button (calc/keys.h) */
} KEYWORD;

inline constexpr KEYWORD aKeyWords[] = {
    {"enter", IDK_ENTER},        /* "Enter" */
    {"rub", IDK_RUB},            /* "Rub" */
    {"clr", IDK_CLR},            /* "Cl&r" */
    {"swap", IDK_SWAP},          /* "S&wap" */
    {"up", IDK_ROLLUP},          /* roll key "U" */
    {"down", IDK_ROLLDOWN},      /* roll key "D" of keypad 1 */
    {"lastx", IDK_LASTX},        /* "Lst &X" */
    {"rm", IDK_RM},              /* "R&M" */
    {"sm", IDK_SM},              /* "&SM" */
    {"+", IDK_ADD},              /* "+" */
    {"-", IDK_SUBTRACT},         /* "-" */
    {"*", IDK_MULTIPLY},         /* "*" */
    {"/", IDK_DIVIDE},           /* "/" */
};

/* kavrc's other words: the two checks (each with on or off) and the
 * answers to a question. */
#define WORD_TIMECHECK "timecheck"
#define WORD_DIVCHECK  "divcheck"
/* The steps and the tape: Undo, Redo, and the tape printed. */
#define WORD_UNDO      "undo"
#define WORD_REDO      "redo"
#define WORD_TAPE      "tape"
inline constexpr const char *aszAnswerWords[] = {"yes", "no", "ok", "cancel"};

/* The button a key word names, or 0. */
int KeyOfWord(std::string_view sWord);

/* "+ - * / enter rub clr swap up down lastx rm sm" and "yes no ok cancel" */
std::string KeyWordList();
std::string AnswerWordList();

/* kavr-tc's requests: the word, what follows it and what it answers. */
enum { REQ_RENDER, REQ_PARSE, REQ_WRAP, REQ_CONVERT, REQ_FORMAT, NUM_REQUESTS };
typedef struct tagREQUESTWORD {
    const char *szWord;
    const char *szArgs;
    const char *szAnswer;
} REQUESTWORD;

inline constexpr REQUESTWORD aRequestWords[NUM_REQUESTS] = {
    {"render", "TYPE STD COUNT", "the display text of COUNT"},
    {"parse", "TYPE STD TEXT", "the count read from TEXT"},
    {"wrap", "TYPE STD COUNT", "COUNT wrapped into one day"},
    {"convert", "FROM TO STD COUNT", "COUNT after a change of display type"},
    {"format", "TYPE STD N COUNT", "copy format N of COUNT"},
};

/* The request a word names (REQ_...), or -1. */
int RequestOfWord(std::string_view sWord);

/* "render parse wrap convert format" */
std::string RequestWordList();

#endif
