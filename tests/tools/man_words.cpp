/*
 * man_words.cpp - reading the bold words of a man page's source.
 */
#include "man_words.h"

#include <fstream>
#include <sstream>

// A set keeps a word that is bold in several places once. A page that cannot be opened gives no
// lines and so the empty set, with no other sign of failure.
std::set<std::string> ManPageBoldWords(const std::string &sPath, const std::string &sFrom,
                                       const std::string &sTo)
{
    std::ifstream in(sPath);
    std::set<std::string> words;
    std::string sLine;
    bool bIn = sFrom.empty();
    while (std::getline(in, sLine)) {
        if (!bIn) {
            bIn = sLine == sFrom;
            continue;
        }
        // Without sFrom the whole page is read and sTo is ignored.
        if (!sFrom.empty() && sLine == sTo)
            break;
        // The prefix .B covers .BR too; the macro name itself also lands in the set.
        if (sLine.rfind(".B", 0) != 0 && sLine.rfind(".RB", 0) != 0)
            continue;
        std::string sPlain;
        for (size_t i = 0; i < sLine.size(); i++) {
            if (sLine[i] == '\\' && i + 1 < sLine.size() && sLine[i + 1] == '-')
                continue;                /* "\-" is a "-" */
            sPlain += sLine[i] == '"' || sLine[i] == ',' ? ' ' : sLine[i];
        }
        std::istringstream line(sPlain);
        for (std::string sWord; line >> sWord;)
            words.insert(sWord);
    }
    return words;
}
