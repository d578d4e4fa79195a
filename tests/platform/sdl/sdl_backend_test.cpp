// The SDL backend under SDL's dummy driver: windows, presenting with the
// caption left out and the scale applied, placement, input, clipboard.
#include <cstring>
#include <thread>

#include "sdl_fixture.h"
#include "win16.h"

namespace {

using plat::Event;
using plat::EventKind;
using plat::SurfaceKind;
using SdlBackendTest = sdltest::SdlTest;

// A 4 x 6 surface: two caption rows of red, then rows of distinct colours.
std::vector<uint32_t> Picture() {
    std::vector<uint32_t> pixels(4 * 6, 0xFF0000);
    // Rows 0 and 1 keep the red fill. Below them the colour encodes the place: x = 1, y = 2 gives
    // 0x2000 + 0x10 = 0x002010, so a pixel copied from the wrong spot shows.
    for (int y = 2; y < 6; ++y)
        for (int x = 0; x < 4; ++x) pixels[y * 4 + x] = static_cast<uint32_t>(0x001000 * y + 0x10 * x);
    return pixels;
}

// On a dense screen the layer gives its pixels at the screen's resolution
// (two device pixels each way for every layer pixel here), and they are
// shown as they are, below the caption rows.
TEST_F(SdlBackendTest, PresentShowsTheSurfaceBelowItsCaptionAtTheScreensResolution) {
    Start(2);
    EXPECT_EQ(backend->Scale(), 2);
    int id = Surface(SurfaceKind::Normal, 10, 10, 4, 6, 2);
    ASSERT_GT(id, 0);
    // 4 x 6 layer pixels at scale 2 are 8 x 12 device pixels.
    std::vector<uint32_t> device(8 * 12);
    for (size_t i = 0; i < device.size(); ++i) device[i] = static_cast<uint32_t>(0x010203 * (i + 1)) & 0xFFFFFF;
    // The surface size and the dirty rectangle are in layer pixels, but the row length, 8, is in
    // device pixels.
    backend->Present(id, device.data(), 4, 6, 8, 0, 0, 4, 6);
    SDL_Surface* shown = SDL_GetWindowSurface(backend->WindowOf(id));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->w, 8);
    // Two of the six rows are caption, so (6 - 2) * 2 = 8 device rows are shown.
    EXPECT_EQ(shown->h, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            // The two caption rows are four device rows, hence y + 4 in the source.
            EXPECT_EQ(Shown(id, x, y), device[(y + 4) * 8 + x]) << "every device pixel as given, not doubled";
        }
}

TEST_F(SdlBackendTest, OnlyTheDirtyPartIsCopied) {
    int id = Surface(SurfaceKind::Normal, 0, 0, 4, 6, 2);
    std::vector<uint32_t> pixels = Picture();
    // A full present first gives every shown pixel a known colour, against which the partial one
    // is judged.
    backend->Present(id, pixels.data(), 4, 6, 4, 0, 0, 4, 6);
    std::vector<uint32_t> changed(pixels.size(), 0x0000FF);
    // The rectangle is left, top, right, bottom, with right and bottom excluded: columns 1 and 2
    // of surface row 3.
    backend->Present(id, changed.data(), 4, 6, 4, 1, 3, 3, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            // Surface row 3 less the two caption rows is row 1 of the window.
            bool inside = x >= 1 && x < 3 && y == 1;
            EXPECT_EQ(Shown(id, x, y), inside ? 0x0000FFu : pixels[(y + 2) * 4 + x]);
        }
    // Nonsense rectangles and unknown surfaces do nothing.
    backend->Present(id, changed.data(), 4, 6, 4, -50, -50, 0, 0);
    backend->Present(999, changed.data(), 4, 6, 4, 0, 0, 4, 6);
    backend->Present(id, nullptr, 4, 6, 4, 0, 0, 4, 6);
}

TEST_F(SdlBackendTest, PopupsLineUpWithTheirOwnersShownPixels) {
    struct Row { int scale; int expectedX, expectedY; };
    // The owner's 20 caption rows are not in its window, so a popup at layer y 80 belongs 20
    // higher, at 60. Scaling follows: at 2, (110, 60) becomes (220, 120). Without the shift,
    // popups would hang a caption's height too low.
    const Row rows[] = {{1, 110, 60}, {2, 220, 120}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scale);
        Start(row.scale);
        int owner = Surface(SurfaceKind::Normal, 100, 50, 200, 300, 20);
        int popup = Surface(SurfaceKind::Popup, 110, 80, 50, 40, 0, owner);
        int x = 0, y = 0;
        SDL_GetWindowPosition(backend->WindowOf(popup), &x, &y);
        EXPECT_EQ(x, row.expectedX);
        EXPECT_EQ(y, row.expectedY);
        EXPECT_TRUE(SDL_GetWindowFlags(backend->WindowOf(popup)) & SDL_WINDOW_BORDERLESS);
        // Asking for the position undoes both steps, 120 / 2 + 20 = 80, so the layer gets back the
        // numbers it gave.
        backend->SurfacePosition(popup, &x, &y);
        EXPECT_EQ(x, 110);
        EXPECT_EQ(y, 80);
    }
}

