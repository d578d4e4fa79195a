// a11y_snapshot.cpp - USER's windows and menus as the screen reader's tree.
#include "a11y_snapshot.h"

#include <algorithm>

#include "user_probe.h"

namespace plat::a11y {

namespace {

// The kind in front keeps nodes made from one handle apart: a top-level window gives "w", "bar"
// and, for a message box, "text" nodes.
std::string Key(const char* kind, const void* handle) {
    return std::string(kind) + std::to_string(reinterpret_cast<uintptr_t>(handle));
}

// A menu entry's or a control's label as spoken: no '&', no accelerator text.
std::string Spoken(const std::string& text) {
    // With no tab, find gives npos and the whole text is kept. "&Open\tCtrl+O" is cut to "&Open"
    // before the mnemonic mark goes.
    return probe::WithoutMnemonic(text.substr(0, text.find('\t')));
}

// The letter after '&' (upper case), 0 for none.
char Mnemonic(const std::string& text) {
    // Stopping one short of the end means a trailing '&' is never read past. A doubled "&&" is a
    // literal ampersand and both are skipped, so "Cut && &Paste" gives 'P'.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') { ++i; continue; }
        char c = text[i + 1];
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return 0;
}

// Only ASCII letters change, whatever the locale. Window class names ignore case, so they are
// compared in this form.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return s;
}

// Fills the tree and the click targets in one pass under the same keys. Link::Wait looks up a
// returned action by its key, so a node that can be acted on needs the same key in both.
class Builder {
public:
    explicit Builder(Snapshot* out) : out_(out) {}

    // Nodes sit in one flat vector and refer to children by index, because a push may move them
    // all and leave references dangling. Children keep the order in which they are added. A
    // negative parent is for the root alone.
    int Add(Node node, int parent) {
        int index = static_cast<int>(out_->tree.nodes.size());
        out_->tree.nodes.push_back(std::move(node));
        if (parent >= 0) out_->tree.nodes[static_cast<size_t>(parent)].children.push_back(index);
        return index;
    }

    void Click(const std::string& key, HWND hwnd, POINT client) {
        Target t;
        POINT onSurface{};
        // Without a surface point no target is stored, and Link::Wait then passes over an action
        // with this key.
        if (!probe::SurfacePoint(hwnd, client, &t.surface, &onSurface)) return;
        t.x = onSurface.x;
        t.y = onSurface.y;
        out_->targets[key] = t;
    }

    void TopLevel(HWND top, HWND active, HWND focus, int parent) {
        Node n = WindowNode(top, "w");
        std::string boxText = probe::MessageBoxText(top);
        DWORD style = static_cast<DWORD>(GetWindowLong(top, GWL_STYLE));
        bool dialog = probe::ClassName(top) == "#32770";
        // The message box test comes first, so a box with text is an alert even when its class is
        // also the dialog class.
        n.role = !boxText.empty() ? Role::Alert : dialog ? Role::Dialog : Role::Frame;
        n.name = probe::WindowText(top);
        if (top == active) n.states |= kActive;
        if (dialog && (style & WS_POPUP)) n.states |= kModal;
        int me = Add(n, parent);
        HMENU bar = GetMenu(top);
        if (bar != nullptr) MenuBar(top, bar, me);
        // The box's message becomes one label made here. Children is told it is in a box and
        // leaves out the static controls, which would otherwise repeat the message.
        if (!boxText.empty()) {
            Node text = WindowNode(top, "text");
            text.role = Role::Label;
            text.name = text.text = boxText;
            text.states &= ~(kFocusable | kFocused | kActive);
            Add(text, me);
        }
        Children(top, focus, !boxText.empty(), me);
    }

private:
    Node WindowNode(HWND hwnd, const char* kind) {
        Node n;
        n.key = Key(kind, hwnd);
        RECT r{};
        GetWindowRect(hwnd, &r);
        n.x = r.left;
        n.y = r.top;
        n.width = r.right - r.left;
        n.height = r.bottom - r.top;
        n.states = kVisible | kShowing;
        // A control is insensitive while it or a panel it lies in is grey;
        // a window disabled under a modal box says so itself (its controls
        // keep their state, as the box ends it).
        bool enabled = true;
        // The walk goes from the window up to its top-level window and ends at the first disabled
        // one. A disabled top-level window counts only when it is the window asked about.
        for (HWND w = hwnd; w != nullptr && enabled; w = w == probe::TopLevelOf(w) ? nullptr : GetParent(w))
            enabled = IsWindowEnabled(w) || (w == probe::TopLevelOf(w) && w != hwnd);
        if (enabled) n.states |= kSensitive;
        return n;
    }

