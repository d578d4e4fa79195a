// The help window driven headless as a person would: a small program with
// a main window whose buttons ask for help, as the calculator's Help menu
// does, and whose message loop hands every key to its main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "backend.h"
#include "headless.h"
#include "help.h"
#include "win16.h"

namespace {

// The test program's buttons, one per help request.
enum : int {
    // TestProgram gives each id to a button as its menu handle. It comes back in the low word of
    // WM_COMMAND, where MainProc picks the WinHelp call, and Ask uses it to find the button to
    // click.
    kAskContents = 11,
    kAskSearch = 12,
    kAskHowTo = 13,
    kAskQuit = 14,
    kAskMissing = 15,
    kAskKey = 16,       // WinHelp asked for a keyword
};

// These are globals because MainProc and TestProgram are plain functions that cannot reach the
// fixture. The path has to be set before a button is pressed.
std::string gHelpPath;
HWND gMain = nullptr;
// Counts WM_KEYDOWN and WM_CHAR, so one typed character can add more than 1; tests compare it with
// 0 or with an earlier value.
int gKeysAtMain = 0;
std::string gKey;      // the key kAskKey asks for   // keyboard messages the program's main window received

BOOL gContentsAnswer = FALSE;   // what WinHelp answered kAskContents

const char kMissingPath[] = "/nonexistent/help/kavr.HLP";

// The tests lean on this layout: "keyboard" belongs to two topics, "scrolling" to one, and the
// contents link to keys, menus and long in that order. The topic "long" must stay last, because
// SetUp appends its lines to the end of the text.
const char kHelpText[] =
    "@file KAVR\n"
    "@topic contents KAVR Help Contents\n"
    "@keywords contents; overview\n"
    "KAVR is a time code calculator. Choose a topic:\n"
    "\n"
    "@link keys\n"
    "@link menus\n"
    "@link long\n"
    "@topic keys The Keys\n"
    "@keywords keys; keyboard\n"
    "Each key has a keyboard equivalent:\n"
    "\n"
    "  Enter      Return\n"
    "  CLx        Delete\n"
    "  +/-        F9\n"
    "\n"
    "- Digits are typed with the digit keys, on the main keyboard or the keypad.\n"
    "- Backspace removes the last digit.\n"
    "\n"
    "@link menus\n"
    "@topic menus The Menus\n"
    "@keywords menus; keyboard; accelerators\n"
    "The menu bar has Edit, Type, Standard, Options and Help.\n"
    "@topic long A Long Topic\n"
    "@keywords scrolling\n";

void WriteHelpFile(const std::string& path, const std::string& text)
{
    // Binary mode writes the bytes as given, which the damaged file with its NUL and the copy of
    // the program's help file need.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kAskContents: gContentsAnswer = WinHelp(hwnd, gHelpPath.c_str(), HELP_CONTENTS, 0); break;
        case kAskSearch: WinHelp(hwnd, gHelpPath.c_str(), HELP_PARTIALKEY, (uintptr_t) ""); break;
        case kAskHowTo: WinHelp(hwnd, gHelpPath.c_str(), HELP_HELPONHELP, 0); break;
        case kAskQuit: WinHelp(hwnd, gHelpPath.c_str(), HELP_QUIT, 0); break;
        case kAskMissing: WinHelp(hwnd, kMissingPath, HELP_CONTENTS, 0); break;
        case kAskKey: WinHelp(hwnd, gHelpPath.c_str(), HELP_PARTIALKEY, (uintptr_t)gKey.c_str()); break;
        }
        return 0;
    case WM_KEYDOWN:
    case WM_CHAR:
        // Keys are counted and swallowed here. A test that expects 0 thereby shows that help took
        // the keys before the program's loop could redirect them.
        ++gKeysAtMain;
        return 0;
    case WM_DESTROY:
        // Help is told to quit before the message loop is, so the help window closes along with
        // its caller.
        WinHelp(hwnd, gHelpPath.c_str(), HELP_QUIT, 0);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Runs inside the headless session as the program under test: it builds the window and its
// buttons, then pumps messages until WM_DESTROY posts the quit message.
int TestProgram()
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = MainProc;
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = "HelpTestMain";
    RegisterClass(&wc);
    gMain = CreateWindow("HelpTestMain", "Caller", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 20, 20,
                         220, 290, nullptr, nullptr, nullptr, nullptr);
    const struct { int id; const char* text; } buttons[] = {
        {kAskContents, "Contents"}, {kAskSearch, "Search"}, {kAskHowTo, "How To"},
        {kAskQuit, "Quit"}, {kAskMissing, "Missing"}, {kAskKey, "Key"},
    };
    // The buttons reach from x = 8 to 128, and the last one starts at 8 + 5 * 32 = 168 and ends at
    // 194. Tests click the main window at (180, 200) or (180, 240) to activate it without pressing
    // one.
    int y = 8;
    for (const auto& b : buttons) {
        CreateWindow("button", b.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 8, y, 120, 26, gMain,
                     (HMENU)(uintptr_t)b.id, nullptr, nullptr);
        y += 32;
    }
    ShowWindow(gMain, SW_SHOWNORMAL);
    MSG msg;
    // As the calculator's loop does: every key goes to the main window.
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        // The range also takes in WM_KEYUP, which lies between the two. The target is changed
        // whatever window the key was meant for, so help gets its keys only if it takes them
        // before this point.
        if (msg.message >= WM_KEYDOWN && msg.message <= WM_CHAR)
            msg.hwnd = gMain;
        DispatchMessage(&msg);
    }
    return int(msg.wParam);
}