TEST_F(SdlBackendTest, PositionsAreFramePositionsInLayerPixels) {
    Start(2);
    int id = Surface(SurfaceKind::Normal, 180, 26, 222, 338, 20);
    int x = 0, y = 0;
    backend->SurfacePosition(id, &x, &y);
    EXPECT_EQ(x, 180);
    EXPECT_EQ(y, 26);
    // A frame partly off the left edge is valid, so the negative x must come back unclamped.
    backend->MoveSurface(id, -4, 300);
    backend->SurfacePosition(id, &x, &y);
    EXPECT_EQ(x, -4);
    EXPECT_EQ(y, 300);
    std::vector<plat::ScreenRect> screens = backend->Screens();
    ASSERT_FALSE(screens.empty());
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->WindowOf(id), &w, &h);
    // 222 * 2 = 444 across, and (338 - 20) * 2 = 636 down.
    EXPECT_EQ(w, 444);
    EXPECT_EQ(h, 636) << "the caption rows are the OS title bar's";
    EXPECT_FALSE(SDL_GetWindowFlags(backend->WindowOf(id)) & SDL_WINDOW_RESIZABLE);
}

TEST_F(SdlBackendTest, MouseCoordinatesComeBackInSurfacePixels) {
    Start(2);
    int id = Surface(SurfaceKind::Normal, 0, 0, 100, 100, 20);
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = WindowId(id);
    e.button.button = SDL_BUTTON_LEFT;
    // Odd numbers test the rounding: 9 / 2 gives 4 and 7 / 2 gives 3. The 20 caption rows missing
    // from the window are then added to y.
    e.button.x = 9;
    e.button.y = 7;
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event, so the same variable can be altered and pushed again.
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_MIDDLE;
    SDL_PushEvent(&e);
    e.button.windowID = 4242;   // a window already gone
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    Event ev;
    // A limit of 0 takes what is already queued without waiting. The left click was pushed first
    // and is the only one of the three to arrive.
    ASSERT_TRUE(backend->WaitEvent(&ev, 0));
    EXPECT_EQ(ev.kind, EventKind::MouseDown);
    EXPECT_EQ(ev.surface, id);
    EXPECT_EQ(ev.button, 1);
    EXPECT_EQ(ev.x, 4);
    EXPECT_EQ(ev.y, 3 + 20);
    EXPECT_FALSE(backend->WaitEvent(&ev, 0)) << "middle button and unknown windows are dropped";
}

TEST_F(SdlBackendTest, KeysBecomeVirtualKeysAndTextIsJudgedByTheKeyBeforeIt) {
    int id = Surface(SurfaceKind::Normal, 0, 0, 50, 50, 0);
    struct Row {
        const char* name;
        SDL_Keycode sym;
        Uint16 mod;
        const char* text;   // the TEXTINPUT SDL sends after the key, or nullptr
        int vk;
        unsigned mods;
        unsigned ch;        // the Text event expected, 0 for none (the layer judges it)
    };
    // The virtual key follows the key pressed and the state of Num Lock, not the text: keypad 4
    // without Num Lock is the left arrow. Text is decoded from UTF-8 to one character, so the two
    // bytes C3 A9 arrive as 0xE9.
    const Row rows[] = {
        {"Ctrl+F", SDLK_f, KMOD_LCTRL, nullptr, 'F', plat::ModCtrl, 0},
        {"Ctrl+1: its text goes to the layer with Ctrl", SDLK_1, KMOD_LCTRL, "1", '1', plat::ModCtrl, '1'},
        {"colon", SDLK_SEMICOLON, KMOD_LSHIFT, ":", 0xBA, plat::ModShift, ':'},
        {"Alt+F", SDLK_f, KMOD_LALT, "f", 'F', plat::ModAlt, 'f'},
        {"keypad 5", SDLK_KP_5, KMOD_NUM, "5", VK_NUMPAD5, 0, '5'},
        {"keypad 4 without Num Lock", SDLK_KP_4, KMOD_NONE, nullptr, VK_LEFT, 0, 0},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, nullptr, VK_RETURN, 0, 0},
        {"keypad plus", SDLK_KP_PLUS, KMOD_NUM, "+", VK_ADD, 0, '+'},
        {"F3", SDLK_F3, KMOD_NONE, nullptr, VK_F3, 0, 0},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, nullptr, VK_BACK, 0, 0},
        {"e acute", SDLK_e, KMOD_NONE, "\xC3\xA9", 'E', 0, 0xE9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PushKey(SDL_KEYDOWN, row.sym, row.mod, id);
        // The text goes between press and release, because the backend relates it to the key
        // before it.
        if (row.text != nullptr) PushText(row.text, id);
        PushKey(SDL_KEYUP, row.sym, row.mod, id);
        Event ev;
        ASSERT_TRUE(backend->WaitEvent(&ev, 0));
        EXPECT_EQ(ev.kind, EventKind::KeyDown);
        EXPECT_EQ(ev.vk, row.vk);
        EXPECT_EQ(ev.mods, row.mods);
        // Rows with ch 0 expect no Text event; if one came, the KeyUp check below would meet it
        // and fail.
        if (row.ch != 0) {
            ASSERT_TRUE(backend->WaitEvent(&ev, 0));
            EXPECT_EQ(ev.kind, EventKind::Text);
            EXPECT_EQ(ev.ch, row.ch);
            // SDL's text events carry no modifiers, so these can only come from the key press
            // before.
            EXPECT_EQ(ev.mods, row.mods);
        }
        ASSERT_TRUE(backend->WaitEvent(&ev, 0));
        EXPECT_EQ(ev.kind, EventKind::KeyUp);
        EXPECT_EQ(ev.vk, row.vk);
        // Checks for surplus events and leaves the queue empty for the next row.
        EXPECT_FALSE(backend->WaitEvent(&ev, 0));
    }
}

