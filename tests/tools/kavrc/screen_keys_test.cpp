/*
 * screen_keys_test.cpp - the table of the full screen's keys: no key does
 * two things, every character the desktop keyboard types is a key of the
 * screen, and kavrc(1) lists every key of the table.
 */
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "calc.h"
#include "man_words.h"
#include "screen_keys.h"
#include "terminal.h"

namespace {

/* Every key code a row or a standard may use. */
std::vector<int> EveryKey()
{
    std::vector<int> keys;
    for (int i = 1; i < 256; i++)
        keys.push_back(i);
    for (int i = 0; i < 12; i++) {
        keys.push_back(KEY_F1 + i);
        keys.push_back((KEY_F1 + i) | KEY_CTRL);
    }
    return keys;
}

}  // namespace

TEST(ScreenKeys, NoKeyDoesTwoThings)
{
    for (int iKey : EveryKey()) {
        int nRows = 0;
        for (int i = 0; i < nScreenKeys; i++) {
            const SCREENKEY &key = aScreenKeys[i];
            if (key.iAction == SK_STANDARD) {
                for (const STANDARDDEF &standard : aStandard)
                    nRows += iKey == standard.cKey;
            } else {
                nRows += (iKey < 256 && strchr(key.szChars, iKey) != nullptr && iKey != 0) ||
                         iKey == key.aiKeys[0] || iKey == key.aiKeys[1];
            }
        }
        EXPECT_LE(nRows, 1) << "key " << iKey;
    }
}

TEST(ScreenKeys, EveryCharacterTheKeyboardTypesIsAKey)
{
    iType = TYPE_HEX;                    /* every digit enabled */
    for (int ch = 1; ch < 256; ch++) {
        SCOPED_TRACE(ch);
        int iArg = -1;
        const SCREENKEY *pKey = ScreenKeyOf(ch, &iArg);
        if (KeyIdForChar(ch) != 0) {
            ASSERT_NE(pKey, nullptr);
            EXPECT_EQ(pKey->iAction, SK_BUTTON);
            EXPECT_EQ(iArg, KeyIdForChar(ch));
        } else if (pKey && pKey->iAction == SK_BUTTON) {
            EXPECT_NE(pKey->iArg, 0) << "a row of typed characters holds one the keyboard does not type";
        }
    }
    iType = TYPE_TVFRAMES;
    int iArg = -1;
    ASSERT_NE(ScreenKeyOf('a', &iArg), nullptr);
    EXPECT_EQ(iArg, 0);                  /* a grey button: the key does nothing */
}

TEST(ScreenKeys, TheManPageListsEveryKey)
{
    /* the keys section: from "The keys:" to the next paragraph */
    std::set<std::string> listed = ManPageBoldWords(KAVR_MAN_DIR "/kavrc.1.in", "The keys:", ".PP");
    ASSERT_FALSE(listed.empty());
    for (int i = 0; i < nScreenKeys; i++) {
        const SCREENKEY &key = aScreenKeys[i];
        if (key.iAction == SK_STANDARD) {
            for (const STANDARDDEF &standard : aStandard)
                EXPECT_TRUE(listed.count(std::string(1, standard.cKey))) << "kavrc(1) lacks " << standard.szName;
            continue;
        }
        std::istringstream names(key.szMan);
        for (std::string sName; names >> sName;)
            EXPECT_TRUE(listed.count(sName)) << "kavrc(1) lacks " << sName << " (" << key.szHelp << ")";
    }
}

TEST(ScreenKeys, TheKeyListHasEveryKey)
{
    std::vector<std::string> items = ScreenKeyHelp();
    EXPECT_EQ(items.size(), static_cast<size_t>(nScreenKeys - 1 + NUM_STDS));
    for (const STANDARDDEF &standard : aStandard)
        EXPECT_NE(std::find(items.begin(), items.end(), std::string(1, standard.cKey) + "=" + standard.szName),
                  items.end());
}
