/*
 * vocabulary_test.cpp - kavrc and kavr-tc, run as processes, take every
 * word of the one vocabulary (cli/vocabulary.h): both spellings of a
 * display type and every standard's word; their --help and their man
 * pages list the same words.
 */
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "man_words.h"
#include "run_tool.h"
#include "vocabulary.h"

namespace {

/* Every spelling of each display type, with the type. */
std::vector<std::pair<std::string, int>> EveryTypeWord()
{
    // A type without a second spelling has a null szOther and gives one pair; the others give two
    // pairs with the same iType.
    std::vector<std::pair<std::string, int>> words;
    for (const TYPEWORDS &type : aTypeWords) {
        words.push_back({type.szWord, type.iType});
        if (type.szOther)
            words.push_back({type.szOther, type.iType});
    }
    return words;
}

}  // namespace

TEST(Vocabulary, KavrTcTakesEveryTypeAndStandardWord)
{
    for (const auto &[sWord, iType] : EveryTypeWord())
        for (const STANDARDDEF &standard : aStandard) {
            // The reference request uses the word TypeWord gives for the type, so both spellings
            // are held to one answer.
            std::string sAs = std::string(TypeWord(iType)) + " " + standard.szWord;
            SCOPED_TRACE(sWord + " " + standard.szWord);
            // With no arguments kavr-tc reads its standard input, so one process answers both
            // requests, one line each and in order.
            ToolRun run = RunTool(KAVR_TC_PATH, {}, "render " + sWord + " " + standard.szWord + " 1800\n" +
                                                       "render " + sAs + " 1800\n");
            // Two refusals of the same standard word would be equal lines and pass the comparison
            // below; the exit status, 1 after any failed request, tells them from real answers.
            EXPECT_EQ(run.iStatus, 0) << run.sOut;
            std::istringstream lines(run.sOut);
            std::string sFirst, sSecond;
            std::getline(lines, sFirst);
            std::getline(lines, sSecond);
            EXPECT_EQ(sFirst, sSecond);
        }
    /* The old spellings, by what they answer. */
    EXPECT_EQ(RunTool(KAVR_TC_PATH, {"render", "df", "ntsc", "1800"}, "").sOut, "1:00;02\n");
    // Count 1800 is the first frame of the second minute, where drop-frame numbering skips ;00 and
    // ;01, hence 1:00;02.
    EXPECT_EQ(RunTool(KAVR_TC_PATH, {"render", "drop", "ntsc", "1800"}, "").sOut, "1:00;02\n");
    EXPECT_EQ(RunTool(KAVR_TC_PATH, {"render", "dec", "ntsc", "1800"}, "").sOut, "1,800\n");
    EXPECT_EQ(RunTool(KAVR_TC_PATH, {"render", "decimal", "pal", "1800"}, "").sOut, "1,800\n");
    // From 30 to 24 frames a second the count shrinks by 24/30: 1800 becomes 1440.
    EXPECT_EQ(RunTool(KAVR_TC_PATH, {"convert", "drop", "film", "ntsc", "1800"}, "").sOut, "1440\n");
}

TEST(Vocabulary, KavrcTakesEveryTypeAndStandardWord)
{
    for (const auto &[sWord, iType] : EveryTypeWord()) {
        SCOPED_TRACE(sWord);
        // The type word is the whole input, so the registers still hold 0 and only the type can
        // differ between runs.
        ToolRun run = RunTool(KAVRC_PATH, {"--trace", "--stack", "-e", sWord}, "");
        EXPECT_EQ(run.iStatus, 0) << run.sErr;
        EXPECT_NE(run.sOut.find(std::string("| ") + aszTypeLabel[iType] + " |"), std::string::npos) << run.sOut;
        // The stack names the type by its TypeWord, so a word given in the other spelling must
        // come back in that one.
        EXPECT_NE(run.sOut.find(std::string("x=0/") + TypeWord(iType)), std::string::npos) << run.sOut;
    }
    for (const STANDARDDEF &standard : aStandard) {
        // The text expected below is the question asked on leaving NTSC, so NTSC itself has no
        // case here.
        if (standard.iStd == STD_NTSC)
            continue;
        SCOPED_TRACE(standard.szWord);
        // The ok in the same input answers the question that the standard's word raises; the 0
        // expected after it is the cleared display.
        ToolRun run = RunTool(KAVRC_PATH, {"-e", std::string(standard.szWord) + " ok"}, "");
        EXPECT_EQ(run.iStatus, 0) << run.sErr;
        EXPECT_EQ(run.sOut, std::string("? Changing from NTSC to ") + standard.szName + " will clear KAVR, Ok?\n0\n");
    }
    /* df and dec name types, as in kavr-tc; the hex digits D E C are typed
     * with a 0 in front, or one by one. */
    EXPECT_EQ(RunTool(KAVRC_PATH, {"-e", "1800 hex dec"}, "").sOut, "540\n");   /* 18:00 is 540 frames */
    EXPECT_EQ(RunTool(KAVRC_PATH, {"-e", "hex 0dec"}, "").sOut, "DEC\n");
    // The digits 10000 are entered as 1:00:00, which is 60 x 30 = 1800 frames, and the same count
    // reads 1:00;02 in drop-frame.
    EXPECT_EQ(RunTool(KAVRC_PATH, {"-e", "10000 df"}, "").sOut, "1:00;02\n");
    EXPECT_EQ(RunTool(KAVRC_PATH, {"-e", "hex cafe"}, "").sOut, "CAFE\n");      /* other words of hex digits */
}

