// Reading help files: topics, keywords, links, the kinds of text, and
// damaged files that must still show what they can.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "help_file.h"

using help::BlockKind;
using help::HelpFile;
using help::ParseHelpFile;

namespace {

// Several tests below count on the order and spelling here: the topics are numbered 0 (contents),
// 1 (keys) and 2 (menus), and "keyboard" stands under topic 1 while "Keyboard" stands under topic
// 2, so the index has a pair to merge. A change to this text shifts the expected block counts,
// index entries and topic numbers.
const char kSample[] =
    "@file KAVR\n"
    "@topic contents KAVR Help Contents\n"
    "@keywords contents; overview\n"
    "Welcome to the\n"
    "calculator.\n"
    "\n"
    "@link keys\n"
    "@link menus\n"
    "@topic keys The Keys\n"
    "@keywords keys; Enter key; keyboard\n"
    "Each key has a keyboard equivalent:\n"
    "\n"
    "  Enter     Return\n"
    "  CLx       Delete\n"
    "- a list item that\n"
    "  goes on\n"
    "- continued\n"
    "words\n"
    "@topic menus Menus\n"
    "@keywords Keyboard; menus\n"
    "The menu bar.\n";

TEST(HelpFile, ReadsTitleTopicsAndTheirOrder)
{
    HelpFile f = ParseHelpFile(kSample);
    EXPECT_EQ(f.title, "KAVR");
    ASSERT_EQ(f.topics.size(), 3u);
    EXPECT_EQ(f.topics[0].id, "contents");
    EXPECT_EQ(f.topics[0].title, "KAVR Help Contents");
    EXPECT_EQ(f.topics[1].title, "The Keys");
    EXPECT_EQ(f.topics[2].id, "menus");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(f.problems.empty()) << f.problems.front();
}

TEST(HelpFile, JoinsParagraphLinesAndKeepsLinks)
{
    HelpFile f = ParseHelpFile(kSample);
    const auto& b = f.topics[0].blocks;
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].kind, BlockKind::Paragraph);
    EXPECT_EQ(b[0].text, "Welcome to the calculator.");
    EXPECT_EQ(b[1].kind, BlockKind::Link);
    EXPECT_EQ(b[1].target, "keys");
    // The blank line before "@link keys" sets gapBefore. "@link menus" follows directly on the
    // next line, so its flag stays false.
    EXPECT_TRUE(b[1].gapBefore);
    EXPECT_EQ(b[2].target, "menus");
    EXPECT_FALSE(b[2].gapBefore);
}

TEST(HelpFile, KeepsPreformattedLinesAndListItems)
{
    HelpFile f = ParseHelpFile(kSample);
    const auto& b = f.topics[1].blocks;
    // The six blocks are the opening paragraph, two preformatted lines, the first list item, the
    // indented "  goes on", and the second list item.
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[1].kind, BlockKind::Preformatted);
    EXPECT_EQ(b[1].text, "  Enter     Return");
    EXPECT_TRUE(b[1].gapBefore);
    EXPECT_EQ(b[2].text, "  CLx       Delete");
    EXPECT_EQ(b[3].kind, BlockKind::ListItem);
    EXPECT_EQ(b[3].text, "a list item that");
    // A line with two leading blanks is preformatted even after a list item.
    EXPECT_EQ(b[4].kind, BlockKind::Preformatted);
    EXPECT_EQ(b[5].kind, BlockKind::ListItem);
    // "words" has no indent, so it continues the open list item and is joined to it with one
    // space, as lines of a paragraph are.
    EXPECT_EQ(b[5].text, "continued words");
}