    // A control without a caption of its own is named by the label on its
    // row nearest to it (a check box's text stands right of it, a combo
    // box's name left of it).
    static std::string LabelBeside(HWND control, const std::vector<HWND>& siblings) {
        RECT me{};
        GetWindowRect(control, &me);
        std::string best;
        // Larger than any gap on a screen, so the first label on the row is taken. The strict
        // comparison below keeps the earlier sibling on a tie, and with no label on the row the
        // name stays empty.
        int bestGap = 1 << 30;
        for (HWND s : siblings) {
            if (Upper(probe::ClassName(s)) != "STATIC" || !IsWindowVisible(s)) continue;
            RECT r{};
            GetWindowRect(s, &r);
            // A label is on the row when its vertical middle lies within the control. For a
            // control from 100 to 120, a label from 104 to 118 has its middle at 111 and counts.
            int middle = (r.top + r.bottom) / 2;
            if (middle < me.top || middle > me.bottom) continue;
            // The gap is measured on whichever side the label lies: a label ending at 74 beside a
            // control starting at 80 gives 6. Overlapping ones give 0.
            int gap = r.left >= me.right ? r.left - me.right : me.left >= r.right ? me.left - r.right : 0;
            if (gap < bestGap) {
                bestGap = gap;
                best = probe::WithoutMnemonic(probe::WindowText(s));
            }
        }
        return best;
    }