// Each test gets its own help file and a running session. Tests press the program's buttons
// through Ask, drive the help window with keys and clicks, and read the outcome from the viewer's
// state or from the pixels of its text area.
class HelpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests run at the same time do not overwrite each
        // other's file.
        gHelpPath = ::testing::TempDir() + "help_window_test_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".HLP";
        std::string text = kHelpText;
        // These lines land in the topic "long" and make it taller than the window, which the
        // scrolling tests need.
        for (int i = 1; i <= 80; ++i)
            text += "Line " + std::to_string(i) + " of a topic longer than the window.\n\n";
        WriteHelpFile(gHelpPath, text);
        gKeysAtMain = 0;
        Start(CreateHelpViewer);
    }
    // The program again, on a new layer with this help viewer (or none).
    void Start(plat::HelpViewerFactory viewer)
    {
        // The old session has to end first. The assignment below alone would build the new one
        // while the old was still alive.
        session_.reset();
        headless::Options options;
        options.modulePath = "/opt/kavr/kavr";
        options.helpViewer = viewer;
        session_ = std::make_unique<headless::Session>(options, TestProgram);
    }
    void TearDown() override
    {
        // The session ends before the file goes, so the program does not lose its help file while
        // running.
        session_.reset();
        std::remove(gHelpPath.c_str());
    }

    void Ask(int id) { session_->Click(session_->FindChild(gMain, id)); }
    HWND Help() const { return HelpViewerWindow(); }
    // 100 is the child id of the text area, the part of the window whose pixels the tests read.
    HWND View() const { return session_->FindChild(Help(), 100); }
    std::string Topic() const { return HelpViewerCurrentTopic(); }
    bool Shown(HWND hwnd) const
    {
        // Handles are only compared with the list, so a window that is already closed can be asked
        // about too.
        auto windows = session_->TopLevelWindows();
        return std::find(windows.begin(), windows.end(), hwnd) != windows.end();
    }
    // The first point of the text area drawn in a colour, scanning rows.
    bool FindColour(unsigned colour, int* x, int* y) const
    {
        // The scan leaves out the 20 columns at the right, where the scroll bar stands, so a match
        // comes from the text.
        RECT rc;
        GetClientRect(View(), &rc);
        for (int py = 0; py < rc.bottom; ++py)
            for (int px = 0; px < rc.right - 20; ++px)
                if (session_->Pixel(View(), px, py) == colour) {
                    *x = px;
                    *y = py;
                    return true;
                }
        return false;
    }
    // A fingerprint of what the text area shows.
    unsigned long Picture() const
    {
        // Samples every second row and every third column to save time. Equal views give equal
        // numbers; a change that falls wholly between the samples would go unseen. Overflow just
        // wraps, as the type is unsigned.
        unsigned long h = 0;
        RECT rc;
        GetClientRect(View(), &rc);
        for (int py = 0; py < rc.bottom; py += 2)
            for (int px = 0; px < rc.right; px += 3)
                h = h * 31 + session_->Pixel(View(), px, py);
        return h;
    }
    void Png(const std::string& name)
    {
        std::string path = std::string(KAVR_ARTIFACTS_DIR) + "/" + name;
        EXPECT_TRUE(session_->Png(Help(), path)) << path;
    }

    std::unique_ptr<headless::Session> session_;
};