TEST(HelpFile, IndexIsSortedWithoutCaseAndMergesTopics)
{
    HelpFile f = ParseHelpFile(kSample);
    std::vector<std::string> words;
    for (const auto& e : f.index)
        words.push_back(e.keyword);
    // Seven keywords are written in the sample, but the two spellings of "keyboard" share one
    // entry, which leaves six. In plain byte order "Enter key" would come first, because capital E
    // sorts before the small letters.
    EXPECT_EQ(words, (std::vector<std::string>{"contents", "Enter key", "keyboard", "keys",
                                               "menus", "overview"}));
    // The result is used as an index unchecked because "KEYB" is known to match. In general
    // IndexEntryFor can return the size of the index.
    const auto& keyboard = f.index[help::IndexEntryFor(f, "KEYB")];
    EXPECT_EQ(keyboard.keyword, "keyboard");
    // Topics are held as positions in f.topics, so 1 is The Keys and 2 is Menus. The keyword keeps
    // the spelling of the first topic that has it.
    EXPECT_EQ(keyboard.topics, (std::vector<int>{1, 2}));
}

TEST(HelpFile, IndexEntryForAPrefix)
{
    HelpFile f = ParseHelpFile(kSample);
    // The expected entry is the first keyword that does not sort before the prefix, without regard
    // to case. A match is therefore not guaranteed: "n" lands on "overview", and "zz" gives 6, one
    // past the last entry, which a caller must test for before it looks the entry up.
    struct Row { const char* prefix; int entry; } rows[] = {
        {"", 0},          // nothing typed: the first keyword
        {"e", 1},         // "Enter key"
        {"KEY", 2},       // "keyboard" sorts before "keys"
        {"keys", 3},
        {"m", 4},
        {"n", 5},         // no keyword starts with n: the next one, "overview"
        {"zz", 6},        // past the end
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.prefix);
        EXPECT_EQ(help::IndexEntryFor(f, r.prefix), r.entry);
    }
}

TEST(HelpFile, FindTopicIgnoresCase)
{
    HelpFile f = ParseHelpFile(kSample);
    // The search is by id, not by title: "KEYS" finds the topic with the id "keys", whose title is
    // "The Keys".
    EXPECT_EQ(help::FindTopic(f, "KEYS"), 1);
    EXPECT_EQ(help::FindTopic(f, "nowhere"), -1);
}

