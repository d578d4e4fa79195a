/*
 * vocabulary.cpp - looking words up in the vocabulary's tables.
 */
#include "vocabulary.h"

// Looks words up in the constant tables of vocabulary.h by scanning from the first row, and joins
// the same tables into word lists. Matches are exact, case included; a miss gives -1, or 0 for
// keys. No call changes shared state, so order is free.
int TypeOfWord(std::string_view sWord)
{
    // The null test must come first: comparing a string_view with a null pointer is undefined.
    for (const TYPEWORDS &words : aTypeWords)
        if (sWord == words.szWord || (words.szOther && sWord == words.szOther))
            return words.iType;
    return -1;
}

const char *TypeWord(int iDisplayType)
{
    if (iDisplayType < 0 || iDisplayType >= NUM_TYPES)
        return "?";
    // Indexes without a search, so row t must hold type t.
    return aTypeWords[iDisplayType].szWord;
}

/* Appends szWord to s, after a blank unless s is empty. */
static void AddWord(std::string &s, const char *szWord)
{
    (s += s.empty() ? "" : " ") += szWord;
}

/* The word of every row of a table, joined by single blanks. */
template <typename ROWS, typename WORDOF>
static std::string JoinWords(const ROWS &rows, WORDOF wordOf)
{
    std::string s;
    for (const auto &row : rows)
        AddWord(s, wordOf(row));
    return s;
}

std::string TypeWordList()
{
    // JoinWords takes one word a row; here a row may give two, as in "drop df".
    std::string s;
    for (const TYPEWORDS &words : aTypeWords) {
        AddWord(s, words.szWord);
        if (words.szOther)
            AddWord(s, words.szOther);
    }
    return s;
}

int StandardOfWord(std::string_view sWord)
{
    for (const STANDARDDEF &standard : aStandard)
        if (sWord == standard.szWord)
            return standard.iStd;
    return -1;
}

std::string StandardWordList()
{
    return JoinWords(aStandard, [](const STANDARDDEF &standard) { return standard.szWord; });
}

int KeyOfWord(std::string_view sWord)
{
    for (const KEYWORD &key : aKeyWords)
        if (sWord == key.szWord)
            return key.iId;
    return 0;
}

std::string KeyWordList()
{
    return JoinWords(aKeyWords, [](const KEYWORD &key) { return key.szWord; });
}

std::string AnswerWordList()
{
    return JoinWords(aszAnswerWords, [](const char *szWord) { return szWord; });
}

int RequestOfWord(std::string_view sWord)
{
    // The index is the answer, so rows must follow the REQ_ enum: "wrap" in row 2 gives REQ_WRAP.
    for (int i = 0; i < NUM_REQUESTS; i++)
        if (sWord == aRequestWords[i].szWord)
            return i;
    return -1;
}

std::string RequestWordList()
{
    return JoinWords(aRequestWords, [](const REQUESTWORD &request) { return request.szWord; });
}

/* Every type's row stands at its type. */
static constexpr bool TypeWordsInOrder()
{
    for (int t = 0; t < NUM_TYPES; t++)
        if (aTypeWords[t].iType != t)
            return false;
    return true;
}
// Swapping the drop and film rows would make TypeWord(1) return "film"; this stops the build
// instead.
static_assert(TypeWordsInOrder(), "aTypeWords[t] holds the words of type t");
