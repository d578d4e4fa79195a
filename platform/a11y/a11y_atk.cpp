// a11y_atk.cpp - the bridge to the accessibility bus: one ATK object per
// node of the screen reader's tree, handed to ATK's AT-SPI bridge
// (atk-bridge), which answers the screen reader over D-Bus.
//
// Built as a shared object of its own and loaded with dlopen only when
// assistive technology is wanted (a11y_link.cpp): ATK, the AT-SPI bridge,
// GLib and D-Bus cost a program that does without them nothing.
//
// Everything runs on the program's thread: GLib's default context is
// driven from the backend's own wait on the X connection (Wait), so a
// screen reader's call is answered as soon as it arrives, and an action
// it asks for is only queued (TakeActions) and done by the program's loop
// as a click would be.
#include <poll.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <atk-bridge.h>
#include <atk/atk.h>
#include <glib.h>

#include "a11y_tree.h"

namespace {

using plat::a11y::Node;
using plat::a11y::Role;
using plat::a11y::Tree;

class AtkBridge;

// The C++ side of one object: the node last shown and where it hangs.
struct Data {
    Node node;
    std::vector<AtkObject*> children;
    AtkObject* parent = nullptr;
    AtkObject* top = nullptr;   // its top-level window (itself for one)
    AtkBridge* bridge = nullptr;
};

struct Win16Object {
    AtkObject parent;
    Data* data;
};
struct Win16ObjectClass {
    AtkObjectClass parent;
};

Data* DataOf(gpointer object);

// ---- Text in the layer's Latin-1, for ATK in UTF-8 --------------------------

std::string Utf8(const std::string& latin1) {
    std::string out;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Node InUtf8(Node node) {
    node.name = Utf8(node.name);
    node.text = Utf8(node.text);
    node.keys = Utf8(node.keys);
    return node;
}

// ---- Roles and states ---------------------------------------------------------

AtkRole AtkRoleOf(Role role) {
    switch (role) {
        case Role::Application: return ATK_ROLE_APPLICATION;
        case Role::Frame: return ATK_ROLE_FRAME;
        case Role::Dialog: return ATK_ROLE_DIALOG;
        case Role::Alert: return ATK_ROLE_ALERT;
        case Role::Panel: return ATK_ROLE_PANEL;
        case Role::PushButton: return ATK_ROLE_PUSH_BUTTON;
        case Role::CheckBox: return ATK_ROLE_CHECK_BOX;
        case Role::Label: return ATK_ROLE_LABEL;
        case Role::ComboBox: return ATK_ROLE_COMBO_BOX;
        case Role::MenuBar: return ATK_ROLE_MENU_BAR;
        case Role::Menu: return ATK_ROLE_MENU;
        case Role::MenuItem: return ATK_ROLE_MENU_ITEM;
        case Role::CheckMenuItem: return ATK_ROLE_CHECK_MENU_ITEM;
        case Role::Separator: return ATK_ROLE_SEPARATOR;
    }
    return ATK_ROLE_UNKNOWN;
}

bool IsWindowRole(Role r) { return r == Role::Frame || r == Role::Dialog || r == Role::Alert; }

// Each state bit of the tree, with the ATK states it stands for.
struct StateRow {
    unsigned bit;
    AtkStateType atk[2];
};
const StateRow kStates[] = {
    {plat::a11y::kSensitive, {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE}},
    {plat::a11y::kVisible, {ATK_STATE_VISIBLE, ATK_STATE_INVALID}},
    {plat::a11y::kShowing, {ATK_STATE_SHOWING, ATK_STATE_INVALID}},
    {plat::a11y::kFocusable, {ATK_STATE_FOCUSABLE, ATK_STATE_INVALID}},
    {plat::a11y::kFocused, {ATK_STATE_FOCUSED, ATK_STATE_INVALID}},
    {plat::a11y::kActive, {ATK_STATE_ACTIVE, ATK_STATE_INVALID}},
    {plat::a11y::kChecked, {ATK_STATE_CHECKED, ATK_STATE_INVALID}},
    {plat::a11y::kPressed, {ATK_STATE_PRESSED, ATK_STATE_INVALID}},
    {plat::a11y::kSelected, {ATK_STATE_SELECTED, ATK_STATE_INVALID}},
    {plat::a11y::kExpanded, {ATK_STATE_EXPANDED, ATK_STATE_INVALID}},
    {plat::a11y::kModal, {ATK_STATE_MODAL, ATK_STATE_INVALID}},
    {plat::a11y::kDefault, {ATK_STATE_DEFAULT, ATK_STATE_INVALID}},
};

// ---- The object types ----------------------------------------------------------
//
// Win16Object: children, index and states (the application is one);
// Win16Widget adds the component (where it is on the screen); the kinds
// below it add what their role needs: AtkWindow for frames, dialogs and
// alerts, AtkAction for what can be pressed, AtkText for labels and combo
// boxes, AtkAction and AtkSelection for menus, AtkSelection for the bar.

G_DEFINE_TYPE(Win16Object, win16_object, ATK_TYPE_OBJECT)

void win16_object_init(Win16Object* self) { self->data = new Data; }

void Win16ObjectFinalize(GObject* object) {
    delete reinterpret_cast<Win16Object*>(object)->data;
    reinterpret_cast<Win16Object*>(object)->data = nullptr;
    G_OBJECT_CLASS(win16_object_parent_class)->finalize(object);
}

gint NChildren(AtkObject* object) { return static_cast<gint>(DataOf(object)->children.size()); }

AtkObject* RefChild(AtkObject* object, gint i) {
    const std::vector<AtkObject*>& c = DataOf(object)->children;
    if (i < 0 || i >= static_cast<gint>(c.size())) return nullptr;
    return ATK_OBJECT(g_object_ref(c[static_cast<size_t>(i)]));
}

gint IndexInParent(AtkObject* object) {
    Data* d = DataOf(object);
    if (d->parent == nullptr) return -1;
    const std::vector<AtkObject*>& c = DataOf(d->parent)->children;
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i] == object) return static_cast<gint>(i);
    return -1;
}

