// The demonstration program (demo_program.cpp) run headless as a person
// would use it.
#include "user_fixture.h"

#include "demo_program.h"

namespace usertest {
namespace {

// Runs DemoMain in a headless session and steers it with clicks, keys and menu choices. SetUp
// starts the program with its resources and takes its front top-level window as the main one. The
// test is one continuous run, so each step relies on the count, colour and focus that the steps
// before it left.
class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Options options;
        options.resources = &kDemoResources;
        options.modulePath = "/opt/kavr/demo";
        session_ = std::make_unique<headless::Session>(
            options, [] { return DemoMain(reinterpret_cast<HINSTANCE>(1), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL); });
        main_ = session_->TopLevelWindows().front();
    }
    std::string Artifact(const std::string& name) const { return std::string(KAVR_ARTIFACTS_DIR) + "/" + name; }
    std::unique_ptr<headless::Session> session_;
    HWND main_ = nullptr;
};

TEST_F(Demo, ButtonMenuAndDialogWorkAndThePictureIsWritten) {
    headless::Session& s = *session_;
    HWND label = s.FindChild(main_, IDD_LABEL);
    EXPECT_EQ(s.Text(label), "Clicked 0 times");
    s.Click(s.FindChild(main_, IDD_COUNT));
    s.Click(s.FindChild(main_, IDD_COUNT));
    EXPECT_EQ(s.Text(label), "Clicked 2 times");
    s.Click(s.FindChild(main_, IDD_TICK));
    EXPECT_EQ(IsDlgButtonChecked(main_, IDD_TICK), 1u);
    EXPECT_TRUE(s.Png(main_, Artifact("demo_main.png")));

    // The dialog: pick "Yellow" with the keyboard and press OK.
    ASSERT_TRUE(s.ChooseMenu(main_, "File", "Pick..."));
    HWND dlg = s.ActiveModal();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(s.Text(dlg), "Pick a Colour");
    // Alt+Down drops the list, which opens on Grey, index 0; two more Downs reach Yellow, index 2.
    s.Key(VK_DOWN, plat::ModAlt);
    s.Key(VK_DOWN);
    s.Key(VK_DOWN);
    EXPECT_TRUE(s.Png(dlg, Artifact("demo_dialog.png")));
    s.Key(VK_RETURN);   // closes the list
    s.Key(VK_RETURN);   // OK
    EXPECT_EQ(s.ActiveModal(), nullptr);
    // The point lies to the right of the controls, which end at 16 + 250 = 266, so it shows the
    // bare face. The dialog returned 3, SetColour got 2, and aclrColour[2] is RGB(255, 255, 160).
    EXPECT_EQ(s.Pixel(main_, 280, 150), 0xFFFFA0u);   // the face in yellow

    // The accelerator resets, the message box answers, Exit ends.
    s.Key('R', plat::ModCtrl);
    EXPECT_EQ(s.Text(label), "Clicked 0 times");
    ASSERT_TRUE(s.ChooseMenu(main_, "File", "About..."));
    HWND box = s.ActiveModal();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(s.Png(box, Artifact("demo_about.png")));
    EXPECT_TRUE(s.PressButton(box, "OK"));
    EXPECT_TRUE(s.Png(main_, Artifact("demo_after.png")));
    ASSERT_TRUE(s.ChooseMenu(main_, "File", "Exit"));
    EXPECT_TRUE(s.Ended());
    EXPECT_EQ(s.ExitCode(), 0);
    // The face brush was the last object the program held, and its WM_DESTROY handler has deleted
    // it by now.
    EXPECT_EQ(s.LiveGdiObjects(), 0);
}

}  // namespace
}  // namespace usertest
