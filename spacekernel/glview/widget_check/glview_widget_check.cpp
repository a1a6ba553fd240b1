// The OpenGL view in its Qt widget on an X server: a cube of side 1 seen
// face-on in parallel projection covers side × pixels-per-unit squared
// pixels, and a wheel notch sent through Qt zooms the focal length by 0.88.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QOpenGLWidget>
#include <QThreadPool>
#include <QWheelEvent>


#include <array>
#include <chrono>
#include <functional>
#include <cmath>
#include <thread>

#include <qtui/gl_driver_leaks.h>
#include <qtui/qtui.h>

#include "qbtest/exit_code.h"

#include "spacekernel/box3d.h"
#include "spacekernel/cad_database.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/opengl_view.h"

// Runs the view inside a real QOpenGLWidget and measures what it draws. The cube document supplies
// the scene, the test grabs a frame and counts the pixels in the face's colour, then sends a wheel
// event and reads the camera again. The widget gets its context only once it is shown and events
// are processed, so the test waits for that before drawing. The function below is the hook through
// which LeakSanitizer asks a program for its suppressions, here those for the OpenGL driver.
extern "C" const char* __lsan_default_suppressions() { return ui::qt::kGLDriverLeakSuppressions; }

namespace {

// A unit cube (0..1 in each axis) of twelve triangles in one mesh, blue.
struct CubeDocument {
    CYqCADDataBase doc;

    // The bits of the index are the coordinates: bit 0 is x, bit 1 is y and bit 2 is z, so corner
    // 6 lies at (0, 1, 1).
    CGjPoint3D* Corner(int i) {
        auto* p = new CGjPoint3D(&doc);
        p->m_dwGouJianID = doc.GetNextID(1);
        p->m_Pt = CDPoint(i & 1, (i >> 1) & 1, (i >> 2) & 1);
        p->m_byteStatus = 2;
        doc.AddGouJian(p);
        return p;
    }

    CubeDocument() {
        doc.UndoInit();
        CGjPoint3D* c[8];
        for (int i = 0; i < 8; ++i) c[i] = Corner(i);
        // Corners follow the edge of the square, so the triangles 0-1-2 and 0-2-3 of a row meet
        // along a diagonal and cover it exactly. Opposite faces wind the same way, so winding does
        // not tell outside from inside.
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        auto* mesh = new CGjTriMesh(&doc);
        for (const auto& f : faces)
            for (const auto& t : {std::array{f[0], f[1], f[2]}, std::array{f[0], f[2], f[3]}}) {
                auto* tri = new CGjTri3D(&doc);
                tri->m_dwGouJianID = doc.GetNextID(16);
                // Neighbouring triangles share the corner objects by pointer and do not copy them.
                for (int k = 0; k < 3; ++k) tri->m_pPt[k] = c[t[std::size_t(k)]];
                doc.AddGouJian(tri);
                mesh->m_aTri.push_back(tri);
            }
        mesh->m_dwGouJianID = doc.GetNextID(48);
        mesh->m_fColor[0] = 0;
        mesh->m_fColor[1] = 0;
        mesh->m_fColor[2] = 1;
        doc.AddGouJian(mesh);
    }
};

// Polls up to 200 times with 20 ms pauses, about four seconds, and handles Qt events in between,
// without which the awaited change could not happen on this thread. The condition is tested once
// more at the end to give the result.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

TEST(GLViewWidget, CubeCoversItsProjectedAreaAndTheWheelZooms) {
    ui::Window frame;
    ASSERT_TRUE(frame.Create(nullptr, {100, 100, 500, 500}, 0, ui::style::Caption, "glview"));
    CYqOpenGLView view;
    ASSERT_TRUE(view.Create(&frame, {0, 0, 400, 400}, 1));
    auto* widget = dynamic_cast<QOpenGLWidget*>(ui::qt::WidgetOf(view));
    ASSERT_NE(widget, nullptr);
    widget->window()->show();
    ASSERT_TRUE(WaitFor([&] { return view.HasContext(); })) << "no GL context for the widget";
    EXPECT_GT(view.GetPixelFormat(), 0);

    CubeDocument cube;
    view.m_pDataBase = &cube.doc;
    C3dCamera& camera = *view.GetCamera();
    // The eye sits straight in front of the cube's centre on the z axis, so only the face at z = 1
    // is visible in parallel projection.
    camera.SetLookAtPos(0.5, 0.5, 0.5);
    camera.SetEyePos(0.5, 0.5, 6);
    camera.SetUpVector(0, 1, 0);
    camera.CalculateFocalLength();
    camera.m_bPerspective = 0;
    camera.m_bResetPending = 1;
    // Grabbing renders a frame, so document and camera have to be set before it. RGB32 makes the
    // pixels opaque and comparable as whole values.
    const QImage frameImage = widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QB_SCREENSHOT_DIR);
    frameImage.save(QString(QB_SCREENSHOT_DIR) + "/glview-cube.png");

    const double pixelsPerUnit = camera.m_nHeight / (camera.m_fTop - camera.m_fBottom);
    // Below this scale the tolerance would be too large a share of the area: at 20 it is 80 pixels
    // out of 400.
    ASSERT_GT(pixelsPerUnit, 20);
    // The cube's colour, as drawn at its centre, and where else it lies.
    double sx, sy, sz;
    view.ProjectWorldPoint(CGeoVertex(0.5, 0.5, 1), sx, sy, sz);
    const QRgb face = frameImage.pixel(int(sx), int(sy));
    EXPECT_NE(face, qRgb(255, 255, 255));
    EXPECT_GT(qBlue(face), qRed(face));
    int covered = 0;
    for (int y = 0; y < frameImage.height(); ++y)
        for (int x = 0; x < frameImage.width(); ++x) covered += frameImage.pixel(x, y) == face;
    const double expected = pixelsPerUnit * pixelsPerUnit;
    // The tolerance allows about one row of pixels along each of the four edges. At 50 pixels per
    // unit that is 2500 give or take 200.
    EXPECT_NEAR(covered, expected, 4 * pixelsPerUnit) << "pixels per unit " << pixelsPerUnit;

    camera.m_bPerspective = 1;
    camera.m_bResetPending = 1;
    const double focal = camera.GetFocalLength();
    const QPointF centre(200, 200);
    // An angle delta of 120 is one wheel notch. sendEvent delivers it before returning, so the
    // focal length can be read straight away.
    QWheelEvent notch(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &notch);
    EXPECT_NEAR(camera.GetFocalLength(), focal * 0.88, 1e-9);
    // The cube is declared after the view and destroyed before it, so the view must let go of the
    // document here.
    view.m_pDataBase = nullptr;
    view.Destroy();
}

}  // namespace

int main(int argc, char** argv) {
    ui::qt::KeepGLDriverLoaded();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::qt::Install(app);
    const int result = RUN_ALL_TESTS();
    // Lets pool threads finish before the ui layer and the application are taken down.
    QThreadPool::globalInstance()->waitForDone();
    ui::qt::Uninstall();
    return qbtest::ExitCode(result);
}
