// dxfview3d <file.dxf | file.gjm> [--view 1..8] [--parallel] [--dialog]
//           [--turn dx dy] [--pick x y] [--shot out.png]
// Shows a drawing (in a DXF window, or the viewer dialog with --dialog) or
// a member file (in a member window) in a top-level window. --view runs a
// standard view to its end, --turn drags the view by pixels, --pick clicks
// with picking on and prints what it hit, --shot writes the window after
// its first paint and closes it. Exit 1 without a display or on a usage
// error, 2 when the file is refused.

#include <QApplication>
#include <QImage>


#include <iostream>

#include <qtui/gl_driver_leaks.h>
#include <qtui/qtui.h>

#include "session.h"
#include "spacekernel/dxf_painter_gl.h"
#include "spacekernel/viewer_dialog.h"

extern "C" const char* __lsan_default_suppressions() { return ui::qt::kGLDriverLeakSuppressions; }

namespace {

using namespace dxfview3d;

int Usage() {
    std::cerr << "usage: dxfview3d <file.dxf | file.gjm> [--view 1..8] [--parallel] [--dialog] [--turn dx dy] "
                 "[--pick x y] [--shot out.png]\n";
    return 1;
}

int Drive(const Options& o, Session& session) {
    CDxfWndGL& wnd = session.View();
    Settle();
    if (!wnd.HasContext()) {
        std::cerr << "dxfview3d: no OpenGL context\n";
        return 1;
    }
    session.Arrange(o);
    if (o.pick) {
        wnd.EnableSelect();
        Mouse(wnd, ui::MouseAction::Down, o.px, o.py);
        Mouse(wnd, ui::MouseAction::Up, o.px, o.py);
        if (const ACAD_ENTITY* e = wnd.GetPickedEntity()) {
            std::cout << "picked " << e->GetGJIndex() << ' ' << e->GetType() << ' ' << e->GetLayer() << std::endl;
        } else {
            std::cout << "picked none" << std::endl;
        }
        Settle();
    }
    if (!o.shot.empty()) {
        if (!ui::qt::Screenshot(session.Frame()).save(QString::fromStdString(o.shot))) {
            std::cerr << "dxfview3d: cannot write " << o.shot << "\n";
            return 2;
        }
        return 0;
    }
    return QApplication::exec();
}

int Run(const Options& o) {
    Session session;
    const bool members = IsMemberFile(o.file);
    if (!members && !session.ReadDrawing(o.file)) return 2;
    if (!members && o.dialog) {
        Show_Dxf3D_OGL(&session.Drawing(), nullptr);
        return 0;
    }
    const int opened = session.Open(o);
    return opened != 0 ? opened : Drive(o, session);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return Usage();
    if (!ui::qt::HasDisplay()) {
        std::cerr << "dxfview3d: no display: set DISPLAY, or run under xvfb-run\n";
        return 1;
    }
    ui::qt::KeepGLDriverLoaded();
    QApplication app(argc, argv);
    ui::qt::Install(app);
    // Faces filled, not outlined: a model is looked at and picked by its
    // faces, and a click inside a face then hits it.
    G_cPainterGLOption.m_n3DFaceStyle = 1;
    const int result = Run(o);
    ui::qt::Uninstall();
    return result;
}
