/*
 * words.h - the words of the kavr-tc protocol: splitting a line into
 * words, and 32-bit counts (the names of types, standards and requests
 * are the vocabulary's, cli/vocabulary.h).
 */
#ifndef KAVR_TC_WORDS_H
#define KAVR_TC_WORDS_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/* Takes the next word off the front of sLine (words are separated by
 * blanks: spaces and tabs); empty when none is left.  After the call sLine
 * starts just behind the word, at the blank that ended it, if any. */
std::string_view NextWord(std::string_view &sLine);

std::optional<int32_t> CountFromWord(std::string_view sWord); /* signed decimal, 32 bits */

/* The word for an error message: printable ASCII as is, other bytes as
 * \xNN, and cut with "..." past 40 characters. */
std::string Quoted(std::string_view sWord);

#endif