AtkStateSet* RefStateSet(AtkObject* object) {
    AtkStateSet* set = ATK_OBJECT_CLASS(win16_object_parent_class)->ref_state_set(object);
    const Node& n = DataOf(object)->node;
    for (const StateRow& row : kStates)
        if (n.states & row.bit)
            for (AtkStateType s : row.atk)
                if (s != ATK_STATE_INVALID) atk_state_set_add_state(set, s);
    if (n.role == Role::CheckMenuItem || n.role == Role::CheckBox) atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
    if (n.role == Role::Menu || n.role == Role::MenuItem || n.role == Role::CheckMenuItem)
        atk_state_set_add_state(set, ATK_STATE_SELECTABLE);
    if (n.role == Role::Menu) atk_state_set_add_state(set, ATK_STATE_EXPANDABLE);
    if (n.role == Role::Label || n.role == Role::ComboBox) atk_state_set_add_state(set, ATK_STATE_READ_ONLY);
    return set;
}

void win16_object_class_init(Win16ObjectClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = Win16ObjectFinalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_n_children = NChildren;
    atk->ref_child = RefChild;
    atk->get_index_in_parent = IndexInParent;
    atk->ref_state_set = RefStateSet;
}

GType Win16ObjectType() { return win16_object_get_type(); }

// A kind that adds interfaces to its parent kind and nothing else.
#define WIN16_SUBTYPE(Type, type, Parent, parent_get_type, iface, iface_init) \
    struct Type {                                                \
        Parent parent;                                           \
    };                                                           \
    struct Type##Class {                                         \
        Parent##Class parent;                                    \
    };                                                           \
    G_DEFINE_TYPE_WITH_CODE(Type, type, parent_get_type(), G_IMPLEMENT_INTERFACE(iface, iface_init)) \
    void type##_init(Type*) {}                                   \
    void type##_class_init(Type##Class*) {}

Data* DataOf(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_TYPE(object, Win16ObjectType()) ? reinterpret_cast<Win16Object*>(object)->data
                                                                 : nullptr;
}

// -- Component

void Extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType type) {
    Data* d = DataOf(component);
    const Node& n = d->node;
    int ox = 0, oy = 0;
    AtkObject* origin = type == ATK_XY_WINDOW ? d->top : type == ATK_XY_PARENT ? d->parent : nullptr;
    if (origin != nullptr && DataOf(origin) != nullptr && DataOf(origin)->node.role != Role::Application) {
        ox = DataOf(origin)->node.x;
        oy = DataOf(origin)->node.y;
    }
    if (x != nullptr) *x = n.x - ox;
    if (y != nullptr) *y = n.y - oy;
    if (width != nullptr) *width = n.width;
    if (height != nullptr) *height = n.height;
}

gboolean GrabFocus(AtkComponent*) { return FALSE; }

