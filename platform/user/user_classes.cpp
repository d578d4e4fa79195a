// user_classes.cpp - window classes: the program's and the layer's own
// controls ("button", "static", "combobox", "listbox"), the dialog class and the
// popups of menus and combo lists.
#include <cstring>

#include "user_state.h"

namespace plat {

const char kDialogClass[] = "#32770";
const char kMenuClass[] = "#32768";
const char kComboListClass[] = "#combolist";

namespace {

struct SystemClassDef {
    const char* name;
    WNDPROCPTR proc;
};

// The layer's own classes; their backgrounds are painted by their procedures.
const SystemClassDef kSystemClasses[] = {
    {"button", ButtonProc},              // push buttons and check boxes
    {"static", StaticProc},              // texts, rectangles and frames
    {"combobox", ComboProc},             // drop-down lists
    {"listbox", ListBoxProc},            // lists of lines
    {kComboListClass, ComboListProc},    // the dropped list of a combo box
    {kMenuClass, MenuPopupProc},         // an open popup menu
    {kDialogClass, DialogProc},          // dialogs and message boxes
};
static_assert(sizeof(kSystemClasses) / sizeof(kSystemClasses[0]) == 7, "one row per system class");

std::string Key(const char* name) {
    std::string key = name;
    UpperCase(&key);
    return key;
}

bool ValidName(LPCSTR name) { return name != nullptr && !IS_INTRESOURCE(name) && name[0] != '\0'; }

}  // namespace

WindowClass* FindClass(const char* name) {
    UserState* u = User();
    if (u == nullptr || !ValidName(name)) return nullptr;
    auto it = u->classes.find(Key(name));
    return it != u->classes.end() ? it->second.get() : nullptr;
}

void RegisterSystemClasses() {
    for (const SystemClassDef& def : kSystemClasses) {
        WNDCLASS wc{};
        wc.lpfnWndProc = def.proc;
        wc.lpszClassName = def.name;
        RegisterClass(&wc);
        FindClass(def.name)->system = true;
    }
}

}  // namespace plat

using namespace plat;

BOOL RegisterClass(const WNDCLASS* lpWndClass) {
    UserState* u = User();
    if (u == nullptr || lpWndClass == nullptr || !ValidName(lpWndClass->lpszClassName) ||
        lpWndClass->lpfnWndProc == nullptr)
        return FALSE;
    if (FindClass(lpWndClass->lpszClassName) != nullptr) return FALSE;
    auto cls = std::make_unique<WindowClass>();
    cls->name = lpWndClass->lpszClassName;
    cls->wc = *lpWndClass;
    cls->wc.lpszClassName = nullptr;   // the copy in name serves
    if (lpWndClass->lpszMenuName != nullptr && !IS_INTRESOURCE(lpWndClass->lpszMenuName)) {
        cls->menuName = lpWndClass->lpszMenuName;
        cls->wc.lpszMenuName = nullptr;
    }
    u->classes[Key(cls->name.c_str())] = std::move(cls);
    return TRUE;
}

// Refused while a window of the class exists, as on Windows.
BOOL UnregisterClass(LPCSTR lpszClassName, HINSTANCE) {
    UserState* u = User();
    WindowClass* cls = FindClass(lpszClassName);
    if (cls == nullptr || cls->system) return FALSE;
    for (auto& [handle, w] : u->windows)
        if (w->cls == cls) return FALSE;
    u->classes.erase(Key(lpszClassName));
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR lpszClassName, WNDCLASS* lpWndClass) {
    WindowClass* cls = FindClass(lpszClassName);
    if (cls == nullptr || lpWndClass == nullptr) return FALSE;
    *lpWndClass = cls->wc;
    lpWndClass->lpszClassName = cls->name.c_str();
    if (!cls->menuName.empty()) lpWndClass->lpszMenuName = cls->menuName.c_str();
    return TRUE;
}
