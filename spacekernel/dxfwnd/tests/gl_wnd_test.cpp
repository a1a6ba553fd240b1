// The GL member window on a software OpenGL.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>

#include <glport/recorder.h>
#include <ui/script_backend.h>
#include <ui/user_input.h>

#include "spacekernel/gl_wnd.h"
#include "view_fixture.h"
#include "view_fixtures.h"

namespace {

// Puts the bytes in a temporary file positioned at the start, ready to be read. The caller must
// close it.
std::FILE* FileOf(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

// Saves the window's members and returns the file's contents; the position after the save gives
// the size.
std::string BytesOf(const CYqGLWnd& wnd) {
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(wnd.GenGjFile(file), 1);
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    return bytes;
}

// Sets up a member window on an offscreen GL surface. The order of the fields matters: the backend
// is installed before the windows are built, and since destruction runs backwards, wnd goes before
// page and both go before the backend.
struct GlWndFixture {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
    ui::ScopedBackend installed{script};
    ui::Window page;
    CYqGLWnd wnd;

    GlWndFixture() {
        // The last 0 leaves a value already in the environment alone, so the thread count of
        // Mesa's software renderer can still be chosen from outside.
        setenv("LP_NUM_THREADS", "2", 0);
        // The text says that the graphics card does not support double buffering; the scripted
        // answer to that box is OK.
        script.AnswerBox(ui::IDOK, "", "显卡不支持双缓存");
        // The factory must be in place before wnd.Create, after which a context is expected. The
        // surface has the window's own size, 240 by 180.
        script.SetGLSurfaceFactory([](ui::GLView&) { return std::make_unique<OffscreenSurface>(ui::Size{240, 180}); });
        page.Create(nullptr, {0, 0, 300, 300});
        wnd.m_bShowToolBar = 0;
        EXPECT_EQ(wnd.Create({0, 0, 240, 180}, &page, 3), 1);
        EXPECT_TRUE(wnd.HasContext());
    }
    // Returns what AddGjFromFile returns: 1 when the members were added, 0 when the file was
    // refused.
    int Load(const std::string& bytes) {
        std::FILE* file = FileOf(bytes);
        const int result = wnd.AddGjFromFile(file);
        std::fclose(file);
        return result;
    }
};

TEST(GlWnd, MemberFileRoundTripsAndRecentringShiftsAwayFromZeroOnly) {
    GlWndFixture f;
    EXPECT_EQ(f.wnd.m_nToolBarType, 1);
    EXPECT_EQ(f.wnd.m_bSelectEnabled, 1);
    const std::string bytes = view_fixtures::MembersFileBytes();
    ASSERT_EQ(f.Load(bytes), 1);
    ASSERT_EQ(f.wnd.Members().size(), 3u);
    // This comparison has to come before FitToScene, which changes the coordinates that would be
    // saved.
    EXPECT_EQ(BytesOf(f.wnd), bytes);
    EXPECT_EQ(f.wnd.m_fMinX, 1000);
    EXPECT_EQ(f.wnd.m_fMaxX, 1010);
    EXPECT_EQ(f.wnd.m_fMinY, 0);  // y 0...4, z 0...4: touching zero, not shifted

    // x runs from 1000 to 1010, wholly away from zero, so its centre 1005 is taken off and kept in
    // m_dOffsetX, leaving -5...5. The members' own coordinates move too, as m_Tri[0] shows.
    f.wnd.FitToScene();
    EXPECT_EQ(f.wnd.m_fMinX, -5);
    EXPECT_EQ(f.wnd.m_fMaxX, 5);
    EXPECT_EQ(f.wnd.m_dOffsetX, 1005);
    EXPECT_EQ(f.wnd.m_fMinY, 0);
    EXPECT_EQ(f.wnd.m_dOffsetY, 0);
    EXPECT_EQ(f.wnd.Members()[0]->m_Tri[0], -5.0f);
    f.wnd.FitToScene();  // now -5...5: no further shift, the offset stays
    EXPECT_EQ(f.wnd.m_fMinX, -5);
    EXPECT_EQ(f.wnd.m_dOffsetX, 1005);

    // Clearing removes the members but leaves the scene box and the offset as they were.
    f.wnd.ClearGouJian();
    EXPECT_TRUE(f.wnd.Members().empty());
    EXPECT_EQ(f.wnd.m_fMaxX, 5);
    EXPECT_EQ(f.wnd.m_dOffsetX, 1005);
}

TEST(GlWnd, DamagedFilesAddNothing) {
    GlWndFixture f;
    const std::string good = view_fixtures::MembersFileBytes();
    ASSERT_EQ(f.Load(good), 1);
    const float maxX = f.wnd.m_fMaxX;
    std::string countMinusOne = good, hugeT = good;
    countMinusOne.replace(0, 4, "\xFF\xFF\xFF\xFF", 4);
    // Byte 28 is word 7, the first record's triangle count. Read lowest byte first, 00 CA 9A 3B is
    // 0x3B9ACA00, or 1,000,000,000. The explicit length is needed because the literal begins with
    // a zero byte.
    hugeT.replace(28, 4, "\x00\xCA\x9A\x3B", 4);  // 10^9 triangles
    for (const std::string& bad : {countMinusOne, hugeT, good.substr(0, good.size() / 2)}) {
        EXPECT_EQ(f.Load(bad), 0);
        // The three members loaded earlier stay, unlike with ReadGouJianFile, which empties the
        // vector it is given when it refuses a file.
        EXPECT_EQ(f.wnd.Members().size(), 3u);
        EXPECT_EQ(f.wnd.m_fMaxX, maxX);
    }
}

TEST(GlWnd, AddersQueriesAndTheEmptyBoxOfALinesOnlyFirstMember) {
    GlWndFixture f;
    const float x1[] = {0, 0}, y1[] = {0, 0}, z1[] = {0, 0}, x2[] = {1, 9}, y2[] = {0, 9}, z2[] = {0, 9};
    f.wnd.AddGouJian_Line(4, 2, 7, 1, x1, y1, z1, x2, y2, z2, 0xFF);
    // A member of lines only has the triangles' box: the file reader's
    // CalBox leaves it empty, and so the scene box.
    std::FILE* file = std::tmpfile();
    ASSERT_EQ(f.wnd.GenGjFile(file), 1);
    // Back to the start, since the same stream is now read.
    std::rewind(file);
    CYqGLWnd& wnd = f.wnd;
    wnd.ClearGouJian();
    ASSERT_EQ(wnd.AddGjFromFile(file), 1);
    std::fclose(file);
    // The minimum lies above the maximum, which marks an empty box, although the line itself runs
    // from x 0 to 1.
    EXPECT_EQ(wnd.m_fMinX, FLT_MAX);
    EXPECT_EQ(wnd.m_fMaxX, -FLT_MAX);

    // Faces and edges share the arrays: item 0 is the triangle, item 1 the edge from (5,0,0) to
    // (5,50,0). The third-corner arrays need one entry, as an edge has just two ends.
    const float tx[] = {0, 5}, ty[] = {0, 0}, tz[] = {0, 0}, ux[] = {1, 5}, uy[] = {0, 50}, uz[] = {0, 0},
                vx[] = {0}, vy[] = {1}, vz[] = {0};
    EXPECT_EQ(wnd.AddGouJian(9, 2, 3, 1, 1, tx, ty, tz, ux, uy, uz, vx, vy, vz, 0xFF00, 0), 9);
    const CYq3DGouJian& faces = *wnd.Members().back();
    EXPECT_EQ(faces.m_Edge, (std::vector<float>{5, 0, 0, 5, 50, 0}));  // edge = item faceCount + 0
    EXPECT_EQ(faces.m_Box.ymax, 1);                                    // edges do not widen the box
    const float px[] = {1}, py[] = {2}, pz[] = {3};
    wnd.AddGouJian_Point(10, 5, 3, 1, px, py, pz, 0);
    const CYqBox3D& point = wnd.Members().back()->m_Box;
    EXPECT_EQ(point.xmin, 1);
    EXPECT_EQ(point.xmax, 1);
    EXPECT_EQ(point.zmin, 3);

    // The entry already in the vector shows that a query replaces the content rather than
    // appending to it. Type 3 matches members 9 and 10, and ZH 2 matches 4 and 9.
    std::vector<CYq3DGouJian*> out = {nullptr};
    EXPECT_EQ(wnd.GetGouJianAryByType(3, out), 2);
    EXPECT_EQ(wnd.GetGouJianAryByZH(2, out), 2);
    EXPECT_EQ(wnd.GetGouJianAryByID(10, out), 1);
    EXPECT_EQ(out[0]->m_nZH, 5);
    EXPECT_EQ(wnd.GetGouJianAryByType(42, out), 0);
    EXPECT_TRUE(out.empty());
}

TEST(GlWnd, TransparentMembersComeAfterEveryOpaqueOne) {
    GlWndFixture f;
    const std::string bytes = view_fixtures::MembersFileBytes();  // opaque, transparent, wires
    ASSERT_EQ(f.Load(bytes), 1);
    const double opaque = f.wnd.Members()[0]->m_nListBase, glass = f.wnd.Members()[1]->m_nListBase,
                   wires = f.wnd.Members()[2]->m_nListBase;
    // Started after the load, so that the calls recorded are those of DrawScene.
    glport::ScopedRecorder recorder;
    f.wnd.DrawScene(GL_RENDER);
    std::vector<double> lists;
    for (const auto& call : recorder.Calls()) {
        if (call.name == "glCallList") lists.push_back(call.args[0]);
    }
    // A member has two lists, at its base and at base + 1. The transparent member's second list is
    // called in its turn; its base list alone is held back until the wires, which follow it in
    // member order, are done.
    EXPECT_EQ(lists, (std::vector<double>{opaque, opaque + 1, glass + 1, wires, wires + 1, glass}));
}

TEST(GlWnd, WheelNotchAndDoubleClickPickOfAWideId) {
    GlWndFixture f;
    const double focal = f.wnd.Camera().GetFocalLength();
    f.wnd.MouseWheel(0, 120, {0, 0});
    // One notch of 120 shortens the focal length by 2.5 percent.
    EXPECT_NEAR(f.wnd.Camera().GetFocalLength(), focal * 0.975, focal * 1e-6);

    auto member = view_fixtures::Members();
    // This is 4294967301, whose low 32 bits are 5, so an ID cut to 32 bits on its way through
    // picking would come back as 5. The shift needs a 64-bit long.
    const long wideId = (1L << 32) + 5;
    member[0]->m_nID = wideId;
    member[0]->m_bVisible = 1;
    // release() gives up the unique_ptr's ownership and leaves member[0] null, so it must not be
    // used after this.
    f.wnd.AddGouJian(member[0].release());
    f.wnd.FitToScene();
    f.wnd.m_bPickOnDblClk = 1;
    f.wnd.RedrawNow();
    double sx, sy, sz;
    // FitToScene has brought x to -5...5 while y and z stay at 0...4, hence the centre (0, 2, 2).
    // Its projection gives the pixel to click.
    f.wnd.Camera().GetScreenCoord(0, 2, 2, sx, sy, sz);  // the box's centre after recentring
    ui::MouseEvent e;
    e.action = ui::MouseAction::DoubleClick;
    e.button = ui::MouseButton::Left;
    e.point = {int(sx), int(sy)};
    f.wnd.OnMouse(e);
    EXPECT_EQ(f.wnd.m_nPickedGouJianID, wideId);
    // A double click near the corner hits no member and sets the ID to -1 instead of keeping the
    // last pick.
    e.point = {2, 2};
    f.wnd.OnMouse(e);
    EXPECT_EQ(f.wnd.m_nPickedGouJianID, -1);
}

}  // namespace

namespace {

TEST(GlWnd, TabToTheMemberWindowResetsItsViewBesideAnother) {
    GlWndFixture f;
    // Declared after the fixture, so it is destroyed before the page that is its parent.
    CYqGLWnd other;
    other.m_bShowToolBar = 0;
    ASSERT_EQ(other.Create({0, 190, 100, 290}, &f.page, 4), 1);
    other.SetFocus();
    // The window does not have this size, so the 240 by 180 expected below shows that the view was
    // reset when Tab brought the focus.
    f.wnd.Camera().ResetView(40, 30);
    EXPECT_TRUE(ui::UserInput::Key(other, {ui::key::Tab, 0}));
    EXPECT_TRUE(f.wnd.HasFocus());
    EXPECT_EQ(f.wnd.Camera().m_nWidth, 240);
    EXPECT_EQ(f.wnd.Camera().m_nHeight, 180);
}

}  // namespace
