// Laying out a topic: word wrap, list indents, preformatted columns, links.
// Text is measured as 10 pixels a character so that positions are plain.
#include <gtest/gtest.h>

#include <algorithm>

#include "help_layout.h"

using help::HelpFile;
using help::PageLayout;
using help::RunKind;

namespace {

// Lay parses a text and lays out its first topic; later topics matter only as the targets of
// links. Body turns the resulting runs into strings, so that a whole page can be compared in one
// expectation and a failure prints the positions.
class Layout : public ::testing::Test {
protected:
    PageLayout Lay(const std::string& text, int width = 200)
    {
        file_ = help::ParseHelpFile(text);
        help::LayoutMetrics m;
        m.width = width;
        m.lineHeight = 16;
        m.columnWidth = 10;
        // W is twice as wide, as in a proportional font.
        m.measure = [](const std::string& s) {
            // Counting each W a second time makes "WWWW" 80 pixels wide instead of 40.
            return int(s.size() + std::count(s.begin(), s.end(), 'W')) * 10;
        };
        return help::LayOutTopic(file_, file_.topics[0], m);
    }
    // The runs after the title, as "x,y:text".
    static std::vector<std::string> Body(const PageLayout& p)
    {
        std::vector<std::string> out;
        // Run 0 is taken to be the whole title, so the tests that use Body give the topic a title
        // short enough for one line.
        for (size_t i = 1; i < p.runs.size(); ++i)
            out.push_back(std::to_string(p.runs[i].x) + "," + std::to_string(p.runs[i].y) + ":" +
                          p.runs[i].text);
        return out;
    }
    HelpFile file_;
};

TEST_F(Layout, TitleThenWrappedParagraphs)
{
    // 150 pixels hold 15 characters: "one two three" takes 13, and " four" would make it 18.
    PageLayout p = Lay("@topic a Title\none two three four five\n\nsix\n", 150);
    ASSERT_GE(p.runs.size(), 1u);
    EXPECT_EQ(p.runs[0].kind, RunKind::Title);
    EXPECT_EQ(p.runs[0].text, "Title");
    // Title line 0..16, half a line of space (8), then text at 24; a blank
    // line adds another 8.
    EXPECT_EQ(Body(p), (std::vector<std::string>{"0,24:one two three", "0,40:four five",
                                                 "0,64:six"}));
    // The last line starts at 64 and is 16 high; no space is added below it.
    EXPECT_EQ(p.height, 80);
}

TEST_F(Layout, AWordWiderThanTheAreaIsBroken)
{
    // Ten characters fit a line. The long word does not fill up the line of "ab" but starts on its
    // own, is cut into 10, 10 and 5 letters, and its tail still takes the next word.
    PageLayout p = Lay("@topic a T\nab abcdefghijklmnopqrstuvwxy z\n", 100);
    EXPECT_EQ(Body(p), (std::vector<std::string>{"0,24:ab", "0,40:abcdefghij", "0,56:klmnopqrst",
                                                 "0,72:uvwxy z"}));
}

TEST_F(Layout, ListItemsHangTheirLines)
{
    // The text starts at 18, which leaves 112 of the 130 pixels. "one two three" needs exactly
    // 130, so it wraps only if the indent is taken off the width.
    PageLayout p = Lay("@topic a T\n- one two three\n", 130);
    ASSERT_EQ(p.runs.size(), 4u);
    EXPECT_EQ(p.runs[1].kind, RunKind::Bullet);
    EXPECT_EQ(p.runs[2].x, 18);
    EXPECT_EQ(p.runs[2].text, "one two");
    EXPECT_EQ(p.runs[3].x, 18);
    EXPECT_EQ(p.runs[3].y, p.runs[2].y + 16);
}

TEST_F(Layout, PreformattedLinesKeepTheirColumns)
{
    // A cell starts at its column times 10: "Enter" at column 2 is at 20, "Return key" at column
    // 12 is at 120. "WWWW" ends at 100, past column 8 where X belongs, so X moves to 110, one
    // column clear. At a width of 150, "Return key" would end at 220 and goes to the next line, at
    // the indent of the first cell.
    struct Row { const char* name; const char* line; int width; std::vector<std::string> body; } rows[] = {
        {"columns", "  Enter     Return key", 400, {"20,24:Enter", "120,24:Return key"}},
        {"a wide cell pushes the next one", "  WWWW  X", 400, {"20,24:WWWW", "110,24:X"}},
        {"too wide: the rest on the next line", "  Enter     Return key", 150,
         {"20,24:Enter", "20,40:Return key"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Body(Lay(std::string("@topic a T\n") + r.line + "\n", r.width)), r.body);
    }
}

TEST_F(Layout, LinksShowTheirTopicsTitle)
{
    PageLayout p = Lay("@topic a T\n@link b\n@link nowhere\n@topic b Second Topic\n");
    // The list holds topic numbers, and the link without a topic adds nothing to it.
    ASSERT_EQ(p.links, (std::vector<int>{1}));
    ASSERT_EQ(p.runs.size(), 3u);
    EXPECT_EQ(p.runs[1].kind, RunKind::Link);
    EXPECT_EQ(p.runs[1].text, "Second Topic");
    EXPECT_EQ(p.runs[2].kind, RunKind::MissingLink);
    EXPECT_EQ(p.runs[2].text, "nowhere");
    // The answer is a position in p.links, here 0, not the topic number 1 stored there. The link's
    // line covers 24 to 40, and its twelve characters end at 120.
    EXPECT_EQ(help::LinkAt(p, 16, 5, 30), 0);
    EXPECT_EQ(help::LinkAt(p, 16, 5, 45), -1);    // the missing one is not a link
    EXPECT_EQ(help::LinkAt(p, 16, 150, 30), -1);  // right of the text
}

TEST_F(Layout, ATinyAreaStillEnds)
{
    // One pixel is less than any character needs, so the layout must place at least one character
    // a line to get forward at all.
    PageLayout p = Lay("@topic a A title\nwords and   words\n  pre  formatted\n- item\n", 1);
    EXPECT_GT(p.height, 0);
    for (const auto& r : p.runs)
        EXPECT_LE(r.text.size(), 1u);
}

}  // namespace
