/*
 * words.cpp - splitting kavr-tc requests into words and reading them.
 */
#include "words.h"

#include <charconv>

static bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The word is a view into the caller's text, not a copy, so it lasts only as long as that text.
std::string_view NextWord(std::string_view &sLine)
{
    size_t iStart = 0;
    while (iStart < sLine.size() && IsBlank(sLine[iStart]))
        iStart++;
    size_t iEnd = iStart;
    while (iEnd < sLine.size() && !IsBlank(sLine[iEnd]))
        iEnd++;
    std::string_view sWord = sLine.substr(iStart, iEnd - iStart);
    // The blank that ended the word stays in sLine, because RequestArgs::Text drops exactly one
    // character before the text of parse.
    sLine.remove_prefix(iEnd);
    return sWord;
}

/* Digits with an optional sign, nothing else; from_chars refuses values
 * outside 32 bits. */
std::optional<int32_t> CountFromWord(std::string_view sWord)
{
    bool bPlus = !sWord.empty() && sWord.front() == '+';
    if (bPlus)
        sWord.remove_prefix(1);
    // from_chars reads a minus but no plus, so the plus was removed above. Without the digit test
    // "+-5" would then pass as -5.
    if (sWord.empty() || (bPlus && (sWord.front() < '0' || sWord.front() > '9')))
        return std::nullopt;
    int32_t l = 0;
    auto [pEnd, ec] = std::from_chars(sWord.data(), sWord.data() + sWord.size(), l);
    // "12x" stops before its end and 2147483648 sets ec; both are refused.
    if (ec != std::errc() || pEnd != sWord.data() + sWord.size())
        return std::nullopt;
    return l;
}

std::string Quoted(std::string_view sWord)
{
    static constexpr size_t nShown = 40;
    std::string s = "'";
    for (size_t i = 0; i < sWord.size() && i < nShown; i++) {
        // Unsigned, so that a byte such as 0xE9 indexes acHex with 14 and 9, never with a negative
        // number.
        unsigned char c = static_cast<unsigned char>(sWord[i]);
        if (c >= 0x20 && c < 0x7F) {
            s += static_cast<char>(c);
        } else {
            static constexpr char acHex[] = "0123456789ABCDEF";
            s += "\\x";
            s += acHex[c >> 4];
            s += acHex[c & 15];
        }
    }
    if (sWord.size() > nShown)
        s += "...";
    return s + "'";
}