AtkLayer LayerOf(AtkComponent* component) {
    Role r = DataOf(component)->node.role;
    if (IsWindowRole(r)) return ATK_LAYER_WINDOW;
    if (r == Role::Menu || r == Role::MenuItem || r == Role::CheckMenuItem || r == Role::Separator)
        return ATK_LAYER_POPUP;
    return ATK_LAYER_WIDGET;
}

void ComponentInit(AtkComponentIface* iface) {
    iface->get_extents = Extents;
    iface->grab_focus = GrabFocus;
    iface->get_layer = LayerOf;
}

WIN16_SUBTYPE(Win16Widget, win16_widget, Win16Object, win16_object_get_type, ATK_TYPE_COMPONENT, ComponentInit)

// -- Window

void WindowInit(AtkWindowIface*) {}

WIN16_SUBTYPE(Win16Window, win16_window, Win16Widget, win16_widget_get_type, ATK_TYPE_WINDOW, WindowInit)

// -- Action: "click", which does what a click does

gboolean DoAction(AtkAction* action, gint i);

gint NActions(AtkAction* action) { return DataOf(action)->node.acts ? 1 : 0; }
const gchar* ActionName(AtkAction* action, gint i) { return i == 0 && NActions(action) ? "click" : nullptr; }
const gchar* ActionDescription(AtkAction* action, gint i) {
    return i == 0 && NActions(action) ? "Clicks it" : nullptr;
}
const gchar* ActionKeys(AtkAction* action, gint i) {
    return i == 0 && NActions(action) ? DataOf(action)->node.keys.c_str() : nullptr;
}

void ActionInit(AtkActionIface* iface) {
    iface->do_action = DoAction;
    iface->get_n_actions = NActions;
    iface->get_name = ActionName;
    iface->get_localized_name = ActionName;
    iface->get_description = ActionDescription;
    iface->get_keybinding = ActionKeys;
}

WIN16_SUBTYPE(Win16Action, win16_action, Win16Widget, win16_widget_get_type, ATK_TYPE_ACTION, ActionInit)

// -- Text: read only, the whole of it one line

const std::string& TextOf(gpointer object) { return DataOf(object)->node.text; }

gint CharacterCount(AtkText* text) {
    return static_cast<gint>(g_utf8_strlen(TextOf(text).c_str(), -1));
}

gchar* Slice(AtkText* text, gint start, gint end) {
    const std::string& s = TextOf(text);
    gint count = CharacterCount(text);
    if (end < 0 || end > count) end = count;
    if (start < 0) start = 0;
    if (start > end) start = end;
    const gchar* from = g_utf8_offset_to_pointer(s.c_str(), start);
    const gchar* to = g_utf8_offset_to_pointer(s.c_str(), end);
    return g_strndup(from, static_cast<gsize>(to - from));
}

gchar* GetText(AtkText* text, gint start, gint end) { return Slice(text, start, end); }
gint CaretOffset(AtkText*) { return 0; }
gunichar CharacterAt(AtkText* text, gint offset) {
    if (offset < 0 || offset >= CharacterCount(text)) return 0;
    return g_utf8_get_char(g_utf8_offset_to_pointer(TextOf(text).c_str(), offset));
}

// A character for character granularity, the whole text (one line, one
// sentence) for any other.
gchar* StringAt(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
    gint count = CharacterCount(text);
    gint s = 0, e = count;
    if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
        s = offset < 0 ? 0 : offset > count ? count : offset;
        e = s < count ? s + 1 : s;
    }
    *start = s;
    *end = e;
    return Slice(text, s, e);
}

gchar* TextAt(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    return StringAt(text, offset, boundary == ATK_TEXT_BOUNDARY_CHAR ? ATK_TEXT_GRANULARITY_CHAR : ATK_TEXT_GRANULARITY_LINE,
                    start, end);
}

void TextInit(AtkTextIface* iface) {
    iface->get_text = GetText;
    iface->get_character_count = CharacterCount;
    iface->get_caret_offset = CaretOffset;
    iface->get_character_at_offset = CharacterAt;
    iface->get_string_at_offset = StringAt;
    iface->get_text_at_offset = TextAt;
}

WIN16_SUBTYPE(Win16Text, win16_text, Win16Widget, win16_widget_get_type, ATK_TYPE_TEXT, TextInit)

// -- Selection: the open menu of the bar, the highlighted entry of a menu

