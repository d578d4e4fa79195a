/*
 * man_words.h - the words a man page sets in bold, for tests that hold a
 * page to the tables it describes.
 */
#ifndef KAVR_TESTS_MAN_WORDS_H
#define KAVR_TESTS_MAN_WORDS_H

#include <set>
#include <string>

/* The words of the .B, .BR and .RB lines of the page at sPath ("\-" read
 * as "-", quotes and commas as blanks); with sFrom, only those after the
 * line sFrom and before the next line sTo. */
std::set<std::string> ManPageBoldWords(const std::string &sPath, const std::string &sFrom = "",
                                       const std::string &sTo = "");

#endif