// SDL re-reads the keyboard when the focus moves and sends the modifiers
// still held as presses and releases; they must not reach the layer (an
// Alt press and release toggles the menu bar).
TEST_F(SdlBackendTest, ModifierKeysSentForAFocusChangeAreDropped) {
    int main = Surface(SurfaceKind::Normal, 0, 0, 50, 50, 0);
    int popup = Surface(SurfaceKind::Popup, 0, 0, 20, 20, 0, main);
    // The focus change comes first, since it is what makes the backend distrust the modifier keys
    // that follow.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, WindowId(popup));
    PushKey(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT, popup);
    SDL_Event reset;
    SDL_zero(reset);
    reset.type = SDL_KEYUP;
    reset.key.windowID = 0;   // released while no window has the focus
    reset.key.keysym.sym = SDLK_LALT;
    SDL_PushEvent(&reset);
    // Only the modifier keys themselves are held back: O with Alt down still has to arrive, or a
    // shortcut typed right after a focus change would be lost.
    PushKey(SDL_KEYDOWN, SDLK_o, KMOD_LALT, popup);
    Event ev;
    ASSERT_TRUE(backend->WaitEvent(&ev, 0));
    EXPECT_EQ(ev.kind, EventKind::FocusGained);
    ASSERT_TRUE(backend->WaitEvent(&ev, 0));
    EXPECT_EQ(ev.kind, EventKind::KeyDown);
    EXPECT_EQ(ev.vk, 'O') << "other keys pass at once";
    EXPECT_FALSE(backend->WaitEvent(&ev, 0));
    // A person's own Alt, later on, arrives.
    SDL_Delay(40);
    PushKey(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT, main);
    ASSERT_TRUE(backend->WaitEvent(&ev, 0));
    EXPECT_EQ(ev.vk, VK_MENU);
}

TEST_F(SdlBackendTest, HeldKeysRepeat) {
    int id = Surface(SurfaceKind::Normal, 0, 0, 50, 50, 0);
    // The last argument marks the press as a repeat, which must reach the layer as a key event
    // with its flag set.
    PushKey(SDL_KEYDOWN, SDLK_7, KMOD_NONE, id, true);
    Event ev;
    ASSERT_TRUE(backend->WaitEvent(&ev, 0));
    EXPECT_TRUE(ev.repeat);
    EXPECT_EQ(ev.surface, id);
}

TEST_F(SdlBackendTest, WindowEventsOfKnownWindowsOnly) {
    int id = Surface(SurfaceKind::Normal, 0, 0, 50, 50, 0);
    struct Row { Uint8 event; EventKind kind; };
    const Row rows[] = {
        {SDL_WINDOWEVENT_CLOSE, EventKind::CloseRequest},     {SDL_WINDOWEVENT_EXPOSED, EventKind::Expose},
        {SDL_WINDOWEVENT_FOCUS_GAINED, EventKind::FocusGained}, {SDL_WINDOWEVENT_FOCUS_LOST, EventKind::FocusLost},
        {SDL_WINDOWEVENT_MINIMIZED, EventKind::Minimized},    {SDL_WINDOWEVENT_RESTORED, EventKind::Restored},
        {SDL_WINDOWEVENT_MOVED, EventKind::Moved},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.event));
        PushWindowEvent(row.event, WindowId(id));
        // The same event for an unknown window follows each good one, and the second wait shows
        // that it was dropped.
        PushWindowEvent(row.event, 4242);
        Event ev;
        ASSERT_TRUE(backend->WaitEvent(&ev, 0));
        EXPECT_EQ(ev.kind, row.kind);
        EXPECT_EQ(ev.surface, id);
        EXPECT_FALSE(backend->WaitEvent(&ev, 0));
    }
    backend->DestroySurface(id);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE, WindowId(id));
    Event ev;
    EXPECT_FALSE(backend->WaitEvent(&ev, 0)) << "late events of a destroyed window";
}