AtkObject* Selected(gpointer object) {
    for (AtkObject* c : DataOf(object)->children)
        if (DataOf(c)->node.states & plat::a11y::kSelected) return c;
    return nullptr;
}
gint SelectionCount(AtkSelection* selection) { return Selected(selection) != nullptr ? 1 : 0; }
AtkObject* RefSelection(AtkSelection* selection, gint i) {
    AtkObject* s = Selected(selection);
    return i == 0 && s != nullptr ? ATK_OBJECT(g_object_ref(s)) : nullptr;
}
gboolean IsChildSelected(AtkSelection* selection, gint i) {
    const std::vector<AtkObject*>& c = DataOf(selection)->children;
    return i >= 0 && i < static_cast<gint>(c.size()) && c[static_cast<size_t>(i)] == Selected(selection);
}

void SelectionInit(AtkSelectionIface* iface) {
    iface->get_selection_count = SelectionCount;
    iface->ref_selection = RefSelection;
    iface->is_child_selected = IsChildSelected;
}


// A menu: the action that opens and closes it, and the selection of its
// highlighted entry.
WIN16_SUBTYPE(Win16MenuSelection, win16_menu_selection, Win16Widget, win16_widget_get_type, ATK_TYPE_SELECTION,
              SelectionInit)
WIN16_SUBTYPE(Win16Menu, win16_menu, Win16MenuSelection, win16_menu_selection_get_type, ATK_TYPE_ACTION, ActionInit)

GType TypeOf(Role role) {
    switch (role) {
        case Role::Application: return win16_object_get_type();
        case Role::Frame:
        case Role::Dialog:
        case Role::Alert: return win16_window_get_type();
        case Role::PushButton:
        case Role::CheckBox:
        case Role::MenuItem:
        case Role::CheckMenuItem: return win16_action_get_type();
        case Role::Label:
        case Role::ComboBox: return win16_text_get_type();
        case Role::MenuBar: return win16_menu_selection_get_type();
        case Role::Menu: return win16_menu_get_type();
        case Role::Panel:
        case Role::Separator: break;
    }
    return win16_widget_get_type();
}

// ---- The root ATK asks for --------------------------------------------------

AtkObject* gRoot = nullptr;
AtkObject* Root() { return gRoot; }
const gchar* ToolkitName() { return "Win16 layer"; }
const gchar* ToolkitVersion() { return "1"; }

// ---- The bridge -----------------------------------------------------------------

class AtkBridge : public plat::a11y::Bridge {
public:
    bool Start(const Tree& tree) {
        util_ = g_type_class_ref(ATK_TYPE_UTIL);
        AtkUtilClass* util = ATK_UTIL_CLASS(util_);
        util->get_root = Root;
        util->get_toolkit_name = ToolkitName;
        util->get_toolkit_version = ToolkitVersion;
        context_ = g_main_context_default();
        owns_ = g_main_context_acquire(context_);
        Update(tree);
        gRoot = Object("app");
        // ATK's bridge finds the bus (AT_SPI_BUS_ADDRESS, the X root
        // window's AT_SPI_BUS, the session bus) and registers the program.
        started_ = gRoot != nullptr && atk_bridge_adaptor_init(nullptr, nullptr) == 0;
        return started_;
    }

    ~AtkBridge() override {
        if (started_) atk_bridge_adaptor_cleanup();
        if (owns_) g_main_context_release(context_);
    }

    void Update(const Tree& tree) override;

    void Wait(int fd, int timeoutMs) override {
        gint priority = 0;
        g_main_context_prepare(context_, &priority);
        gint glibTimeout = -1;
        gint n = g_main_context_query(context_, priority, &glibTimeout, fds_.data(), static_cast<gint>(fds_.size()));
        while (n > static_cast<gint>(fds_.size()) - 1) {
            fds_.resize(static_cast<size_t>(n) + 1);
            n = g_main_context_query(context_, priority, &glibTimeout, fds_.data(), static_cast<gint>(fds_.size()));
        }
        GPollFD& x = fds_[static_cast<size_t>(n)];
        x.fd = fd;
        x.events = G_IO_IN;
        x.revents = 0;
        int timeout = timeoutMs;
        if (glibTimeout >= 0 && (timeout < 0 || glibTimeout < timeout)) timeout = glibTimeout;
        g_poll(fds_.data(), static_cast<guint>(n + 1), timeout);
        if (g_main_context_check(context_, priority, fds_.data(), n)) g_main_context_dispatch(context_);
    }

    void Wake() override { g_main_context_wakeup(context_); }

