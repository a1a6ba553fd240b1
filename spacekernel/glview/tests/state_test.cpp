// The command state, the view stack and the frame and driver dumps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <glport/recorder.h>
#include <ui/backend.h>

#include "spacekernel/gou_jian3d.h"
#include "view_fixture.h"

namespace {

// Drives the view's command state through its public calls and events, then checks the files it
// writes from a rendered frame. DoWork stacks the present state before it starts a work,
// PopViewStack hands that state back, and RevokeCurCmd ends the command. The two small classes
// here count runs and note ClearWork calls, so the tests can see what the view called. The state
// tests need no OpenGL context, while the dump test draws off screen and is skipped or fails
// without one.
class CountingWork : public CDtWork3D {
public:
    void Run() override { ++runs; }
    int runs = 0;
};

class HookView : public CYqOpenGLView {
public:
    void ClearWork(int n) override { cleared.push_back(n); }
    std::vector<int> cleared;
};

// Member order matters: the script backend is installed before the view is built and, since
// members are destroyed in reverse, outlives it.
struct StateFixture {
    glport::ScopedRecorder recorder;
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    HookView view;
    StateFixture() { view.Create(nullptr, {0, 0, 100, 80}); }
};

TEST(ViewState, DoWorkStacksTheStateClearsTheSelectionAndRunsTheWork) {
    StateFixture f;
    // These objects and the work below live on the test's stack, so the view may point to them but
    // must not delete them.
    CGjPoint3D a, b;
    a.m_byteStatus = b.m_byteStatus = 1;
    f.view.m_pSelectedList = std::make_unique<CYqOpenGLView::SelectedList>(CYqOpenGLView::SelectedList{&a, &b});
    f.view.m_nState = 3;
    CountingWork work;
    f.view.DoWork(&work);
    EXPECT_EQ(f.view.ViewStackDepth(), 1u);
    EXPECT_EQ(f.view.m_pCurWork, &work);
    EXPECT_EQ(work.runs, 1);
    EXPECT_EQ(a.m_byteStatus, 0);
    EXPECT_EQ(b.m_byteStatus, 0);
    EXPECT_TRUE(f.view.m_pSelectedList->empty());
    COperStackItem_3D item;
    ASSERT_EQ(f.view.PopViewStack(item), 1);
    // The stacked item describes the time before DoWork: state 3 and no current work.
    EXPECT_EQ(item.m_nState, 3);
    EXPECT_EQ(item.m_pWork, nullptr);
    // A marker value: popping an empty stack returns 0 and must leave the caller's item untouched.
    item.m_nState = 42;
    EXPECT_EQ(f.view.PopViewStack(item), 0);
    EXPECT_EQ(item.m_nState, 42);
    for (int i = 0; i < 50; ++i) f.view.PushViewStack();  // no depth limit
    EXPECT_EQ(f.view.ViewStackDepth(), 50u);
}

TEST(ViewState, SwitchStatePostsTheItemsMessage) {
    StateFixture f;
    std::vector<ui::WPARAM> seen;
    f.view.OnMessage(0x8123, [&](ui::WPARAM w, ui::LPARAM) {
        seen.push_back(w);
        return ui::LRESULT(0);
    });
    COperStackItem_3D item;
    item.m_nMsgID = 0x8123;
    item.m_nState = 1;
    item.m_nPointCount = 2;
    item.m_Points[1] = CFPoint(1, 2, 3);
    item.m_bFlag = 9;
    // A non-zero start shows that SwitchState clears the offset as well as loading the item's
    // fields.
    f.view.m_PointOffset[0] = 5;
    f.view.SwitchState(item, 77);
    EXPECT_TRUE(f.view.IsBusy());
    EXPECT_EQ(f.view.m_nPointCount, 2);
    EXPECT_EQ(f.view.m_Points[1].z, 3.0f);
    EXPECT_EQ(f.view.m_bFlag, 9);
    EXPECT_EQ(f.view.m_PointOffset[0], 0.0f);
    // The message is posted, not sent, so the handler runs only when the queue is processed. By
    // then the view already holds the new state, and 77 arrives as the first message parameter.
    EXPECT_TRUE(seen.empty());
    ui::ProcessPostedMessages();
    EXPECT_EQ(seen, std::vector<ui::WPARAM>{77});
}

TEST(ViewState, RevokeReturnsToAStackedWorkOrTheInitialState) {
    StateFixture f;
    CountingWork work;
    f.view.m_pCurWork = &work;
    f.view.PushViewStack();
    // The stacked entry carries a work, so the base class reports through ClearWork and leaves the
    // current work as it is.
    f.view.RevokeCurCmd(4);
    EXPECT_EQ(f.view.cleared, std::vector<int>{4});
    EXPECT_EQ(f.view.m_pCurWork, &work);  // the derived view restores it
    f.view.m_nState = 1;
    f.view.m_bFlag = 3;
    f.view.m_Bytes = {1, 2};
    f.view.m_nPointCount = 5;
    // This time no stacked work is left, so the state, flag, bytes and current work return to
    // their initial values.
    f.view.RevokeCurCmd(6);
    EXPECT_EQ(f.view.cleared, (std::vector<int>{4, 6}));
    EXPECT_EQ(f.view.m_pCurWork, nullptr);
    EXPECT_EQ(f.view.m_nState, 0);
    EXPECT_EQ(f.view.m_bFlag, 255);
    EXPECT_TRUE(f.view.m_Bytes.empty());
    EXPECT_EQ(f.view.m_nPointCount, 5);  // points stay
}

TEST(ViewState, ClicksWhileBusyCollectThirtyPointsAtMost) {
    StateFixture f;
    f.view.m_nState = 1;
    f.view.m_CurPoint[0] = 1;
    f.view.m_PointOffset[1] = 2;
    // One click more than the limit: the 31st must be dropped without moving the count or writing
    // past index 29.
    for (int i = 0; i < 31; ++i) {
        ui::UserInput::Mouse(f.view, {ui::MouseAction::Down, ui::MouseButton::Left, {10, 10}});
        ui::UserInput::Mouse(f.view, {ui::MouseAction::Up, ui::MouseButton::Left, {10, 10}});
    }
    EXPECT_EQ(f.view.m_nPointCount, 30);
    // The x comes from m_CurPoint and the y from m_PointOffset, so a stored point is the sum of
    // the two.
    EXPECT_EQ(f.view.m_Points[29].x, 1.0f);
    EXPECT_EQ(f.view.m_Points[29].y, 2.0f);
}

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string,
// which the size check then reports.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ViewOutput, FrameAndDriverDumpsOfAnOffscreenView) {
    ViewFixture f(101, 20, true);
    // The macro returns from the function it stands in, so it has to be used in the test body
    // itself.
    QB_VIEW_CONTEXT_OR_SKIP(f);
    f.view.m_fClearColor[0] = 1;
    f.view.m_fClearColor[1] = 0;
    f.view.m_fClearColor[2] = 0;
    // OpenGL sets the clear colour in the current context, so the context comes first and the
    // redraw that uses the colour last.
    f.view.MakeCurrent();
    f.view.SetClearColor();
    f.view.RedrawNow();
    // The process number keeps test runs going on at the same time out of one another's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("glview-dump-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto bmp = dir / "帧.bmp";
    ASSERT_EQ(f.view.ReadAndWriteToBmp(bmp.string()), 1);
    const std::string bytes = ReadFile(bmp);
    // 101 pixels take 303 bytes, padded to 304 per row. The bottom row is stored first, so its
    // last pixel starts 300 bytes after the header.
    ASSERT_EQ(bytes.size(), 54u + 304u * 20u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // The lower-right pixel is background red, stored blue, green, red.
    EXPECT_EQ(bytes.substr(54 + 300, 3), std::string("\0\0\xff", 3));

    const auto info = dir / "driver.txt";
    ASSERT_EQ(f.view.WriteExtInfoToFile(info.string()), 1);
    const std::string text = ReadFile(info);
    EXPECT_NE(text.find("\n\n1\t"), std::string::npos);
    EXPECT_TRUE(f.view.IsExtEnable("GL_ARB_multitexture"));
    EXPECT_FALSE(f.view.IsExtEnable("GL_ARB_multitex"));
    PIXELFORMATDESCRIPTOR pfd = RequestedPixelFormat();
    ASSERT_EQ(f.view.WritePfdToTxt((dir / "pfd.txt").string(), &pfd, 3), 1);
    EXPECT_EQ(ReadFile(dir / "pfd.txt"), PixelFormatText(pfd, 3));
    // The parent directory does not exist, so the file cannot be opened and the call reports 0.
    EXPECT_EQ(f.view.WritePfdToTxt((dir / "no-such" / "pfd.txt").string(), &pfd, 3), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
