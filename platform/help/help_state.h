// help_state.h - the help viewer's state and the calls its parts make of
// one another.  One viewer per layer, kept in the layer (Layer::help): it
// is made with the layer and thrown away with it.
#pragma once
#ifndef KAVR_INSIDE_HELP
#error "help_state.h is the help viewer's own header: a program includes win16.h"
#endif

#include <string>
#include <vector>

#include "help_file.h"
#include "help_layout.h"
#include "user_help.h"
#include "user.h"

namespace help {

// Control ids of the button bar and the search panel.
enum : int {
    kIdView = 100,      // the text area
    kIdContents = 101,
    kIdSearch = 102,
    kIdBack = 103,
    kIdClose = 104,
    kIdGoTo = 105,
};

// A page that can be shown: a topic of the help file or of the viewer's own.
struct PageRef {
    bool builtin = false;
    int topic = 0;
    bool operator==(const PageRef&) const = default;
};

struct SearchState {
    std::string typed;      // what the search field shows
    int entry = 0;          // selected keyword (index entry)
    int entryTop = 0;       // first keyword shown in the list
    int topicSel = 0;       // selected topic of that keyword
    bool inTopics = false;  // the keys move in the topics list
};

struct Viewer : plat::HelpViewer {
    Viewer();
    BOOL Command(HWND owner, const std::string& file, UINT command, const std::string& key) override;

    HWND hwnd = nullptr;        // the help window (top-level)
    HWND hwndView = nullptr;    // its text area (child), which has the focus
    std::string path;           // help file shown
    bool fileLoaded = false;
    HelpFile file;
    HelpFile builtin;           // "How to Use Help"
    PageRef page;
    std::vector<PageRef> history;   // pages to go Back to
    bool searching = false;
    SearchState search;
    PageLayout layout;          // of the page, for the view's width
    int scroll = 0;             // first pixel row of the topic shown
    int focusLink = -1;         // link chosen with Tab, -1 for none
    int lineHeight = 16;
    int columnWidth = 8;
    bool looping = false;       // RunHelpLoop is running
    // The last single click in the text area, to tell a double click.
    bool clickArmed = false;
    DWORD clickTime = 0;
    int clickX = 0, clickY = 0;
};

// The current layer's viewer, which the help window's code runs under.
Viewer& CurrentViewer();
// The same, or nullptr when the layer has none (or no layer exists).
Viewer* FindViewer();

// Colours of the help window.
inline constexpr COLORREF kTitleColor = RGB(0, 0, 128);
inline constexpr COLORREF kLinkColor = RGB(0, 128, 0);
inline constexpr COLORREF kMissingLinkColor = RGB(128, 128, 128);
inline constexpr COLORREF kRuleColor = RGB(192, 192, 192);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

// ---- help_window.cpp: the window, its button bar, navigation ----
bool EnsureHelpClasses();                  // false: registration failed
bool OpenHelpWindow(HWND caller);          // creates or brings to the front
void RunHelpLoop();
const HelpFile& PageFile(const PageRef& page);
const Topic& PageTopic(const PageRef& page);
void ShowPage(PageRef page, bool remember);
void GoBack();
void OpenSearch(const std::string& key);
void CloseSearch();
void UpdateButtons();
bool HandleMnemonic(unsigned ch);          // Alt+letter of a button

// ---- help_topic_view.cpp: the topic in the text area ----
void LayOutPage();
void PaintTopic(HDC hdc, const RECT& client);
bool TopicKey(int vk, bool shift);
void TopicClick(int x, int y);
int VisibleHeight();

// ---- help_search_view.cpp: the search panel in the text area ----
void PaintSearch(HDC hdc, const RECT& client);
bool SearchKey(int vk);
void SearchChar(unsigned ch);
void SearchClick(int x, int y, bool dbl);
void PlaceSearchControls();
void ChooseSearchTopic();

// ---- help_paint.cpp: drawing helpers ----
void FillColor(HDC hdc, const RECT& rc, COLORREF color);
void FrameColor(HDC hdc, const RECT& rc, COLORREF color);
int TextWidthOf(HDC hdc, const std::string& text);
void DrawLabel(HDC hdc, int x, int y, const std::string& text, COLORREF color);

// ---- help_builtin.cpp ----
HelpFile BuiltinHelp();
extern const char kBuiltinTopicId[];

}  // namespace help