TEST(Vocabulary, HelpListsEveryWord)
{
    std::string sKavrTc = RunTool(KAVR_TC_PATH, {"--help"}, "").sOut;
    std::string sKavrc = RunTool(KAVRC_PATH, {"--help"}, "").sOut;
    // Each list must stand in the help in one piece, exactly as the function builds it; a line
    // break put inside it would fail here.
    EXPECT_NE(sKavrTc.find(TypeWordList()), std::string::npos) << sKavrTc;
    EXPECT_NE(sKavrTc.find(StandardWordList()), std::string::npos) << sKavrTc;
    // Two blanks, the word, one blank and the arguments: the start of each request line as
    // kavr-tc's Usage lays it out.
    for (const REQUESTWORD &request : aRequestWords)
        EXPECT_NE(sKavrTc.find(std::string("  ") + request.szWord + " " + request.szArgs), std::string::npos);
    EXPECT_NE(sKavrc.find(TypeWordList()), std::string::npos) << sKavrc;
    EXPECT_NE(sKavrc.find(StandardWordList()), std::string::npos) << sKavrc;
    EXPECT_NE(sKavrc.find(KeyWordList()), std::string::npos) << sKavrc;
    EXPECT_NE(sKavrc.find(AnswerWordList()), std::string::npos) << sKavrc;
    for (const char *szWord : {WORD_UNDO, WORD_REDO, WORD_TAPE})
        EXPECT_NE(sKavrc.find(szWord), std::string::npos) << szWord;
}

TEST(Vocabulary, ManPagesListEveryWord)
{
    // No sFrom is given, so bold words from the whole page count. A page that cannot be read gives
    // an empty set, and the checks below then fail instead of passing unnoticed.
    std::set<std::string> kavrc = ManPageBoldWords(KAVR_MAN_DIR "/kavrc.1.in");
    std::set<std::string> kavrTc = ManPageBoldWords(KAVR_MAN_DIR "/kavr-tc.1.in");
    for (const auto &[sWord, iType] : EveryTypeWord()) {
        EXPECT_TRUE(kavrc.count(sWord)) << "kavrc(1) lacks " << sWord;
        EXPECT_TRUE(kavrTc.count(sWord)) << "kavr-tc(1) lacks " << sWord;
    }
    for (const STANDARDDEF &standard : aStandard) {
        EXPECT_TRUE(kavrc.count(standard.szWord)) << "kavrc(1) lacks " << standard.szWord;
        EXPECT_TRUE(kavrTc.count(standard.szWord)) << "kavr-tc(1) lacks " << standard.szWord;
    }
    // Keys and answer words are looked for in kavrc's page only, as the requests further down are
    // in kavr-tc's only.
    for (const KEYWORD &key : aKeyWords)
        EXPECT_TRUE(kavrc.count(key.szWord)) << "kavrc(1) lacks " << key.szWord;
    for (const char *szWord : aszAnswerWords)
        EXPECT_TRUE(kavrc.count(szWord)) << "kavrc(1) lacks " << szWord;
    EXPECT_TRUE(kavrc.count(WORD_TIMECHECK) && kavrc.count(WORD_DIVCHECK));
    EXPECT_TRUE(kavrc.count(WORD_UNDO) && kavrc.count(WORD_REDO) && kavrc.count(WORD_TAPE));
    for (const REQUESTWORD &request : aRequestWords)
        EXPECT_TRUE(kavrTc.count(request.szWord)) << "kavr-tc(1) lacks " << request.szWord;
}

TEST(Vocabulary, NoWordNamesTwoThings)
{
    std::set<std::string> seen;
    // insert gives false in second when the word is already there, so the check fails at the later
    // of two equal words and prints it. One set shared by all the tables also catches a clash
    // between tables, such as a key spelled like a type.
    auto add = [&seen](const std::string &sWord) { EXPECT_TRUE(seen.insert(sWord).second) << sWord; };
    for (const auto &[sWord, iType] : EveryTypeWord())
        add(sWord);
    for (const STANDARDDEF &standard : aStandard)
        add(standard.szWord);
    for (const KEYWORD &key : aKeyWords)
        add(key.szWord);
    for (const char *szWord : aszAnswerWords)
        add(szWord);
    add(WORD_TIMECHECK);
    add(WORD_DIVCHECK);
    add(WORD_UNDO);
    add(WORD_REDO);
    // The request words are not added: kavr-tc looks up only the first word of a line as a
    // request, so they are told apart by position.
    add(WORD_TAPE);
}