// Written as 0xRRGGBB, the order in which Pixel answers, not the COLORREF order with red lowest.
constexpr unsigned kLinkGreen = 0x008000;

TEST_F(HelpWindow, ContentsShowsTheContentsTopicInTheTitledWindow)
{
    Ask(kAskContents);
    ASSERT_TRUE(Help());
    EXPECT_TRUE(Shown(Help()));
    EXPECT_EQ(session_->Text(Help()), "KAVR Help");
    EXPECT_EQ(Topic(), "contents");
    // The backend records the request although the layer's own viewer showed the topic, because it
    // is asked first.
    EXPECT_EQ(session_->HelpRequests().size(), 1u);
    Png("help.png");
}

TEST_F(HelpWindow, TheWindowOpensBesideTheCaller)
{
    Ask(kAskContents);
    RECT caller, help;
    GetWindowRect(gMain, &caller);
    GetWindowRect(Help(), &help);
    // The caller is placed at x = 20 and is 220 wide, so help should start at 20 + 220 + 8 = 248.
    EXPECT_EQ(help.left, caller.right + 8);
    EXPECT_EQ(help.top, caller.top);
}

TEST_F(HelpWindow, KeysGoToHelpWhileItIsActiveAndToTheProgramAfter)
{
    Ask(kAskContents);
    session_->Type("abc");
    session_->Key(VK_DOWN);
    // The program's loop sends every key to its main window, so 0 means that help took these
    // before the loop could pass them on.
    EXPECT_EQ(gKeysAtMain, 0);
    session_->Click(gMain, 180, 240);   // the program's window is active again
    session_->Type("x");
    EXPECT_GT(gKeysAtMain, 0);
    EXPECT_EQ(Topic(), "contents");
    int before = gKeysAtMain;
    session_->Click(View(), 300, 300);  // and help again
    session_->Type("x");
    EXPECT_EQ(gKeysAtMain, before);
    // Alt+O is the letter marked in the "Cl&ose" button.
    session_->Key('O', plat::ModAlt);   // Close
    EXPECT_FALSE(Help());
    session_->Type("x");
    EXPECT_GT(gKeysAtMain, before);
}

TEST_F(HelpWindow, AKeyThatNamesOneTopicShowsItAndOtherKeysOpenTheSearch)
{
    // The topic is null where the search should open, because no topic has been chosen yet and
    // there is nothing to compare.
    struct Row { const char* key; bool search; const char* topic; } rows[] = {
        {"scrolling", false, "long"},   // one topic
        {"SCROLLING", false, "long"},   // without regard to case
        {"keyboard", true, nullptr},    // two topics: choose in the search
        {"scr", true, nullptr},         // a beginning only
        {"zzz", true, nullptr},         // nothing like it
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        gKey = r.key;
        Ask(kAskKey);
        EXPECT_EQ(bool(HelpViewerSearchShown()), r.search);
        if (r.topic) {
            EXPECT_EQ(Topic(), r.topic);
        }
    }
}

TEST_F(HelpWindow, AltLettersPressTheButtons)
{
    Ask(kAskContents);
    session_->Key('S', plat::ModAlt);
    EXPECT_TRUE(HelpViewerSearchShown());
    // The newline acts as Enter and takes the selected keyword. "keys" belongs to one topic, which
    // is shown at once.
    session_->Type("keys\n");
    EXPECT_EQ(Topic(), "keys");
    // Back goes straight to the contents: the search in between is not a step of its own.
    session_->Key('B', plat::ModAlt);
    EXPECT_EQ(Topic(), "contents");
    session_->Key('B', plat::ModAlt);   // grey now: nothing happens
    EXPECT_EQ(Topic(), "contents");
}

TEST_F(HelpWindow, ClicksOnTheBarAtTheRightPageThroughALongTopic)
{
    // Asking by a keyword that only one topic has opens the long topic directly, without a pass
    // through the search.
    gKey = "scrolling";
    Ask(kAskKey);
    RECT rc;
    GetClientRect(View(), &rc);
    unsigned long top = Picture();
    // 6 pixels from the right edge is inside the scroll bar, and near the bottom is below its box
    // while the topic is at the top.
    session_->Click(View(), rc.right - 6, rc.bottom - 10);   // below the box
    unsigned long paged = Picture();
    EXPECT_NE(paged, top);
    session_->Click(View(), rc.right - 6, rc.bottom - 10);
    EXPECT_NE(Picture(), paged);
    session_->Click(View(), rc.right - 6, 2);   // above the box
    // One page up from the second page must restore the first page's picture exactly, so a page is
    // the same distance both ways.
    EXPECT_EQ(Picture(), paged);
}

