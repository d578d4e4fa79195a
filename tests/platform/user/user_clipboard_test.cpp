// The clipboard between the program and the "system" of the session, and
// the layer's accounting at the end of a session.
#include <cstring>

#include "backend.h"
#include "quiet_backend.h"
#include "layer.h"
#include "user_fixture.h"

namespace usertest {
namespace {

std::string gPasted;     // what the last paste read
BOOL gOpened = FALSE;    // whether the last OpenClipboard succeeded

LRESULT CALLBACK CopierProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && (wp == 1 || wp == 2)) {
        gOpened = OpenClipboard(hwnd);
        if (!gOpened) return 0;
        if (wp == 1) {
            const char* text = "1:00:05";
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, std::strlen(text) + 1);
            std::strcpy(static_cast<char*>(GlobalLock(block)), text);
            GlobalUnlock(block);
            EmptyClipboard();
            SetClipboardData(CF_TEXT, block);
        } else {
            HGLOBAL block = GetClipboardData(CF_TEXT);
            const char* p = block != nullptr ? static_cast<const char*>(GlobalLock(block)) : nullptr;
            gPasted = p != nullptr ? p : "(none)";
            if (p != nullptr) GlobalUnlock(block);
        }
        CloseClipboard();
        return 0;
    }
    if (msg == WM_COMMAND && wp == 3) {
        // A brush and a pen made and deleted, and one left for the layer.
        DeleteObject(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
        DeleteObject(CreateSolidBrush(RGB(1, 2, 3)));
        return 0;
    }
    return LogProc(hwnd, msg, wp, lp);
}

void MakeCopier() {
    WNDCLASS wc{};
    wc.lpfnWndProc = CopierProc;
    wc.lpszClassName = "COPIER";
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    RegisterClass(&wc);
    gMain = CreateWindow("COPIER", "main", WS_VISIBLE | WS_CAPTION, 10, 10, 200, 100, nullptr, nullptr, nullptr, nullptr);
}

class Clipboard : public UserTest {
protected:
    void SetUp() override {
        gPasted.clear();
        Start(MakeCopier);
    }
    void Command(int id) {
        PostMessage(gMain, WM_COMMAND, id, 0);
        S().WaitIdle();
    }
};

TEST_F(Clipboard, CopyReachesTheSystemAndPasteReadsIt) {
    Command(1);
    EXPECT_TRUE(gOpened);
    EXPECT_EQ(S().Clipboard(), "1:00:05");
    S().SetClipboard("Time: 01:02:03:04 NDF");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    // Another program's text comes up to the end of its first run of digits.
    Command(2);
    EXPECT_EQ(gPasted, "Time: 01:02:03:04 ");
    Command(2);   // read afresh each time, from a block of the clipboard's own
    EXPECT_EQ(gPasted, "Time: 01:02:03:04 ");
}

// Past its first few thousand characters, another program's text keeps only
// what starts, makes or ends a run of digits of some kind: each paste
// finds in the kept text what it finds in the whole one, however long.
TEST_F(Clipboard, ALongTextKeepsWhatAPasteCanUse) {
    using std::string;
    const string far(1 << 20, 'x');
    struct Row { const char* name; string text, kept; };
    const Row rows[] = {
        {"digits past a MiB", far + "12 34", far.substr(0, plat::PasteScan::kVerbatim) + "12 "},
        {"a MiB of separators in the run", "7" + string(1 << 20, ':') + "8 9",
         "7" + string(plat::PasteScan::kVerbatim - 1, ':') + "8 "},
        {"the runs of each kind of digit", far + "9e" + far + "7 ", far.substr(0, plat::PasteScan::kVerbatim) + "9e" + "x7 "},
        {"39 digits end every run", far + string(45, '5'), far.substr(0, plat::PasteScan::kVerbatim) + string(39, '5')},
        {"a NUL ends the text", string("x\0" "12", 4), "x"},
        {"bytes that are no UTF-8 stay Latin-1", "\xC0\xB1 5", "\xC0\xB1 5"},
        {"UTF-8 becomes Latin-1", "caf\xC3\xA9 \xE2\x82\xAC 5", "caf\xE9 ? 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        S().SetClipboard(row.text);
        Command(2);
        EXPECT_EQ(gPasted, row.kept);
    }
}

TEST_F(Clipboard, AnEmptySystemClipboardHasNoText) {
    S().SetClipboard("");
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    Command(2);
    EXPECT_EQ(gPasted, "(none)");
}

TEST_F(Clipboard, OpenClipboardFailsWhileAnotherHolderHasIt) {
    S().HoldClipboard(true);
    Command(1);
    EXPECT_FALSE(gOpened);
    S().HoldClipboard(false);
    // Opened by one window, it stays closed to the others until it is closed.
    ASSERT_TRUE(OpenClipboard(gMain));
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    Command(1);
    EXPECT_TRUE(gOpened);
}

TEST_F(Clipboard, NoGdiObjectOutlivesTheProgramsOwnDeletes) {
    Command(3);
    Command(1);
    EXPECT_EQ(S().LiveGdiObjects(), 0);
    S().CloseBox(gMain);
    EXPECT_TRUE(S().Ended());
    EXPECT_EQ(S().LiveGdiObjects(), 0);
}

// Without a session: the layer on the test's own thread, pumped with PeekMessage.
using plattest::QuietBackend;

TEST(LayerWithoutSession, PeekMessagePaintsPostsAndQuits) {
    QuietBackend backend;
    plat::CreateLayer(&backend, plat::LayerOptions{});
    gLog.clear();
    RegisterLogClass();
    HWND main = MakeLog("solo", nullptr, 0, 0, 0, 100, 80);
    PostMessage(main, WM_COMMAND, 5, 0);
    PostQuitMessage(3);
    MSG msg;
    int quit = -1;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quit = static_cast<int>(msg.wParam);
            break;
        }
        DispatchMessage(&msg);
    }
    EXPECT_EQ(quit, 3);
    EXPECT_TRUE(Logged("command 5 0"));
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    EXPECT_TRUE(Logged("paint solo"));
    EXPECT_GT(backend.presents, 0);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));   // nothing left, and no blocking
    plat::DestroyLayer();
    EXPECT_FALSE(IsWindow(main));
}

}  // namespace
}  // namespace usertest
