// help_topic_view.cpp - a topic in the help window's text area: painting,
// scrolling with the keys and the bar at the right, and the links.
#include <algorithm>

#include "help_state.h"

namespace help {
namespace {

// Runs are laid out from 0,0 in topic coordinates and appear in the view at kMargin + r.x,
// kTopMargin + r.y - scroll. Painting, clicks and scrolling to a link must share these offsets, or
// links would react beside where they are drawn.
constexpr int kMargin = 14;          // left and right of the text
constexpr int kTopMargin = 10;       // above the title and below the last line
constexpr int kScrollBarWidth = 15;  // the bar at the right edge
constexpr int kMinThumb = 20;

RECT ViewRect()
{
    // Without a view the rectangle stays empty, so callers work with a height of 0.
    RECT rc = {0, 0, 0, 0};
    if (CurrentViewer().hwndView)
        GetClientRect(CurrentViewer().hwndView, &rc);
    return rc;
}

int MaxScroll()
{
    // The top margin counts twice, for the space above and below: a layout 980 high in a view of
    // 400 scrolls up to 600.
    return std::max(0, CurrentViewer().layout.height + 2 * kTopMargin - ViewRect().bottom);
}

void ScrollTo(int y)
{
    Viewer& v = CurrentViewer();
    int clamped = std::clamp(y, 0, MaxScroll());
    // An unchanged position costs no repaint, as when Up is pressed at the top.
    if (clamped != v.scroll) {
        v.scroll = clamped;
        InvalidateRect(v.hwndView, nullptr, FALSE);
    }
}

// The thumb of the scroll bar, in view pixels.
RECT Thumb(const RECT& client)
{
    int track = client.bottom;
    int total = CurrentViewer().layout.height + 2 * kTopMargin;
    // The thumb is to the track as the view is to the whole topic: a track of 400 and a total of
    // 1000 give 160.
    int h = std::max(kMinThumb, total > 0 ? track * track / total : track);
    // In a view lower than kMinThumb the thumb shrinks to the track, which keeps track - h from
    // going negative below.
    h = std::min(h, track);
    int max = MaxScroll();
    // At the largest scroll the thumb ends exactly at the track's end. With h 160, scroll 300 of
    // 600 gives 240 * 300 / 600 = 120.
    int top = max > 0 ? (track - h) * CurrentViewer().scroll / max : 0;
    return RECT{client.right - kScrollBarWidth, top, client.right, top + h};
}

// Only a topic taller than the window has the bar; its room stays free
// either way, so that the text does not rewrap when it comes.
void PaintScrollBar(HDC hdc, const RECT& client)
{
    if (MaxScroll() == 0)
        return;
    RECT track = {client.right - kScrollBarWidth, 0, client.right, client.bottom};
    FillColor(hdc, track, RGB(232, 232, 232));
    RECT edge = {track.left, 0, track.left + 1, client.bottom};
    FillColor(hdc, edge, kRuleColor);
    RECT thumb = Thumb(client);
    thumb.left += 2;
    thumb.right -= 1;
    FillColor(hdc, thumb, GetSysColor(COLOR_BTNFACE));
    FrameColor(hdc, thumb, GetSysColor(COLOR_BTNSHADOW));
}

void PaintBullet(HDC hdc, int x, int y)
{
    int cy = y + CurrentViewer().lineHeight / 2;
    // A 5 by 3 and a 3 by 5 rectangle overlap to make a dot with its corners cut off.
    RECT a = {x, cy - 1, x + 5, cy + 2};
    RECT b = {x + 1, cy - 2, x + 4, cy + 3};
    FillColor(hdc, a, kBlack);
    FillColor(hdc, b, kBlack);
}

void PaintLink(HDC hdc, const Run& r, int x, int y, int ascent)
{
    DrawLabel(hdc, x, y, r.text, kLinkColor);
    RECT underline = {x, y + ascent + 2, x + r.width, y + ascent + 3};
    FillColor(hdc, underline, kLinkColor);
    // The mark depends on the focus too, which is why HelpViewProc repaints the view when it gains
    // or loses it.
    if (r.link == CurrentViewer().focusLink && GetFocus() == CurrentViewer().hwndView) {
        RECT focus = {x - 2, y, x + r.width + 2, y + CurrentViewer().lineHeight + 1};
        DrawFocusRect(hdc, &focus);
    }
}

void PaintRun(HDC hdc, const Run& r, int x, int y, int ascent)
{
    switch (r.kind) {
    case RunKind::Title:
        // Drawn twice, a pixel apart: a bold face of the one font.
        DrawLabel(hdc, x, y, r.text, kTitleColor);
        DrawLabel(hdc, x + 1, y, r.text, kTitleColor);
        break;
    case RunKind::Text:
        DrawLabel(hdc, x, y, r.text, kBlack);
        break;
    case RunKind::Link:
        PaintLink(hdc, r, x, y, ascent);
        break;
    case RunKind::MissingLink:
        DrawLabel(hdc, x, y, r.text, kMissingLinkColor);
        break;
    case RunKind::Bullet:
        PaintBullet(hdc, x, y);
        break;
    }
}

// The first and last pixel rows of a link, in topic coordinates.
void LinkSpan(int link, int* top, int* bottom)
{
    *top = -1;
    *bottom = -1;
    // Several runs can carry the same link; the first gives the top and the last the bottom, so
    // this relies on runs going down the page. A link with no run leaves both at -1.
    for (const Run& r : CurrentViewer().layout.runs) {
        if (r.link != link)
            continue;
        if (*top < 0)
            *top = r.y;
        *bottom = r.y + CurrentViewer().lineHeight;
    }
}

// Scrolls only if the link is partly out of view, and then leaves one line beyond it. With lines
// of 16, a bottom of 500 and 400 visible from scroll 0, it scrolls to 510 - 400 + 16 = 126.
void FocusLink(int link)
{
    Viewer& v = CurrentViewer();
    v.focusLink = link;
    int top, bottom;
    LinkSpan(link, &top, &bottom);
    int visible = VisibleHeight();
    if (top + kTopMargin < v.scroll)
        ScrollTo(top + kTopMargin - v.lineHeight);
    else if (bottom + kTopMargin > v.scroll + visible)
        ScrollTo(bottom + kTopMargin - visible + v.lineHeight);
    // Needed even when ScrollTo did nothing, since the focus mark has moved.
    InvalidateRect(v.hwndView, nullptr, FALSE);
}

void NextLink(bool back)
{
    Viewer& v = CurrentViewer();
    int n = int(v.layout.links.size());
    if (n == 0)
        return;
    // With no link chosen, Tab starts at the first and Shift+Tab at the last. Stepping back adds n
    // - 1 to avoid a negative remainder: from 0 of 3, (0 + 2) % 3 = 2.
    if (v.focusLink < 0)
        FocusLink(back ? n - 1 : 0);
    else
        FocusLink((v.focusLink + (back ? n - 1 : 1)) % n);
}

void FollowLink(int link)
{
    Viewer& v = CurrentViewer();
    // Enter with no link chosen arrives here as -1 and does nothing.
    if (link < 0 || link >= int(v.layout.links.size()))
        return;
    // A link's target is a topic number in the same file, so the builtin flag is carried over.
    ShowPage(PageRef{v.page.builtin, v.layout.links[link]}, true);
}

}  // namespace

int VisibleHeight()
{
    return ViewRect().bottom;
}

void LayOutPage()
{
    Viewer& v = CurrentViewer();
    if (!v.hwndView)
        return;
    HDC hdc = GetDC(v.hwndView);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    v.lineHeight = std::max(1, tm.tmHeight + tm.tmExternalLeading);
    v.columnWidth = std::max(1, tm.tmAveCharWidth);
    LayoutMetrics m;
    // The bar's width is taken off even when no bar shows, and a very narrow view still gets a
    // width of 1.
    m.width = std::max(1, int(ViewRect().right) - 2 * kMargin - kScrollBarWidth);
    m.lineHeight = v.lineHeight;
    m.columnWidth = v.columnWidth;
    // The measuring function draws on hdc, so the layout must be done before ReleaseDC.
    m.measure = [hdc](const std::string& s) { return TextWidthOf(hdc, s); };
    v.layout = LayOutTopic(PageFile(v.page), PageTopic(v.page), m);
    ReleaseDC(v.hwndView, hdc);
    // MaxScroll reads v.layout, so the clamp has to follow the new layout.
    v.scroll = std::clamp(v.scroll, 0, MaxScroll());
}

void PaintTopic(HDC hdc, const RECT& client)
{
    Viewer& v = CurrentViewer();
    // The view class has no background brush, so everything behind the text must be filled here.
    FillColor(hdc, client, kWhite);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    RECT rule = {kMargin, kTopMargin + v.layout.ruleY - v.scroll,
                 client.right - kScrollBarWidth - kMargin, 0};
    rule.bottom = rule.top + 1;
    FillColor(hdc, rule, kRuleColor);
    for (const Run& r : v.layout.runs) {
        int y = kTopMargin + r.y - v.scroll;
        if (y + v.lineHeight < 0 || y > client.bottom)
            continue;
        PaintRun(hdc, r, kMargin + r.x, y, tm.tmAscent);
    }
    // Drawn last, so that it lies over any run that reaches into its strip.
    PaintScrollBar(hdc, client);
}

bool TopicKey(int vk, bool shift)
{
    Viewer& v = CurrentViewer();
    // One line of the old view stays visible after a page step: 400 high with lines of 16 moves
    // 384.
    int page = std::max(v.lineHeight, VisibleHeight() - v.lineHeight);
    switch (vk) {
    case VK_UP: ScrollTo(v.scroll - v.lineHeight); break;
    case VK_DOWN: ScrollTo(v.scroll + v.lineHeight); break;
    case VK_PRIOR: ScrollTo(v.scroll - page); break;
    case VK_NEXT: ScrollTo(v.scroll + page); break;
    case VK_HOME: ScrollTo(0); break;
    case VK_END: ScrollTo(MaxScroll()); break;
    case VK_TAB: NextLink(shift); break;
    case VK_RETURN: FollowLink(v.focusLink); break;
    case VK_BACK: GoBack(); break;
    // HelpViewProc passes keys refused here to DefWindowProc.
    default: return false;
    }
    return true;
}

void TopicClick(int x, int y)
{
    Viewer& v = CurrentViewer();
    RECT client = ViewRect();
    // The strip takes its clicks even when no bar is painted; the thumb then fills the track, so
    // neither branch scrolls. A click on the thumb itself does nothing either.
    if (x >= client.right - kScrollBarWidth) {
        RECT thumb = Thumb(client);
        int page = std::max(v.lineHeight, VisibleHeight() - v.lineHeight);
        if (y < thumb.top)
            ScrollTo(v.scroll - page);
        else if (y >= thumb.bottom)
            ScrollTo(v.scroll + page);
        return;
    }
    // Undoes the offsets of PaintTopic: a click at 50,100 with scroll 200 looks up 36,290.
    int link = LinkAt(v.layout, v.lineHeight, x - kMargin, y + v.scroll - kTopMargin);
    if (link >= 0) {
        v.focusLink = link;
        FollowLink(link);
    }
}

}  // namespace help