TEST_F(SdlBackendTest, WakeEndsABlockedWaitFromAnotherThread) {
    std::thread waker([this] {
        // The delay gives the main thread time to be inside its wait before Wake is called.
        SDL_Delay(20);
        backend->Wake();
    });
    Event ev;
    // A limit of -1 waits without end, so only the other thread's Wake lets the test go on.
    bool got = backend->WaitEvent(&ev, -1);
    // The join comes before the ASSERT, which may return early; destroying a thread that is still
    // joinable ends the whole program.
    waker.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(ev.kind, EventKind::Wake);
    // One Wake gives one event, so nothing is left over for this wait.
    EXPECT_FALSE(backend->WaitEvent(&ev, 10)) << "a wait with a limit ends with nothing";
}

TEST_F(SdlBackendTest, SessionQuitAndClipboardChangesArrive) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    e.type = SDL_CLIPBOARDUPDATE;
    SDL_PushEvent(&e);
    Event ev;
    ASSERT_TRUE(backend->WaitEvent(&ev, 0));
    EXPECT_EQ(ev.kind, EventKind::Quit);
    ASSERT_TRUE(backend->WaitEvent(&ev, 0));
    EXPECT_EQ(ev.kind, EventKind::ClipboardChanged);
}

TEST_F(SdlBackendTest, ClipboardTextTravelsAsUtf8AndComesBackAsLatin1) {
    const std::string latin1 = "caf\xE9 1:00:00";
    ASSERT_TRUE(backend->SetClipboardText(latin1));
    // Reading through SDL itself shows the bytes other programs would get; the string belongs to
    // the caller and must be freed with SDL_free.
    char* utf8 = SDL_GetClipboardText();
    EXPECT_STREQ(utf8, "caf\xC3\xA9 1:00:00");
    SDL_free(utf8);
    EXPECT_TRUE(backend->HasClipboardText());
    std::string back;
    ASSERT_TRUE(backend->GetClipboardText(&back));
    EXPECT_EQ(back, latin1);
    SDL_SetClipboardText("\xE2\x82\xAC 5");   // a euro sign is beyond Latin-1
    ASSERT_TRUE(backend->GetClipboardText(&back));
    // The euro sign's three UTF-8 bytes become a single question mark, as the replacement is made
    // per character and not per byte.
    EXPECT_EQ(back, "? 5");
}

TEST_F(SdlBackendTest, StatesAndTitlesOfUnknownSurfacesAreIgnored) {
    int id = Surface(SurfaceKind::Dialog, 0, 0, 50, 50, 20);
    // Titles are converted like clipboard text: the Latin-1 byte E9 reaches SDL as C3 A9.
    backend->SetTitle(id, "Copy Formats \xE9");
    EXPECT_STREQ(SDL_GetWindowTitle(backend->WindowOf(id)), "Copy Formats \xC3\xA9");
    backend->ShowSurface(id, true);
    EXPECT_TRUE(SDL_GetWindowFlags(backend->WindowOf(id)) & SDL_WINDOW_SHOWN);
    // These calls have no result to check here; they only have to run on a live surface without
    // failing.
    backend->SetTopmost(id, true);
    backend->Minimize(id);
    backend->Restore(id);
    backend->FocusSurface(id);
    backend->ShowSurface(id, false);
    for (int bad : {0, -1, 999}) {
        backend->ShowSurface(bad, true);
        backend->MoveSurface(bad, 1, 1);
        backend->SetTitle(bad, "x");
        backend->Minimize(bad);
        backend->DestroySurface(bad);
        // Starting from 7 proves that the call writes 0 for an unknown surface and does not just
        // leave the caller's variable alone.
        int x = 7, y = 7;
        backend->SurfacePosition(bad, &x, &y);
        EXPECT_EQ(x, 0);
    }
}

TEST_F(SdlBackendTest, TheClockCountsMilliseconds) {
    uint32_t before = backend->Milliseconds();
    backend->SleepMs(5);
    // Only a lower bound is checked, since a sleep may last longer than asked.
    EXPECT_GE(backend->Milliseconds(), before + 5);
}

}  // namespace