    std::vector<std::string> TakeActions() override {
        std::vector<std::string> taken;
        taken.swap(actions_);
        return taken;
    }

    void Act(const Node& node) { actions_.push_back(node.key); }

private:
    // A node keeps its object while its kind of object fits its role (a
    // menu item that turns out to be checked stays the same object).
    static std::string MapKey(const std::string& key, Role role) { return key + "/" + g_type_name(TypeOf(role)); }

    AtkObject* Object(const std::string& key) {
        auto it = objects_.find(MapKey(key, Role::Application));
        return it != objects_.end() ? it->second : nullptr;
    }

    AtkObject* Create(const Node& n) {
        AtkObject* o = ATK_OBJECT(g_object_new(TypeOf(n.role), nullptr));
        atk_object_initialize(o, nullptr);
        Data* d = DataOf(o);
        d->node = n;
        d->bridge = this;
        atk_object_set_role(o, AtkRoleOf(n.role));
        atk_object_set_name(o, n.name.c_str());
        // ATK tells a name or description only when it replaces another.
        atk_object_set_description(o, "");
        return o;
    }

    // Tells what changed on an object that was there before, except the
    // focus and activation, which go last.
    static void Changed(AtkObject* o, const Node& was, const Node& now) {
        if (now.name != was.name) atk_object_set_name(o, now.name.c_str());
        if (now.text != was.text && ATK_IS_TEXT(o)) {
            gint oldCount = static_cast<gint>(g_utf8_strlen(was.text.c_str(), -1));
            gint newCount = static_cast<gint>(g_utf8_strlen(now.text.c_str(), -1));
            if (oldCount > 0) g_signal_emit_by_name(o, "text-remove", 0, oldCount, was.text.c_str());
            if (newCount > 0) g_signal_emit_by_name(o, "text-insert", 0, newCount, now.text.c_str());
        }
        unsigned late = plat::a11y::kFocused | plat::a11y::kActive;
        NotifyStates(o, was.states & ~late, now.states & ~late);
    }

    static void NotifyStates(AtkObject* o, unsigned was, unsigned now) {
        for (const StateRow& row : kStates) {
            if (((was ^ now) & row.bit) == 0) continue;
            for (AtkStateType s : row.atk)
                if (s != ATK_STATE_INVALID) atk_object_notify_state_change(o, s, (now & row.bit) != 0);
        }
    }

    std::map<std::string, AtkObject*> objects_;   // by MapKey; one reference each
    std::vector<std::string> actions_;
    std::map<AtkObject*, std::string> live_;   // by top-level: what its labels last said
    AtkObject* described_ = nullptr;           // the focused object given it
    std::vector<GPollFD> fds_ = std::vector<GPollFD>(8);
    gpointer util_ = nullptr;
    GMainContext* context_ = nullptr;
    bool owns_ = false;
    bool started_ = false;
};