// Damaged files: each row is shown as far as it can be, with a problem noted.
TEST(HelpFile, MalformedInputShowsWhatItCan)
{
    struct Row {
        const char* name;
        std::string text;
        // Even the empty file is expected to give one topic, so topics[0] exists in all of these
        // rows.
        size_t topics;
        // The rows show where a missing title comes from: the @file name for text without a topic,
        // "Contents" when there is no name either, the id when a topic has no title, and a made-up
        // "topic-1" when it has no id.
        const char* firstTitle;
        bool problem;
    } rows[] = {
        {"empty file", "", 1, "Contents", true},
        {"text only, no @topic", "@file T\nJust text.\n", 1, "T", false},
        {"unknown directive", "@topic a A\n@colour red\nText\n", 1, "A", true},
        {"topic without id", "@topic\nText\n", 1, "topic-1", true},
        {"topic without title", "@topic only-id\n", 1, "only-id", false},
        {"keywords before any topic", "@keywords x\n@topic a A\n", 1, "A", true},
        {"link without target", "@topic a A\n@link\n", 1, "A", true},
        {"second @file", "@file A\n@file B\n@topic a A\n", 1, "A", true},
        {"duplicate topic id", "@topic a A\n@topic a B\n", 2, "A", true},
        {"only directives, no newline at end", "@topic a A", 1, "A", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        HelpFile f = ParseHelpFile(r.text);
        // This has to be an ASSERT, since the next line reads topics[0].
        ASSERT_EQ(f.topics.size(), r.topics);
        EXPECT_EQ(f.topics[0].title, r.firstTitle);
        // The comparison works both ways: a damaged row must note a problem, and a row that is
        // merely sparse, such as a topic with an id but no title, must note none.
        EXPECT_EQ(!f.problems.empty(), r.problem);
    }
}

TEST(HelpFile, TextBeforeTheFirstTopicOpensTheContents)
{
    HelpFile f = ParseHelpFile("Preface.\n@topic a A\nBody.\n");
    // No extra topic is made for the preface when a real one follows. It becomes the first block
    // of topic "a", and stays apart from "Body." although no blank line divides them.
    ASSERT_EQ(f.topics.size(), 1u);
    ASSERT_EQ(f.topics[0].blocks.size(), 2u);
    EXPECT_EQ(f.topics[0].blocks[0].text, "Preface.");
    EXPECT_EQ(f.topics[0].blocks[1].text, "Body.");
}

TEST(HelpFile, ControlBytesTabsAndCarriageReturnsAreMadeSafe)
{
    std::string text = "@topic a A\r\nNUL";
    // The zero byte is added as a single char, because appending a string literal stops at its
    // first NUL.
    text += '\0';
    text += "here\x01 and\tthere\r\n";
    HelpFile f = ParseHelpFile(text);
    ASSERT_EQ(f.topics.size(), 1u);
    EXPECT_EQ(f.topics[0].title, "A");
    ASSERT_EQ(f.topics[0].blocks.size(), 1u);
    // The NUL and the 0x01 byte each become a blank, so "here" is followed by two. The tab then
    // starts at column 13 and fills up to column 16, which gives the three blanks before "there".
    // The carriage returns leave no trace, in the title or in the text.
    EXPECT_EQ(f.topics[0].blocks[0].text, "NUL here  and   there");
}

TEST(HelpFile, HugeLinesAreCut)
{
    std::string text = "@topic a A\n" + std::string(100000, 'x') + "\n";
    HelpFile f = ParseHelpFile(text);
    ASSERT_EQ(f.topics[0].blocks.size(), 1u);
    // What lies beyond the limit is dropped and not carried into a second block; the cut is noted
    // as a problem.
    EXPECT_EQ(f.topics[0].blocks[0].text.size(), help::kMaxLineLength);
    EXPECT_FALSE(f.problems.empty());
}

TEST(HelpFile, HugeFilesAreReadUpToTheLimit)
{
    std::string text = "@topic a A\n";
    // 999 letters and two newlines make 1001 bytes, and the blank line makes each copy a paragraph
    // of its own.
    std::string para = std::string(999, 'x') + "\n\n";
    while (text.size() < help::kMaxFileBytes)
        text += para;
    text += "@topic b B\n";   // past the limit: not read
    HelpFile f = ParseHelpFile(text);
    EXPECT_EQ(f.topics.size(), 1u);
    // The paragraph that the limit cuts through still counts, hence the + 1. With a limit of 5000
    // bytes, for example, 5000 / 1001 is 4, while paragraphs would start at bytes 11, 1012, 2013,
    // 3014 and 4015, which makes five.
    EXPECT_EQ(f.topics[0].blocks.size(), help::kMaxFileBytes / para.size() + 1);
    EXPECT_FALSE(f.problems.empty());
}

TEST(HelpFile, LoadReportsAMissingOrUnreadableFile)
{
    HelpFile f;
    f.title = "untouched";
    EXPECT_FALSE(help::LoadHelpFile("/nonexistent/dir/kavr.HLP", &f));
    // On POSIX systems a directory can often be opened for reading and fails only at the read, so
    // this row covers a later failure than the missing path does.
    EXPECT_FALSE(help::LoadHelpFile("/", &f));   // a directory cannot be read
    // A failed load must leave the caller's HelpFile as it was.
    EXPECT_EQ(f.title, "untouched");
}

TEST(HelpFile, LoadReadsAFile)
{
    std::string path = ::testing::TempDir() + "help_file_test.HLP";
    {
        // The inner block closes the stream, so the text is on disk before LoadHelpFile opens the
        // same path.
        std::ofstream out(path, std::ios::binary);
        out << kSample;
    }
    HelpFile f;
    ASSERT_TRUE(help::LoadHelpFile(path, &f));
    EXPECT_EQ(f.topics.size(), 3u);
    std::remove(path.c_str());
}

}  // namespace