TEST_F(HelpWindow, ASecondRequestReusesTheWindow)
{
    Ask(kAskContents);
    HWND first = Help();
    size_t windows = session_->TopLevelWindows().size();
    session_->Click(gMain, 180, 200);   // the caller becomes active again
    Ask(kAskContents);
    EXPECT_EQ(Help(), first);
    EXPECT_EQ(session_->TopLevelWindows().size(), windows);
    // The list has the topmost window first, so the second request must also bring help back in
    // front of the caller.
    EXPECT_EQ(session_->TopLevelWindows().front(), first);
}

TEST_F(HelpWindow, SearchListsKeywordsAndAKeywordOfOneTopicShowsIt)
{
    Ask(kAskSearch);
    ASSERT_TRUE(Help());
    EXPECT_TRUE(HelpViewerSearchShown());
    Png("help_search.png");
    // "sc" is enough, as no other keyword in the test file begins with it.
    session_->Type("sc\n");   // "scrolling"
    EXPECT_FALSE(HelpViewerSearchShown());
    EXPECT_EQ(Topic(), "long");
    EXPECT_EQ(gKeysAtMain, 0);   // the keys went to help, not to the program
}

TEST_F(HelpWindow, AKeywordOfSeveralTopicsOffersTheirTitles)
{
    Ask(kAskSearch);
    // "key" would also fit "keys", so the fourth letter is needed to reach "keyboard".
    session_->Type("keyb\n");      // "keyboard": The Keys and The Menus
    EXPECT_TRUE(HelpViewerSearchShown());
    // The search now lists the two titles with The Keys selected, so one step down reaches The
    // Menus.
    session_->Key(VK_DOWN);
    session_->Key(VK_RETURN);
    EXPECT_EQ(Topic(), "menus");
    session_->Click(session_->FindChildByText(Help(), "&Back"));
    // The contents lie beneath a search that was opened first, so Back has somewhere to go.
    EXPECT_EQ(Topic(), "contents");
}

TEST_F(HelpWindow, ADoubleClickOnAKeywordShowsItsTopic)
{
    Ask(kAskSearch);
    session_->Type("scr");   // selects "scrolling", drawn highlighted
    int x, y;
    COLORREF hi = GetSysColor(COLOR_HIGHLIGHT);
    // GetSysColor answers a COLORREF with red in the low byte, while Pixel has red on top, so the
    // channels are swapped. RGB(0, 0, 128), for instance, is 0x800000 as a COLORREF and 0x000080
    // here.
    ASSERT_TRUE(FindColour(unsigned(GetRValue(hi) << 16 | GetGValue(hi) << 8 | GetBValue(hi)), &x, &y));
    // The first click alone must leave the search open; the second at the same point completes the
    // double click.
    session_->Click(View(), x + 4, y + 4);
    EXPECT_TRUE(HelpViewerSearchShown());
    session_->Click(View(), x + 4, y + 4);
    EXPECT_FALSE(HelpViewerSearchShown());
    EXPECT_EQ(Topic(), "long");
}

TEST_F(HelpWindow, EscLeavesTheSearch)
{
    Ask(kAskContents);
    Ask(kAskSearch);
    EXPECT_TRUE(HelpViewerSearchShown());
    session_->Key(VK_ESCAPE);
    EXPECT_FALSE(HelpViewerSearchShown());
    EXPECT_EQ(Topic(), "contents");
}

TEST_F(HelpWindow, ALinkClickFollowsItAndBackReturns)
{
    Ask(kAskContents);
    int x, y;
    // Scanning runs from the top, so the first green pixel belongs to the first link, the one to
    // "keys". The click goes a little inside the text.
    ASSERT_TRUE(FindColour(kLinkGreen, &x, &y));
    session_->Click(View(), x + 2, y + 3);
    EXPECT_EQ(Topic(), "keys");
    Png("help_keys.png");
    session_->Click(session_->FindChildByText(Help(), "&Back"));
    EXPECT_EQ(Topic(), "contents");
}

