// Resources by name: strings, icons, cursors, bitmaps, menus, dialogs.
#include "user_fixture.h"

namespace usertest {
namespace {

// Loads resources by name or number and checks the results, including failed lookups: an empty
// string, a null handle or -1 from DialogBox. The tests call the loaders directly, and the main
// window has no menu (id 0), so the menus they examine are ones they loaded themselves.
void Nothing() { gMain = MakeLog("main", nullptr, 0, 0, 0, 120, 80); }

class Resources : public UserTest {
protected:
    void SetUp() override { Start(Nothing); }
};

TEST_F(Resources, StringsLoadIntoTheBufferTheyAreGiven) {
    struct Row {
        const char* name;
        UINT id;
        int size;
        int length;
        const char* text;
    };
    // The size includes the closing NUL: with 6 bytes 5 characters fit, giving "First", and with 1
    // byte only the NUL.
    const Row rows[] = {
        {"whole", 1, 128, 12, "First string"},
        {"cut to the buffer", 1, 6, 5, "First"},
        {"one byte: only the NUL", 2, 1, 0, ""},
        {"missing", 9, 128, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Filled beforehand, so the "missing" row proves that a failed load still writes an empty
        // string.
        char buffer[128] = "untouched";
        EXPECT_EQ(LoadString(reinterpret_cast<HINSTANCE>(1), row.id, buffer, row.size), row.length);
        EXPECT_STREQ(buffer, row.text);
    }
}

TEST_F(Resources, NamesAreFoundWhateverTheirCase) {
    HMENU menu = LoadMenu(nullptr, "test");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 1), 0), 20u);
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(DestroyMenu(menu));   // a stale handle
    EXPECT_NE(LoadAccelerators(nullptr, "Test"), nullptr);
    EXPECT_EQ(LoadMenu(nullptr, "NONE"), nullptr);
    EXPECT_EQ(DialogBox(nullptr, "NONE", gMain, nullptr), -1);
}

TEST_F(Resources, StockIconAndCursorLoadAndStayWithTheLayer) {
    EXPECT_NE(LoadCursor(nullptr, IDC_ARROW), nullptr);
    HICON icon = LoadIcon(nullptr, IDI_APPLICATION);
    EXPECT_NE(icon, nullptr);
    // Loading the same icon twice gives the same handle, not a second copy.
    EXPECT_EQ(LoadIcon(nullptr, IDI_APPLICATION), icon);   // one per name
    EXPECT_EQ(S().LiveGdiObjects(), 0);                    // the layer's, not the program's
    EXPECT_EQ(LoadBitmap(nullptr, "KAVOL"), nullptr);      // not among these resources
}

}  // namespace
}  // namespace usertest
