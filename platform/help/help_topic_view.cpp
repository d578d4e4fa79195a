// help_topic_view.cpp - a topic in the help window's text area: painting,
// scrolling with the keys and the bar at the right, and the links.
#include <algorithm>

#include "help_state.h"

namespace help {
namespace {

constexpr int kMargin = 14;          // left and right of the text
constexpr int kTopMargin = 10;       // above the title and below the last line
constexpr int kScrollBarWidth = 15;  // the bar at the right edge
constexpr int kMinThumb = 20;

RECT ViewRect()
{
    RECT rc = {0, 0, 0, 0};
    if (E().hwndView)
        GetClientRect(E().hwndView, &rc);
    return rc;
}

int MaxScroll()
{
    return std::max(0, E().layout.height + 2 * kTopMargin - ViewRect().bottom);
}

void ScrollTo(int y)
{
    Engine& e = E();
    int clamped = std::clamp(y, 0, MaxScroll());
    if (clamped != e.scroll) {
        e.scroll = clamped;
        InvalidateRect(e.hwndView, nullptr, FALSE);
    }
}

// The thumb of the scroll bar, in view pixels.
RECT Thumb(const RECT& client)
{
    int track = client.bottom;
    int total = E().layout.height + 2 * kTopMargin;
    int h = std::max(kMinThumb, total > 0 ? track * track / total : track);
    h = std::min(h, track);
    int max = MaxScroll();
    int top = max > 0 ? (track - h) * E().scroll / max : 0;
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
    int cy = y + E().lineHeight / 2;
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
    if (r.link == E().focusLink && GetFocus() == E().hwndView) {
        RECT focus = {x - 2, y, x + r.width + 2, y + E().lineHeight + 1};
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
    for (const Run& r : E().layout.runs) {
        if (r.link != link)
            continue;
        if (*top < 0)
            *top = r.y;
        *bottom = r.y + E().lineHeight;
    }
}

void FocusLink(int link)
{
    Engine& e = E();
    e.focusLink = link;
    int top, bottom;
    LinkSpan(link, &top, &bottom);
    int visible = VisibleHeight();
    if (top + kTopMargin < e.scroll)
        ScrollTo(top + kTopMargin - e.lineHeight);
    else if (bottom + kTopMargin > e.scroll + visible)
        ScrollTo(bottom + kTopMargin - visible + e.lineHeight);
    InvalidateRect(e.hwndView, nullptr, FALSE);
}

void NextLink(bool back)
{
    Engine& e = E();
    int n = int(e.layout.links.size());
    if (n == 0)
        return;
    if (e.focusLink < 0)
        FocusLink(back ? n - 1 : 0);
    else
        FocusLink((e.focusLink + (back ? n - 1 : 1)) % n);
}

void FollowLink(int link)
{
    Engine& e = E();
    if (link < 0 || link >= int(e.layout.links.size()))
        return;
    ShowPage(PageRef{e.page.builtin, e.layout.links[link]}, true);
}

}  // namespace

int VisibleHeight()
{
    return ViewRect().bottom;
}

void LayOutPage()
{
    Engine& e = E();
    if (!e.hwndView)
        return;
    HDC hdc = GetDC(e.hwndView);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    e.lineHeight = std::max(1, tm.tmHeight + tm.tmExternalLeading);
    e.columnWidth = std::max(1, tm.tmAveCharWidth);
    LayoutMetrics m;
    m.width = std::max(1, int(ViewRect().right) - 2 * kMargin - kScrollBarWidth);
    m.lineHeight = e.lineHeight;
    m.columnWidth = e.columnWidth;
    m.measure = [hdc](const std::string& s) { return TextWidthOf(hdc, s); };
    e.layout = LayOutTopic(PageFile(e.page), PageTopic(e.page), m);
    ReleaseDC(e.hwndView, hdc);
    e.scroll = std::clamp(e.scroll, 0, MaxScroll());
}

void PaintTopic(HDC hdc, const RECT& client)
{
    Engine& e = E();
    FillColor(hdc, client, kWhite);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    RECT rule = {kMargin, kTopMargin + e.layout.ruleY - e.scroll,
                 client.right - kScrollBarWidth - kMargin, 0};
    rule.bottom = rule.top + 1;
    FillColor(hdc, rule, kRuleColor);
    for (const Run& r : e.layout.runs) {
        int y = kTopMargin + r.y - e.scroll;
        if (y + e.lineHeight < 0 || y > client.bottom)
            continue;
        PaintRun(hdc, r, kMargin + r.x, y, tm.tmAscent);
    }
    PaintScrollBar(hdc, client);
}

bool TopicKey(int vk, bool shift)
{
    Engine& e = E();
    int page = std::max(e.lineHeight, VisibleHeight() - e.lineHeight);
    switch (vk) {
    case VK_UP: ScrollTo(e.scroll - e.lineHeight); break;
    case VK_DOWN: ScrollTo(e.scroll + e.lineHeight); break;
    case VK_PRIOR: ScrollTo(e.scroll - page); break;
    case VK_NEXT: ScrollTo(e.scroll + page); break;
    case VK_HOME: ScrollTo(0); break;
    case VK_END: ScrollTo(MaxScroll()); break;
    case VK_TAB: NextLink(shift); break;
    case VK_RETURN: FollowLink(e.focusLink); break;
    case VK_BACK: GoBack(); break;
    default: return false;
    }
    return true;
}

void TopicClick(int x, int y)
{
    Engine& e = E();
    RECT client = ViewRect();
    if (x >= client.right - kScrollBarWidth) {
        RECT thumb = Thumb(client);
        int page = std::max(e.lineHeight, VisibleHeight() - e.lineHeight);
        if (y < thumb.top)
            ScrollTo(e.scroll - page);
        else if (y >= thumb.bottom)
            ScrollTo(e.scroll + page);
        return;
    }
    int link = LinkAt(e.layout, e.lineHeight, x - kMargin, y + e.scroll - kTopMargin);
    if (link >= 0) {
        e.focusLink = link;
        FollowLink(link);
    }
}

}  // namespace help