    void Children(HWND parentWindow, HWND focus, bool inBox, int parent) {
        std::vector<HWND> siblings = probe::Children(parentWindow);
        for (HWND c : siblings) {
            if (!IsWindowVisible(c)) continue;
            Node n = WindowNode(c, "w");
            std::string cls = Upper(probe::ClassName(c));
            DWORD style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
            std::string text = probe::WindowText(c);
            if (cls == "STATIC") {
                DWORD kind = style & 0x7F;
                // The kinds from SS_BLACKRECT to SS_WHITEFRAME are plain rectangles and frames,
                // with no text to speak.
                if (inBox || (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME)) continue;
                n.role = Role::Label;
                n.name = n.text = (style & SS_NOPREFIX) ? text : probe::WithoutMnemonic(text);
                Add(n, parent);
                continue;
            }
            // While a menu is open the focus is reported on its highlighted entry in Popup, so the
            // control must not claim it as well.
            if (c == focus && !menuOpen_) n.states |= kFocused;
            if (cls == "BUTTON") {
                DWORD kind = style & 0x0F;
                n.name = probe::WithoutMnemonic(text);
                // A group box is a leaf here: the controls drawn inside it are its siblings as
                // windows, and this loop adds them beside it.
                if (kind == BS_GROUPBOX) {
                    n.role = Role::Panel;
                    Add(n, parent);
                    continue;
                }
                n.role = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX ? Role::CheckBox : Role::PushButton;
                if (n.name.empty()) n.name = LabelBeside(c, siblings);
                // Any nonzero check state counts as checked, the indeterminate one included.
                if (n.role == Role::CheckBox && SendMessage(c, BM_GETCHECK, 0, 0) != 0) n.states |= kChecked;
                if (kind == BS_DEFPUSHBUTTON) n.states |= kDefault;
                if (probe::IsPushed(c)) n.states |= kPressed;
                n.states |= kFocusable;
                char m = Mnemonic(text);
                // In a message box the bare letter is given as the key; elsewhere it needs Alt.
                if (m != 0) n.keys = inBox ? std::string(1, m) : std::string("Alt+") + m;
                n.acts = true;
                RECT r{};
                GetClientRect(c, &r);
                Click(n.key, c, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                Add(n, parent);
                continue;
            }
            if (cls == "COMBOBOX") {
                n.role = Role::ComboBox;
                n.name = LabelBeside(c, siblings);
                // The caption is the combo box's value, so it goes into the text, and the name has
                // to come from a label beside it.
                n.text = probe::Caption(c);
                n.states |= kFocusable;
                Add(n, parent);
                continue;
            }
            // The program's own windows: panels holding controls.
            n.role = Role::Panel;
            n.name = text;
            int me = Add(n, parent);
            // The panel must be added first, since its index is the parent of everything found
            // inside it.
            Children(c, focus, inBox, me);
        }
    }

    void MenuBar(HWND top, HMENU bar, int parent) {
        // The menus are as sensitive as their entries, whatever the window's
        // state under a modal box.
        Node n = WindowNode(top, "bar");
        n.role = Role::MenuBar;
        n.states |= kSensitive;
        std::vector<probe::MenuBarItem> places = probe::MenuBarItems(top);
        // With no places known, the bar keeps the whole window's rectangle from WindowNode.
        if (!places.empty()) {
            RECT first = places.front().rect, last = places.back().rect;
            n.x += first.left;
            n.y += first.top;
            n.width = last.right - first.left;
            n.height = first.bottom - first.top;
        }
        int me = Add(n, parent);
        std::vector<probe::MenuEntry> entries = probe::MenuEntries(bar);
        for (size_t i = 0; i < entries.size(); ++i) {
            const probe::MenuEntry& e = entries[i];
            Node m = WindowNode(top, "menu");
            // An entry without a popup has no handle of its own, so the window's is used. The
            // position keeps entries apart.
            m.key = Key("menu", e.popup != nullptr ? static_cast<const void*>(e.popup) : top) + "." + std::to_string(i);
            m.role = e.popup != nullptr ? Role::Menu : Role::MenuItem;
            m.name = Spoken(e.text);
            m.states |= kSensitive;
            if (e.grey) m.states &= ~kSensitive;
            char mn = Mnemonic(e.text);
            if (mn != 0) m.keys = std::string("Alt+") + mn;
            // Places and entries are matched by position. An entry without a place gets no target
            // and is not marked as acting.
            if (i < places.size()) {
                RECT r = places[i].rect;
                // Taking off the first place's left undoes the shift already in n.x. With the
                // window at 100 and places starting at 4 and 44, n.x is 104 and the second entry
                // lands at 104 - 4 + 44 = 144.
                m.x = n.x - (places.front().rect.left) + r.left;
                m.y = n.y;
                m.width = r.right - r.left;
                m.height = r.bottom - r.top;
                Target t;
                t.surface = probe::SurfaceId(top);
                t.x = (r.left + r.right) / 2;
                t.y = (r.top + r.bottom) / 2;
                if (t.surface != 0) out_->targets[m.key] = t;
                m.acts = true;
            }
            bool open = e.popup != nullptr && e.popup == openMenu_;
            if (open) m.states |= kExpanded | kSelected;
            int menu = Add(m, me);
            if (e.popup != nullptr) Popup(top, e.popup, open, menu);
        }
    }

    void Popup(HWND top, HMENU popup, bool open, int parent) {
        std::vector<probe::MenuEntry> entries = probe::MenuEntries(popup);
        // Copied, not referenced: the Add calls below grow the node vector and may move its
        // contents.
        const Node menu = out_->tree.nodes[static_cast<size_t>(parent)];
        RECT shown{};
        if (open) GetWindowRect(openPopup_, &shown);
        // Follows the bottom of the last entry found in the open popup, so that a separator, which
        // has no rectangle looked up, is placed just below it. For a closed menu it stays 0.
        int y = shown.top;
        for (size_t i = 0; i < entries.size(); ++i) {
            const probe::MenuEntry& e = entries[i];
            Node n;
            n.key = Key("item", popup) + "." + std::to_string(i);
            // Visible as long as it is in its menu; showing while the menu is open.
            n.states = kVisible;
            n.role = e.separator ? Role::Separator : e.checkable ? Role::CheckMenuItem : Role::MenuItem;
            n.name = Spoken(e.text);
            // An entry is sensitive only if its menu is too, so a grey menu greys all its entries.
            if (!e.grey && (menu.states & kSensitive)) n.states |= kSensitive;
            if (e.checked) n.states |= kChecked;
            if (!e.separator) n.acts = true;
            char mn = Mnemonic(e.text);
            if (mn != 0) n.keys = std::string(1, mn);
            RECT r{};
            bool grey = false;
            // The entry is looked up by its spoken label. One found on screen gets a real
            // rectangle and a mouse click as its target; any other takes the branch below.
            if (open && !e.separator && probe::MenuPopupItem(openPopup_, Spoken(e.text), &r, &grey)) {
                n.states |= kShowing;
                if (static_cast<int>(i) == openHot_) n.states |= kSelected | kFocused;
                n.x = shown.left + r.left;
                n.y = shown.top + r.top;
                n.width = r.right - r.left;
                n.height = r.bottom - r.top;
                y = n.y + n.height;
                Click(n.key, openPopup_, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            } else {
                n.x = shown.left;
                n.y = y;
                Target t;
                t.kind = Target::Kind::Command;
                t.window = top;
                t.id = e.id;
                // With nothing on screen to click, the entry's id is posted to the window as a
                // command. Separators and entries that open a popup have no command to post and
                // get no target.
                if (!e.separator && e.popup == nullptr) out_->targets[n.key] = t;
            }
            Add(n, parent);
        }
    }

public:
    HMENU openMenu_ = nullptr;
    HWND openPopup_ = nullptr;
    // Position of the highlighted entry, counted as in MenuEntries; -1 matches none.
    int openHot_ = -1;
    bool menuOpen_ = false;

private:
    Snapshot* out_;
};

}  // namespace

Snapshot TakeSnapshot(const std::string& applicationName) {
    Snapshot s;
    Builder b(&s);
    Node app;
    app.key = "app";
    app.role = Role::Application;
    app.name = applicationName;
    // The application has to be added first: it gets index 0, which is passed as the parent of
    // each top-level window below.
    b.Add(app, -1);
    // The open menu must be known before any window is added, as both the focus state and the menu
    // entries depend on it.
    b.openPopup_ = probe::OpenMenuPopup();
    if (b.openPopup_ != nullptr) b.openMenu_ = probe::PopupMenuShown(b.openPopup_, &b.openHot_);
    b.menuOpen_ = b.openMenu_ != nullptr;
    // Creation order keeps each window's place among the application's
    // children while others come and go in front of it.
    std::vector<HWND> tops = probe::TopLevelWindows();
    std::sort(tops.begin(), tops.end(), [](HWND a, HWND b) { return reinterpret_cast<uintptr_t>(a) < reinterpret_cast<uintptr_t>(b); });
    HWND active = GetActiveWindow(), focus = GetFocus();
    for (HWND top : tops) {
        DWORD style = static_cast<DWORD>(GetWindowLong(top, GWL_STYLE));
        // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared: a
        // popup with only a border is skipped, while a captioned dialog is kept.
        if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION) continue;   // menus and combo lists
        b.TopLevel(top, active, focus, 0);
    }
    return s;
}

}  // namespace plat::a11y