void AtkBridge::Update(const Tree& tree) {
    struct Seen {
        AtkObject* object;
        Node was;
        bool isNew;
    };
    std::vector<Seen> seen;
    std::map<std::string, AtkObject*> next;
    std::map<AtkObject*, std::string> changed;   // by top-level: the labels' new texts
    // Each node's object, its own changes told.
    for (const Node& raw : tree.nodes) {
        Node n = InUtf8(raw);
        n.children.clear();
        std::string key = MapKey(n.key, n.role);
        auto it = objects_.find(key);
        if (it == objects_.end() || next.count(key) != 0) {
            AtkObject* o = Create(n);
            seen.push_back({o, n, true});
            next[key] = o;
            continue;
        }
        AtkObject* o = it->second;
        Node was = DataOf(o)->node;
        if (was.role != n.role) atk_object_set_role(o, AtkRoleOf(n.role));
        DataOf(o)->node = n;
        DataOf(o)->node.states = (was.states & (plat::a11y::kFocused | plat::a11y::kActive)) |
                                 (n.states & ~(plat::a11y::kFocused | plat::a11y::kActive));
        Changed(o, was, DataOf(o)->node);
        if (n.role == Role::Label && n.text != was.text && DataOf(o)->top != nullptr) {
            std::string& news = changed[DataOf(o)->top];
            news += (news.empty() ? "" : ", ") + n.text;
        }
        seen.push_back({o, was, false});
        next[key] = o;
        objects_.erase(it);
    }
    // The children: gone ones removed, new ones added, in order.
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        AtkObject* parent = seen[i].object;
        Data* d = DataOf(parent);
        std::vector<AtkObject*> kids;
        for (int c : tree.nodes[i].children) kids.push_back(seen[static_cast<size_t>(c)].object);
        for (AtkObject* k : kids) {
            DataOf(k)->top = IsWindowRole(DataOf(k)->node.role) ? k : d->top;
            if (DataOf(k)->parent != parent) {
                DataOf(k)->parent = parent;
                atk_object_set_parent(k, parent);
            }
        }
        if (kids == d->children) continue;
        std::vector<AtkObject*> old = d->children;
        for (size_t j = old.size(); j-- > 0;) {
            if (std::find(kids.begin(), kids.end(), old[j]) != kids.end()) continue;
            d->children.erase(d->children.begin() + static_cast<long>(j));
            g_signal_emit_by_name(parent, "children-changed::remove", static_cast<guint>(j), old[j]);
            if (IsWindowRole(DataOf(old[j])->node.role)) g_signal_emit_by_name(old[j], "destroy");
        }
        d->children = kids;
        for (size_t j = 0; j < kids.size(); ++j) {
            if (std::find(old.begin(), old.end(), kids[j]) != old.end()) continue;
            g_signal_emit_by_name(parent, "children-changed::add", static_cast<guint>(j), kids[j]);
            if (IsWindowRole(DataOf(kids[j])->node.role)) g_signal_emit_by_name(kids[j], "create");
        }
    }
    // What the window's labels last said, as the description of its
    // focused control, told after the focus: screen readers speak the
    // focused object's description when it changes, where they ignore a
    // label's changes (a calculator's display changes under the key that
    // has the focus).  Menu entries are left alone.
    for (auto& [top, text] : changed) live_[top] = text;
    AtkObject* focused = nullptr;
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        Role r = tree.nodes[i].role;
        if ((tree.nodes[i].states & plat::a11y::kFocused) &&
            (r == Role::PushButton || r == Role::CheckBox || r == Role::ComboBox))
            focused = seen[i].object;
    }
    // (An object on its way out is told nothing more: the removal of its
    // window or parent says it all, and the bridge forgets it when it goes.)
    bool describedStays = false;
    for (auto& [key, o] : next) describedStays = describedStays || o == described_;
    if (focused != described_ && described_ != nullptr && describedStays) atk_object_set_description(described_, "");
    described_ = focused;
    // Activation and focus: first what loses them, then what gains them.
    const unsigned late[] = {plat::a11y::kActive, plat::a11y::kFocused};
    for (bool gaining : {false, true}) {
        for (unsigned bit : late) {
            for (size_t i = 0; i < tree.nodes.size(); ++i) {
                AtkObject* o = seen[i].object;
                Data* d = DataOf(o);
                bool had = (d->node.states & bit) != 0 && !seen[i].isNew;
                bool has = (tree.nodes[i].states & bit) != 0;
                if (had == has || has != gaining) continue;
                d->node.states = (d->node.states & ~bit) | (has ? bit : 0u);
                if (bit == plat::a11y::kActive && IsWindowRole(d->node.role))
                    g_signal_emit_by_name(o, has ? "activate" : "deactivate");
                atk_object_notify_state_change(o, bit == plat::a11y::kActive ? ATK_STATE_ACTIVE : ATK_STATE_FOCUSED, has);
            }
        }
    }
    if (focused != nullptr) {
        auto live = live_.find(DataOf(focused)->top);
        const char* text = live != live_.end() ? live->second.c_str() : "";
        const char* was = atk_object_get_description(focused);
        if (std::string(was != nullptr ? was : "") != text) atk_object_set_description(focused, text);
    }
    // What is gone for good.
    for (auto& [key, o] : objects_) {
        DataOf(o)->children.clear();
        live_.erase(o);
        if (described_ == o) described_ = nullptr;
        g_object_unref(o);
    }
    objects_ = std::move(next);
    if (gRoot == nullptr) gRoot = Object("app");
}

gboolean DoAction(AtkAction* action, gint i) {
    Data* d = DataOf(action);
    if (i != 0 || !d->node.acts || !(d->node.states & plat::a11y::kSensitive)) return FALSE;
    d->bridge->Act(d->node);
    return TRUE;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) plat::a11y::Bridge* win16_a11y_bridge(const Tree& tree, int version) {
    if (version != plat::a11y::kBridgeVersion) return nullptr;
    auto bridge = std::make_unique<AtkBridge>();
    if (!bridge->Start(tree)) return nullptr;
    return bridge.release();
}