TEST_F(HelpWindow, TabAndEnterFollowLinks)
{
    Ask(kAskContents);
    // No link is selected when a topic opens, so two Tabs select the second one.
    session_->Key(VK_TAB);
    session_->Key(VK_TAB);
    session_->Key(VK_RETURN);
    EXPECT_EQ(Topic(), "menus");
    session_->Key(VK_BACK);
    EXPECT_EQ(Topic(), "contents");
    // Going back has cleared the selection, or Shift+Tab would not start from the end of the list.
    session_->Key(VK_TAB, plat::ModShift);   // from none backwards: the last link
    session_->Key(VK_RETURN);
    EXPECT_EQ(Topic(), "long");
    EXPECT_EQ(gKeysAtMain, 0);
}

TEST_F(HelpWindow, ScrollKeysMoveThroughALongTopic)
{
    Ask(kAskSearch);
    session_->Type("scrolling\n");
    ASSERT_EQ(Topic(), "long");
    unsigned long top = Picture();
    // Home comes before each key, so the rows do not depend on one another. End must stay the last
    // row, because the picture it leaves is taken below as the end of the topic.
    struct Row { const char* name; int vk; bool moves; } rows[] = {
        {"Up at the top", VK_UP, false},
        {"Page Up at the top", VK_PRIOR, false},
        {"Down", VK_DOWN, true},
        {"Page Down", VK_NEXT, true},
        {"End", VK_END, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        session_->Key(VK_HOME);
        session_->Key(r.vk);
        EXPECT_EQ(Picture() != top, r.moves);
    }
    unsigned long end = Picture();
    Png("help_long.png");
    session_->Key(VK_DOWN);
    EXPECT_EQ(Picture(), end);   // End is the end
    session_->Key(VK_HOME);
    EXPECT_EQ(Picture(), top);
}

TEST_F(HelpWindow, HowToUseHelpIsBuiltIn)
{
    Ask(kAskHowTo);
    ASSERT_TRUE(Help());
    EXPECT_EQ(Topic(), "how-to-use-help");
    Png("help_howto.png");
    // The built-in topic is not part of the caller's file, yet Contents must still lead to that
    // file's contents.
    session_->Key('C', plat::ModAlt);   // Contents of the file from there
    EXPECT_EQ(Topic(), "contents");
}

TEST_F(HelpWindow, QuitClosesTheWindow)
{
    Ask(kAskContents);
    // Kept because HelpViewerWindow answers null once help has closed, and the old handle is still
    // needed to check that the window left the screen.
    HWND help = Help();
    session_->Click(gMain, 180, 240);
    Ask(kAskQuit);
    EXPECT_FALSE(Help());
    EXPECT_FALSE(Shown(help));
    Ask(kAskQuit);   // nothing open: nothing happens
    EXPECT_FALSE(Help());
}

TEST_F(HelpWindow, TheCloseButtonClosesTheWindow)
{
    Ask(kAskContents);
    HWND help = Help();
    session_->Click(session_->FindChildByText(help, "Cl&ose"));
    EXPECT_FALSE(Help());
    EXPECT_FALSE(Shown(help));
}

TEST_F(HelpWindow, AMissingHelpFileIsReportedToTheCaller)
{
    Ask(kAskMissing);
    HWND box = session_->ActiveModal();
    // The box stays open while the test reads it; the session carries on, and the test presses its
    // button afterwards.
    ASSERT_TRUE(box);
    EXPECT_EQ(session_->MessageText(box), std::string("Cannot open the help file ") + kMissingPath + ".");
    EXPECT_EQ(session_->Text(box), "Help");
    EXPECT_EQ(session_->MessageButtons(box), (std::vector<std::string>{"OK"}));
    EXPECT_TRUE(session_->PressButton(box, "OK"));
    EXPECT_FALSE(session_->ActiveModal());
    EXPECT_FALSE(Help());
}

TEST_F(HelpWindow, ADamagedFileShowsWhatItCan)
{
    std::string text = "@file Damaged\n@bogus directive\nNo topic line; NUL here:";
    // The NUL is appended as a single character: inside the literal it would end the string when
    // converted, and the rest would be lost.
    text += '\0';
    // The rest is a word far wider than the window, a link to a topic that does not exist, a topic
    // without a name and keywords made up only of separators.
    text += std::string(5000, 'x') + "\n@link nowhere\n@topic\n@keywords ;;;\n";
    WriteHelpFile(gHelpPath, text);
    Ask(kAskContents);
    ASSERT_TRUE(Help());
    // The title still comes from the @file line, which is intact.
    EXPECT_EQ(session_->Text(Help()), "Damaged Help");
    // These keys make the viewer select, follow and scroll over the damaged parts; the test asks
    // only that the window survives them.
    for (int vk : {VK_TAB, VK_RETURN, VK_END, VK_NEXT, VK_HOME})
        session_->Key(vk);
    Ask(kAskSearch);
    session_->Type("zz\n");
    EXPECT_TRUE(Help());
}

// The calculator's own help file, shown topic by topic from its contents.
TEST_F(HelpWindow, TheProgramsHelpFileShowsEveryTopicOfItsContents)
{
    std::ifstream in(KAVR_PROGRAM_HELP_FILE, std::ios::binary);
    if (!in)
        GTEST_SKIP() << "no help file at " << KAVR_PROGRAM_HELP_FILE;
    // A copy in the test's own file: TearDown removes gHelpPath.
    WriteHelpFile(gHelpPath, std::string(std::istreambuf_iterator<char>(in), {}));
    Ask(kAskContents);
    EXPECT_EQ(session_->Text(Help()), "KAVR Help");
    Png("help_program.png");
    std::vector<std::string> seen;
    // Round n presses Tab n times from a fresh contents topic and so opens its nth link. With n
    // links, round n + 1 comes back to the first, whose topic is already in seen, and the loop
    // stops. 20 is only an upper bound.
    for (int link = 1; link <= 20; ++link) {
        for (int i = 0; i < link; ++i)
            session_->Key(VK_TAB);
        session_->Key(VK_RETURN);
        if (Topic() == "contents" || std::find(seen.begin(), seen.end(), Topic()) != seen.end())
            break;   // past the last link: Tab came round again
        seen.push_back(Topic());
        Png("help_program_" + Topic() + ".png");
        session_->Key(VK_BACK);
        // The next round counts its Tabs from the contents, so going on from another topic would
        // make no sense.
        ASSERT_EQ(Topic(), "contents");
    }
    EXPECT_GE(seen.size(), 5u);
    Ask(kAskSearch);
    session_->Type("tv");
    Png("help_program_search.png");
}

TEST_F(HelpWindow, ClosingTheProgramClosesHelpAndLeavesNoGdiObject)
{
    Ask(kAskContents);
    Ask(kAskSearch);
    // Closing the main window runs MainProc's WM_DESTROY, which quits help while its search is
    // still open. Anything help had created and not released would show in the count below.
    session_->CloseBox(gMain);
    EXPECT_TRUE(session_->Ended());
    EXPECT_EQ(session_->LiveGdiObjects(), 0);
}

// The help window and all that it showed belong to the layer: a new
// layer starts without them, even when the last one was thrown away with
// the window open.
TEST_F(HelpWindow, ANewLayerStartsWithoutTheLastLayersHelp)
{
    Ask(kAskSearch);
    ASSERT_NE(Help(), nullptr);
    // The program is not closed first, so no HELP_QUIT is sent and only the end of the layer can
    // clear the viewer's state.
    Start(CreateHelpViewer);
    EXPECT_EQ(Help(), nullptr);
    EXPECT_FALSE(HelpViewerSearchShown());
    Ask(kAskContents);
    EXPECT_TRUE(gContentsAnswer);
    EXPECT_EQ(Topic(), "contents") << "the contents, not the last layer's search";
}

// A program that hands the layer no help viewer has only what its backend
// offers, and the headless backend offers none.
TEST_F(HelpWindow, WithoutAViewerWinHelpAnswersFalse)
{
    Start(nullptr);
    // Set to TRUE beforehand, so the FALSE below can come only from WinHelp's answer and not from
    // the variable's starting value.
    gContentsAnswer = TRUE;
    Ask(kAskContents);
    EXPECT_FALSE(gContentsAnswer);
    EXPECT_EQ(Help(), nullptr);
    EXPECT_EQ(session_->TopLevelWindows().size(), 1u) << "no window but the program's";
    EXPECT_EQ(session_->HelpRequests().size(), 1u) << "the backend was asked first";
}

}  // namespace
