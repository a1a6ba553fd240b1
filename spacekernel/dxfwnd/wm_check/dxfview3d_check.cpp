// dxfview3d in a real window under a window manager: the section's cube
// in the first standard view, in parallel projection. The face it looks at
// covers (pixels per unit)² pixels of the picture the program writes, and a
// click at the face's centre picks that face's entity.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QThreadPool>


#include <qtui/gl_driver_leaks.h>
#include <qtui/qtui.h>

#include "qbtest/exit_code.h"

#include "session.h"
#include "spacekernel/dxf_painter_gl.h"
#include "view_fixtures.h"

extern "C" const char* __lsan_default_suppressions() { return ui::qt::kGLDriverLeakSuppressions; }

namespace {

TEST(Dxfview3dWindow, FacedCubeSidePicksAndCoversItsArea) {
    const std::string section = DXFWND_FIXTURES "/section.dxf";
    const QStringList view = {"--view", "1", "--parallel"};
    // The same window in this process, for its camera.
    std::vector<std::string> words = {"dxfview3d", section};
    for (const QString& w : view) words.push_back(w.toStdString());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    dxfview3d::Options o;
    ASSERT_TRUE(dxfview3d::Parse(int(argv.size()), argv.data(), o));
    G_cPainterGLOption.m_n3DFaceStyle = 1;
    dxfview3d::Session session;
    ASSERT_TRUE(session.ReadDrawing(o.file));
    ASSERT_EQ(session.Open(o), 0);
    dxfview3d::Settle();
    ASSERT_TRUE(session.View().HasContext()) << "no GL context for the window";
    session.Arrange(o);
    C3dCamera& camera = session.View().Camera();
    const double pixelsPerUnit = camera.m_nHeight / (camera.m_fTop - camera.m_fBottom);
    ASSERT_GT(pixelsPerUnit, 20);
    const float* c = view_fixtures::kCubeMin;
    double sx = 0, sy = 0, sz = 0;
    camera.GetScreenCoord(c[0] + 1, c[1] + 0.5, c[2] + 0.5, sx, sy, sz);  // face 1's centre
    const int x = int(sx + 0.5), y = int(sy + 0.5);

    const QString shot = QString::fromStdString(::testing::TempDir()) + "/dxfview3d_front.png";
    QProcess run;
    run.start(DXFVIEW3D, QStringList{QString::fromStdString(section)} + view +
                             QStringList{"--pick", QString::number(x), QString::number(y), "--shot", shot});
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const std::string out = run.readAllStandardOutput().toStdString();
    EXPECT_EQ(out.rfind("picked 1 ", 0), 0u) << out;

    const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    // The window shows its black clear colour, not what lies behind it.
    EXPECT_EQ(image.pixel(image.width() - 2, image.height() - 2), qRgb(0, 0, 0));
    const QRgb face = image.pixel(x, y);
    EXPECT_EQ(face, qRgb(255, 0, 0));  // colour 1, lit face-on
    int covered = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col) covered += image.pixel(col, row) == face;
    // A unit square rasterised: each side takes whole pixels, so the count
    // is within half a pixel along the boundary, one boundary row, of the
    // exact area (at 54 pixels per unit that is 3.7 %, more than 2 %).
    const double expected = pixelsPerUnit * pixelsPerUnit;
    EXPECT_NEAR(covered, expected, 2 * pixelsPerUnit) << "pixels per unit " << pixelsPerUnit;
}

// The member file: the opaque box in its own colour (lit, not washed out),
// the see-through box tinted by its colour over the black background.
TEST(Dxfview3dWindow, MemberBoxesShowTheirColours) {
    const std::string members = DXFWND_FIXTURES "/members.gjm";
    std::vector<std::string> words = {"dxfview3d", members};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    dxfview3d::Options o;
    ASSERT_TRUE(dxfview3d::Parse(int(argv.size()), argv.data(), o));
    dxfview3d::Session session;
    ASSERT_EQ(session.Open(o), 0);
    dxfview3d::Settle();
    ASSERT_TRUE(session.View().HasContext()) << "no GL context for the window";
    session.Arrange(o);
    // Recentred on x 1005: the front faces (y = 0) of the boxes' centres.
    const auto screen = [&](double x, double y, double z) {
        double sx = 0, sy = 0, sz = 0;
        session.View().Camera().GetScreenCoord(x, y, z, sx, sy, sz);
        return QPoint(int(sx + 0.5), int(sy + 0.5));
    };
    const QPoint opaque = screen(-3, 0, 2), seeThrough = screen(3, 0, 2);

    const QString shot = QString::fromStdString(::testing::TempDir()) + "/dxfview3d_members.png";
    QProcess run;
    run.start(DXFVIEW3D, QStringList{QString::fromStdString(members), "--shot", shot});
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(image.width() - 2, image.height() - 2), qRgb(0, 0, 0));
    const QRgb a = image.pixel(opaque), b = image.pixel(seeThrough);
    // 0x3050C0: red over green over blue.
    EXPECT_GT(qRed(a), qGreen(a) + 40) << std::hex << a;
    EXPECT_GT(qGreen(a), qBlue(a)) << std::hex << a;
    // 0xC08020 at alpha 0.6 over black: blue over green over red, darker than the colour.
    EXPECT_GT(qBlue(b), qGreen(b)) << std::hex << b;
    EXPECT_GT(qGreen(b), qRed(b)) << std::hex << b;
    EXPECT_LT(qBlue(b), 0xC0) << std::hex << b;
}

}  // namespace

int main(int argc, char** argv) {
    ui::qt::KeepGLDriverLoaded();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::qt::Install(app);
    const int result = RUN_ALL_TESTS();
    QThreadPool::globalInstance()->waitForDone();
    ui::qt::Uninstall();
    return qbtest::ExitCode(result);
}
