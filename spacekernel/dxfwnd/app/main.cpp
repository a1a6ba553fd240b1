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
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include <calcframe/dxf.h>
#include <qtui/qtui.h>

#include "spacekernel/gl_wnd.h"
#include "spacekernel/view_resources.h"
#include "spacekernel/viewer_dialog.h"

namespace {

struct Options {
    std::string file;
    int view = 0;
    bool parallel = false;
    bool dialog = false;
    bool turn = false;
    int dx = 0, dy = 0;
    bool pick = false;
    int px = 0, py = 0;
    std::string shot;
};

int Usage() {
    std::cerr << "usage: dxfview3d <file.dxf | file.gjm> [--view 1..8] [--parallel] [--dialog] [--turn dx dy] "
                 "[--pick x y] [--shot out.png]\n";
    return 1;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto number = [&](int& out) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            out = int(std::strtol(argv[++i], &end, 10));
            return *end == '\0';
        };
        if (a == "--view") {
            if (!number(o.view) || o.view < 1 || o.view > 8) return false;
        } else if (a == "--parallel") {
            o.parallel = true;
        } else if (a == "--dialog") {
            o.dialog = true;
        } else if (a == "--turn") {
            if (!number(o.dx) || !number(o.dy)) return false;
            o.turn = true;
        } else if (a == "--pick") {
            if (!number(o.px) || !number(o.py)) return false;
            o.pick = true;
        } else if (a == "--shot") {
            if (i + 1 >= argc) return false;
            o.shot = argv[++i];
        } else if (o.file.empty() && a.rfind("--", 0) != 0) {
            o.file = a;
        } else {
            return false;
        }
    }
    return !o.file.empty();
}

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t = tail;
    if (s.size() < t.size()) return false;
    std::string end = s.substr(s.size() - t.size());
    for (char& c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
    return end == t;
}

void Settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

void Mouse(CDxfWndGL& wnd, ui::MouseAction action, int x, int y) {
    ui::MouseEvent e;
    e.action = action;
    e.button = action == ui::MouseAction::Move ? ui::MouseButton::None : ui::MouseButton::Left;
    e.point = {x, y};
    wnd.OnMouse(e);
}

int Drive(const Options& o, CDxfWndGL& wnd, ui::Window& frame) {
    Settle();
    if (!wnd.HasContext()) {
        std::cerr << "dxfview3d: no OpenGL context\n";
        return 1;
    }
    if (o.parallel) wnd.SetProjectMode(GLWND_PARALLEL);
    if (o.view) {
        wnd.SetCameraPos(CAMERA_POSITION(o.view));
        for (int i = 0; i < 1000; ++i) wnd.Camera().AnimatePosition(&wnd);
    }
    if (o.turn) {
        const int selected = wnd.m_bSelectEnabled;
        wnd.m_bSelectEnabled = 0;
        Mouse(wnd, ui::MouseAction::Down, 100, 100);
        Mouse(wnd, ui::MouseAction::Move, 100 + o.dx, 100 + o.dy);
        Mouse(wnd, ui::MouseAction::Up, 100 + o.dx, 100 + o.dy);
        wnd.m_bSelectEnabled = selected;
    }
    wnd.Invalidate();
    Settle();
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
        if (!ui::qt::Screenshot(frame).save(QString::fromStdString(o.shot))) {
            std::cerr << "dxfview3d: cannot write " << o.shot << "\n";
            return 2;
        }
        return 0;
    }
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return Usage();
    if (!ui::qt::HasDisplay()) {
        std::cerr << "dxfview3d: no display: set DISPLAY, or run under xvfb-run\n";
        return 1;
    }
    QApplication app(argc, argv);
    ui::qt::Install(app);
    int result = 0;
    {
        DXF drawing;
        const bool members = EndsWith(o.file, ".gjm");
        if (!members && drawing.Read_FileDxf_To_Mem(o.file) != 1) {
            std::cerr << "dxfview3d: " << o.file << " is not a readable DXF drawing\n";
            ui::qt::Uninstall();
            return 2;
        }
        if (!members && o.dialog) {
            Show_Dxf3D_OGL(&drawing, nullptr);
            ui::qt::Uninstall();
            return 0;
        }
        ui::Window frame;
        frame.Create(nullptr, {100, 100, 900, 700}, 0, ui::style::Caption | ui::style::SysMenu | ui::style::Sizable,
                     "dxfview3d");
        const ui::Rect client = frame.ClientRect();
        std::unique_ptr<CDxfWndGL> wnd;
        if (members) {
            auto glWnd = std::make_unique<CYqGLWnd>();
            glWnd->m_bPickOnDblClk = 1;
            wnd = std::move(glWnd);
        } else {
            wnd = std::make_unique<CDxfWndGL>();
        }
        wnd->Create(client, &frame, 1);
        frame.Show(ui::ShowCmd::Show);
        Settle();
        if (members) {
            std::FILE* file = std::fopen(o.file.c_str(), "rb");
            const int read = file && static_cast<CYqGLWnd&>(*wnd).AddGjFromFile(file);
            if (file) std::fclose(file);
            if (!read) {
                std::cerr << "dxfview3d: " << o.file << " is not a readable member file\n";
                result = 2;
            } else {
                wnd->FitToScene();
            }
        } else {
            wnd->ImportDXF(&drawing, &drawing);
        }
        if (result == 0) result = Drive(o, *wnd, frame);
        wnd->Destroy();
        frame.Destroy();
    }
    ui::qt::Uninstall();
    return result;
}
