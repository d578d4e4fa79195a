// help_search_view.cpp - the search panel in the help window's text area:
// a field that shows what was typed, the sorted list of keywords, and the
// titles of the topics of the selected keyword.
#include <algorithm>

#include "help_state.h"

namespace help {
namespace {

// Draws the search panel and carries out its keys, typing and clicks. What is selected lives in
// CurrentViewer().search: entry and entryTop place the selection and the first visible row of the
// keyword list, while inTopics and topicSel tell whether the choice has moved to the topics list
// and to which row. Handlers change that state and invalidate the view, and PaintSearch later
// draws from it. Geometry is worked out afresh for painting and for hit tests alike, so the two
// agree; a chosen topic is opened through ShowPage.
constexpr int kMargin = 14;
constexpr int kTopicRows = 4;        // rows of the topics list
constexpr int kButtonHeight = 24;

const char kPrompt[] = "Type a word, or select one from the list:";
const char kTopicsLabel[] = "Topics found:";
const char kNoKeywords[] = "This help file has no keywords.";

// Where the panel's parts are, for a text area of this size.
struct SearchGeometry {
    int promptY;
    RECT field;
    RECT words;       // the keyword list
    int labelY;       // "Topics found:"
    RECT goTo;        // the Go To button
    RECT topics;      // the topics list
};

SearchGeometry Geometry(const RECT& client)
{
    int lh = CurrentViewer().lineHeight;
    SearchGeometry g;
    g.promptY = 10;
    // The prompt and field are placed from the top, the topics list and button from the bottom,
    // and the keyword list takes what is left between them.
    g.field = {kMargin, g.promptY + lh + 4, client.right - kMargin, g.promptY + 2 * lh + 12};
    g.topics = {kMargin, client.bottom - 12 - (kTopicRows * lh + 4), client.right - kMargin,
                client.bottom - 12};
    g.goTo = {client.right - kMargin - 78, g.topics.top - kButtonHeight - 6, client.right - kMargin,
              g.topics.top - 6};
    g.labelY = g.goTo.top + (kButtonHeight - lh) / 2;
    // With a line height of 16 and a client height of 300, the field ends at 54, the topics start
    // at 220 and the button at 190, so this list runs from 62 to 182 and shows 7 rows.
    g.words = {kMargin, g.field.bottom + 8, client.right - kMargin, g.goTo.top - 8};
    // In a low window the list keeps the height of one row, even where it then reaches into the
    // parts below.
    if (g.words.bottom < g.words.top + lh + 4)
        g.words.bottom = g.words.top + lh + 4;
    return g;
}

RECT ViewRect()
{
    RECT rc = {0, 0, 0, 0};
    GetClientRect(CurrentViewer().hwndView, &rc);
    return rc;
}

int Rows(const RECT& list)
{
    // The 4 is the two pixels PaintList leaves above and below the rows. At least one row is
    // reported, so paging and scrolling have something to count with.
    return std::max(1, int(list.bottom - list.top - 4) / std::max(1, CurrentViewer().lineHeight));
}

const std::vector<int>* SelectedTopics()
{
    Viewer& v = CurrentViewer();
    // Null means that there are no keywords. The test also protects the clamp, whose upper bound
    // would otherwise be -1.
    if (v.file.index.empty())
        return nullptr;
    return &v.file.index[std::clamp(v.search.entry, 0, int(v.file.index.size()) - 1)].topics;
}

void KeepEntryShown()
{
    SearchState& s = CurrentViewer().search;
    // Scrolls no further than needed: with 7 rows from entryTop 0, entry 9 gives entryTop 3 and
    // becomes the last row shown.
    int rows = Rows(Geometry(ViewRect()).words);
    if (s.entry < s.entryTop)
        s.entryTop = s.entry;
    else if (s.entry >= s.entryTop + rows)
        s.entryTop = s.entry - rows + 1;
}

// The keyword at i is chosen from the list: the field shows it.
void SelectEntry(int i)
{
    Viewer& v = CurrentViewer();
    int n = int(v.file.index.size());
    if (n == 0)
        return;
    v.search.entry = std::clamp(i, 0, n - 1);
    // Later typing edits this text: after "Print" is selected, Backspace leaves "Prin" and
    // searches for that.
    v.search.typed = v.file.index[v.search.entry].keyword;
    v.search.topicSel = 0;
    KeepEntryShown();
    InvalidateRect(v.hwndView, nullptr, FALSE);
}

void SelectTopic(int i)
{
    const std::vector<int>* topics = SelectedTopics();
    if (!topics)
        return;
    // BuildIndex gives every entry at least one topic, so the upper bound is never below 0.
    CurrentViewer().search.topicSel = std::clamp(i, 0, int(topics->size()) - 1);
    InvalidateRect(CurrentViewer().hwndView, nullptr, FALSE);
}

void OpenTopic(int i)
{
    const std::vector<int>* topics = SelectedTopics();
    if (!topics || i < 0 || i >= int(topics->size()))
        return;
    // The row is a position in the keyword's list; the element found there is the index into the
    // file's topics.
    ShowPage(PageRef{false, (*topics)[i]}, true);
}

// Enter: a keyword of one topic shows it; of several, the choice moves to
// the list of their titles; there Enter shows the chosen one.
void Enter()
{
    SearchState& s = CurrentViewer().search;
    const std::vector<int>* topics = SelectedTopics();
    if (!topics)
        return;
    if (s.inTopics || topics->size() == 1) {
        OpenTopic(s.inTopics ? s.topicSel : 0);
        return;
    }
    s.inTopics = true;
    s.topicSel = 0;
    InvalidateRect(CurrentViewer().hwndView, nullptr, FALSE);
}

void PaintList(HDC hdc, const RECT& box, const std::vector<std::string>& items, int top, int sel,
               bool active)
{
    Viewer& v = CurrentViewer();
    FillColor(hdc, box, kWhite);
    FrameColor(hdc, box, GetSysColor(COLOR_BTNSHADOW));
    int rows = Rows(box);
    for (int row = 0; row < rows && top + row < int(items.size()); ++row) {
        int y = box.top + 2 + row * v.lineHeight;
        COLORREF color = kBlack;
        // A sel of -1 matches no row, which is how an empty list is drawn without a selection.
        if (top + row == sel) {
            RECT hi = {box.left + 2, y, box.right - 2, y + v.lineHeight};
            FillColor(hdc, hi, active ? GetSysColor(COLOR_HIGHLIGHT) : kRuleColor);
            if (active)
                color = GetSysColor(COLOR_HIGHLIGHTTEXT);
            // DrawFocusRect inverts the pixels it covers, so it comes after the fill and once per
            // painting; a second call would erase it.
            if (active && GetFocus() == v.hwndView)
                DrawFocusRect(hdc, &hi);
        }
        DrawLabel(hdc, box.left + 6, y, items[top + row], color);
    }
}

void PaintField(HDC hdc, const RECT& field)
{
    Viewer& v = CurrentViewer();
    FillColor(hdc, field, kWhite);
    FrameColor(hdc, field, GetSysColor(COLOR_BTNSHADOW));
    int y = field.top + (field.bottom - field.top - v.lineHeight) / 2;
    DrawLabel(hdc, field.left + 6, y, v.search.typed, kBlack);
    // The caret is a painted bar one pixel wide, shown only while typing would go to the field and
    // the view has the focus.
    if (!v.search.inTopics && GetFocus() == v.hwndView) {
        int x = field.left + 6 + TextWidthOf(hdc, v.search.typed) + 1;
        RECT caret = {x, y, x + 1, y + v.lineHeight};
        FillColor(hdc, caret, kBlack);
    }
}

std::vector<std::string> KeywordTexts()
{
    std::vector<std::string> out;
    // Keeps the order of the index, so that a row number in the list is also an index position.
    for (const IndexEntry& entry : CurrentViewer().file.index)
        out.push_back(entry.keyword);
    return out;
}

std::vector<std::string> TopicTitles()
{
    std::vector<std::string> out;
    if (const std::vector<int>* topics = SelectedTopics())
        for (int t : *topics)
            out.push_back(CurrentViewer().file.topics[t].title);
    return out;
}

void MoveIn(int delta, bool toEnd)
{
    SearchState& s = CurrentViewer().search;
    if (s.inTopics) {
        // With toEnd only the sign of delta counts; the large number is brought back to the last
        // row by the clamp in SelectTopic or SelectEntry.
        SelectTopic(toEnd ? (delta < 0 ? 0 : 1 << 20) : s.topicSel + delta);
        return;
    }
    SelectEntry(toEnd ? (delta < 0 ? 0 : 1 << 20) : s.entry + delta);
}

int RowAt(const RECT& box, int y)
{
    // With a line height of 16, a y 18 pixels below the box top gives row 1. Division rounds
    // toward zero, so the two border pixels at the top count as row 0.
    return (y - box.top - 2) / std::max(1, CurrentViewer().lineHeight);
}

bool Inside(const RECT& rc, int x, int y)
{
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

}  // namespace

void PaintSearch(HDC hdc, const RECT& client)
{
    Viewer& v = CurrentViewer();
    SearchGeometry g = Geometry(client);
    FillColor(hdc, client, GetSysColor(COLOR_BTNFACE));
    DrawLabel(hdc, kMargin, g.promptY, kPrompt, kBlack);
    PaintField(hdc, g.field);
    if (v.file.index.empty()) {
        PaintList(hdc, g.words, {}, 0, -1, false);
        DrawLabel(hdc, g.words.left + 6, g.words.top + 2, kNoKeywords, kMissingLinkColor);
    } else {
        PaintList(hdc, g.words, KeywordTexts(), v.search.entryTop, v.search.entry, !v.search.inTopics);
    }
    DrawLabel(hdc, kMargin, g.labelY, kTopicsLabel, kBlack);
    PaintList(hdc, g.topics, TopicTitles(), 0, v.search.topicSel, v.search.inTopics);
}

void PlaceSearchControls()
{
    Viewer& v = CurrentViewer();
    HWND goTo = GetDlgItem(v.hwndView, kIdGoTo);
    if (!goTo)
        return;
    SearchGeometry g = Geometry(ViewRect());
    MoveWindow(goTo, g.goTo.left, g.goTo.top, g.goTo.right - g.goTo.left, g.goTo.bottom - g.goTo.top,
               FALSE);
    // SW_SHOWNA shows the button without activating it, so the keyboard focus stays where it is.
    ShowWindow(goTo, v.searching ? SW_SHOWNA : SW_HIDE);
    // A change of size changes the number of rows, which can leave the selected keyword outside
    // the visible part.
    if (v.searching)
        KeepEntryShown();
}

bool SearchKey(int vk)
{
    Viewer& v = CurrentViewer();
    // One row less than the list shows, so a row of the old page stays in view: 7 rows move by 6.
    int page = Rows(Geometry(ViewRect()).words) - 1;
    switch (vk) {
    case VK_UP: MoveIn(-1, false); break;
    case VK_DOWN: MoveIn(1, false); break;
    case VK_PRIOR: MoveIn(-std::max(1, page), false); break;
    case VK_NEXT: MoveIn(std::max(1, page), false); break;
    case VK_HOME: MoveIn(-1, true); break;
    case VK_END: MoveIn(1, true); break;
    case VK_TAB:
        // Switches between the two lists, but never into the topics list when there are no
        // keywords.
        v.search.inTopics = !v.search.inTopics && SelectedTopics();
        InvalidateRect(v.hwndView, nullptr, FALSE);
        break;
    case VK_RETURN: Enter(); break;
    case VK_ESCAPE: GoBack(); break;
    default: return false;
    }
    return true;
}

// Typing selects the first keyword that begins with what was typed (or
// the one that would follow it); the list is never narrowed, so that a
// slip of the finger loses nothing.
void SearchChar(unsigned ch)
{
    Viewer& v = CurrentViewer();
    SearchState& s = v.search;
    if (ch == '\b') {
        if (!s.typed.empty())
            s.typed.pop_back();
    } else if (ch >= ' ' && ch != 0x7F && s.typed.size() < 80) {
        s.typed += char(ch);
    } else {
        return;
    }
    // Typing always returns the choice to the keywords, since the topics listed may now be those
    // of another entry.
    s.inTopics = false;
    s.topicSel = 0;
    int n = int(v.file.index.size());
    // IndexEntryFor gives n when every keyword sorts before the text, so the last one is then
    // selected.
    if (n > 0) {
        // The match goes to the top of the list, so that the keywords that
        // follow it, the likely ones, are in view.
        s.entry = std::min(IndexEntryFor(v.file, s.typed), n - 1);
        // Stops where the last page is full: of 20 keywords in 7 rows, entry 17 gives top 13 and
        // entry 5 gives 5. With 4 keywords the difference is negative and becomes 0.
        s.entryTop = std::max(0, std::min(s.entry, n - Rows(Geometry(ViewRect()).words)));
    }
    InvalidateRect(v.hwndView, nullptr, FALSE);
}

void SearchClick(int x, int y, bool dbl)
{
    Viewer& v = CurrentViewer();
    SearchGeometry g = Geometry(ViewRect());
    if (Inside(g.words, x, y)) {
        int row = v.search.entryTop + RowAt(g.words, y);
        // A click on the empty space below the last keyword changes nothing.
        if (row < 0 || row >= int(v.file.index.size()))
            return;
        // Cleared before Enter can run; otherwise a double-click would open a topic at once
        // instead of first offering the titles when there are several.
        v.search.inTopics = false;
        SelectEntry(row);
        if (dbl)
            Enter();
    } else if (Inside(g.topics, x, y)) {
        const std::vector<int>* topics = SelectedTopics();
        // This list does not scroll, so the row is directly the position in topics.
        int row = RowAt(g.topics, y);
        if (!topics || row < 0 || row >= int(topics->size()))
            return;
        v.search.inTopics = true;
        SelectTopic(row);
        if (dbl)
            OpenTopic(row);
    } else if (Inside(g.field, x, y)) {
        v.search.inTopics = false;
        InvalidateRect(v.hwndView, nullptr, FALSE);
    }
}

void ChooseSearchTopic()
{
    // Until another title is chosen topicSel is 0, so the first one opens; without keywords
    // OpenTopic does nothing.
    if (CurrentViewer().searching)
        OpenTopic(CurrentViewer().search.topicSel);
}

}  // namespace help
