// user_clipboard.cpp - the clipboard: CF_TEXT over the backend's text.
//
// The clipboard owns the block given to SetClipboardData (the previous
// one is freed) and the block GetClipboardData returns, which it fills
// afresh from the backend each time.  OpenClipboard fails while another
// window has it open or another program holds it.
#include <cstring>

#include "user_state.h"

namespace plat {

namespace {

bool IsOpen() { return User() != nullptr && User()->clipboardOwner >= 0; }

void ReplaceData(HGLOBAL block) {
    UserState* u = User();
    if (u->clipboardData != nullptr && u->clipboardData != block) GlobalFree(u->clipboardData);
    u->clipboardData = block;
}

std::string BlockText(HGLOBAL block) {
    const char* p = static_cast<const char*>(GlobalLock(block));
    if (p == nullptr) return std::string();
    DWORD size = GlobalSize(block);
    std::string text(p, strnlen(p, size));
    GlobalUnlock(block);
    return text;
}

}  // namespace

void FreeClipboard() {
    UserState* u = User();
    if (u->clipboardData != nullptr) GlobalFree(u->clipboardData);
    u->clipboardData = nullptr;
    u->clipboardOwner = -1;
}

}  // namespace plat

using namespace plat;

BOOL OpenClipboard(HWND hwnd) {
    UserState* u = User();
    if (u == nullptr || u->clipboardOwner >= 0) return FALSE;
    if (CurrentLayer()->backend->ClipboardHeldElsewhere()) return FALSE;
    Window* w = WindowOf(hwnd);
    u->clipboardOwner = w != nullptr ? w->handle : 0;
    return TRUE;
}

BOOL CloseClipboard(void) {
    if (!IsOpen()) return FALSE;
    User()->clipboardOwner = -1;
    return TRUE;
}

BOOL EmptyClipboard(void) {
    if (!IsOpen()) return FALSE;
    ReplaceData(nullptr);
    CurrentLayer()->backend->SetClipboardText(std::string());
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hData) {
    if (!IsOpen() || uFormat != CF_TEXT || hData == nullptr) return nullptr;
    std::string text = BlockText(hData);
    if (!CurrentLayer()->backend->SetClipboardText(text)) return nullptr;
    ReplaceData(hData);
    return hData;
}

HANDLE GetClipboardData(UINT uFormat) {
    if (!IsOpen() || uFormat != CF_TEXT) return nullptr;
    std::string text;
    if (!CurrentLayer()->backend->GetClipboardText(&text)) return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(text.size() + 1));
    if (block == nullptr) return nullptr;
    char* p = static_cast<char*>(GlobalLock(block));
    if (p == nullptr) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    ReplaceData(block);
    return block;
}

BOOL IsClipboardFormatAvailable(UINT uFormat) {
    if (User() == nullptr || uFormat != CF_TEXT) return FALSE;
    return CurrentLayer()->backend->HasClipboardText();
}
