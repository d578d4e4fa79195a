// help_test.cpp - the Help menu opens the program's help file beside it in
// the help window; the file itself is complete and every link leads to a
// topic.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "help.h"
#include "help_file.h"
#include "kavr_app.h"
#include "shell.h"
#include "window_util.h"

namespace {

TEST(Help, TheFileHasEveryTopicAndNoBrokenLink) {
    help::HelpFile file;
    // Reads the same file that the harness copies beside the program, so what is checked here is
    // what the help window opens.
    ASSERT_TRUE(help::LoadHelpFile(KAVR_HELP_SOURCE, &file));
    EXPECT_EQ(file.title, "KAVR");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(file.problems.empty()) << file.problems.front();
    EXPECT_EQ(file.topics.front().id, "contents");
    for (const char* id : {"keys", "keyboard", "types", "standards", "stack", "menus", "copy",
                           "paste", "checking", "settings"}) {
        SCOPED_TRACE(id);
        // FindTopic gives the topic's place in the list, so 0 is a hit and a negative number means
        // that it is missing.
        EXPECT_GE(help::FindTopic(file, id), 0);
    }
    for (const help::Topic& topic : file.topics) {
        for (const help::Block& block : topic.blocks) {
            if (block.kind == help::BlockKind::Link) {
                EXPECT_GE(help::FindTopic(file, block.target), 0) << topic.id << " -> " << block.target;
            }
        }
    }
    EXPECT_GE(help::IndexEntryFor(file, "paste"), 0);
}

// The standards topic is made from the standards' rows: an item, a title
// word and an index entry for each, and the settings topic gives each value.
TEST(Help, TheFileNamesEveryStandard) {
    help::HelpFile file;
    ASSERT_TRUE(help::LoadHelpFile(KAVR_HELP_SOURCE, &file));
    int iTopic = help::FindTopic(file, "standards");
    ASSERT_GE(iTopic, 0);
    const help::Topic& topic = file.topics[iTopic];
    // items takes the list items of the standards topic alone; all takes the text of every block
    // in the file. Both put a line break after each text, which the searches below build on.
    std::string items, all;
    for (const help::Block& block : topic.blocks) {
        if (block.kind == help::BlockKind::ListItem)
            items += block.text + "\n";
    }
    for (const help::Topic& any : file.topics) {
        for (const help::Block& block : any.blocks)
            all += block.text + "\n";
    }
    for (const STANDARDDEF& standard : aStandard) {
        SCOPED_TRACE(standard.szName);
        std::string caption;
        // The menu text marks its mnemonic with '&', which the help text leaves out.
        for (const char* p = standard.szMenu; *p; p++) {
            if (*p != '&')
                caption += *p;
        }
        // The line break in front ties the match to the start of an item. The one added before
        // items lets the first item match as well.
        EXPECT_NE(("\n" + items).find("\n" + caption + ": TV Frames at " + standard.szRateTv), std::string::npos)
            << items;
        EXPECT_NE(topic.title.find(standard.szName), std::string::npos) << topic.title;
        EXPECT_NE(std::find(topic.keywords.begin(), topic.keywords.end(), standard.szName), topic.keywords.end());
        EXPECT_NE(std::find(topic.keywords.begin(), topic.keywords.end(), standard.szRateTv), topic.keywords.end());
        // Searched in the whole file, because the number to write for a standard is given in
        // another topic, that of the settings.
        EXPECT_NE(all.find(std::to_string(standard.iStd) + " " + standard.szName), std::string::npos);
    }
    EXPECT_EQ(all.find('@'), std::string::npos) << "a placeholder left in the help file";
}

TEST(Help, MenuCommandsShowContentsSearchAndHowToUseHelp) {
    KavrApp app;
    ASSERT_TRUE(app.Menu("Help", "Contents"));
    HWND window = HelpViewerWindow();
    ASSERT_NE(window, nullptr) << "no help window";
    EXPECT_EQ(app.Session().Text(window), "KAVR Help");
    EXPECT_STREQ(HelpViewerCurrentTopic(), "contents");
    EXPECT_TRUE(app.Session().Png(window, ArtifactPath("kavr-help.png")));
    ASSERT_TRUE(app.Menu("Help", "Search for Help On..."));
    EXPECT_TRUE(HelpViewerSearchShown());
    ASSERT_TRUE(app.Menu("Help", "How To Use Help"));
    EXPECT_STREQ(HelpViewerCurrentTopic(), "how-to-use-help");
    // The window must be open up to here, or its disappearance below would prove nothing.
    app.Quit();
    EXPECT_EQ(HelpViewerWindow(), nullptr) << "help quits with the program";
    // The session outlives the program, so the list of requests can still be read after the
    // program has ended.
    std::vector<std::string> requests = app.Session().HelpRequests();
    std::string quit = "QUIT " + app.Folder() + "/kavr.HLP";
    EXPECT_NE(std::find(requests.begin(), requests.end(), quit), requests.end());
}

TEST(Help, MissingHelpFileIsReportedAndNothingElseHappens) {
    KavrApp app;
    // The harness has already copied the help file into the folder, so the file is taken away from
    // a running program.
    std::filesystem::remove(app.Folder() + "/kavr.HLP");
    app.PressKeys("4");
    ASSERT_TRUE(app.Menu("Help", "Contents"));
    HWND box = app.Modal();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(app.Session().MessageText(box).find("kavr.HLP"), std::string::npos);
    ASSERT_TRUE(app.Session().PressButton(box, "OK"));
    EXPECT_EQ(app.Display(), "4");
    // The 2 joins the 4, which shows that neither the failed command nor its box ended the entry.
    app.PressKeys("2");
    EXPECT_EQ(app.Display(), "42");
}

}  // namespace
