/*
 * Turns the command line into options and carries them out on a window. Parse fills the options; a
 * session then reads the drawing, opens a frame with a DXF or member window inside it, and sets
 * projection, view and turn. For a drawing, ReadDrawing must come before Open, which hands the
 * window pointers to the session's own drawing. Arrange needs the window that Open made.
 */
#include "session.h"

#include <QApplication>
#include <QThread>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "spacekernel/gl_wnd.h"

namespace dxfview3d {

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the next argument by advancing the loop's own index, which is why "--turn -30
        // 10" works: -30 is never looked at as an option. Trailing characters, as in "12x", are
        // refused.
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
            // Only the first plain argument is the file; a second one, or an unknown option, ends
            // in the usage error.
            o.file = a;
        } else {
            return false;
        }
    }
    return !o.file.empty();
}

bool IsMemberFile(const std::string& path) {
    const std::string tail = ".gjm";
    // Without this check the subtraction below would wrap around for short paths.
    if (path.size() < tail.size()) return false;
    std::string end = path.substr(path.size() - tail.size());
    for (char& c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
    return end == tail;
}

// Twenty rounds with 10 ms between them, so it blocks for at least 200 ms while events still in
// transit arrive.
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
    // Calls the window directly instead of queueing an event, so the effect is there on return.
    wnd.OnMouse(e);
}

Session::~Session() {
    // The child goes before its parent frame. The drawing, declared first in the class, outlives
    // both, as the window holds pointers to it.
    if (wnd_) wnd_->Destroy();
    frame_.Destroy();
}

bool Session::ReadDrawing(const std::string& path) {
    if (drawing_.Read_FileDxf_To_Mem(path) != 1) {
        std::cerr << "dxfview3d: " << path << " is not a readable DXF drawing\n";
        return false;
    }
    // A file carries no pick numbers: the faces, what a 3D view picks, take
    // their place in the file (1, 2, ...) as theirs.
    for (int i = 0; i < drawing_.GetEntityCount(); ++i) {
        ACAD_ENTITY* e = drawing_.GetEntity(i);
        // The number counts all entities, so a face after two lines gets 3, and no face gets 0.
        if (e->GetType() == DXF_3DFACE) e->m_nGJIndex = i + 1;
    }
    return true;
}

int Session::Open(const Options& o) {
    const bool members = IsMemberFile(o.file);
    frame_.Create(nullptr, {100, 100, 900, 700}, 0, ui::style::Caption | ui::style::SysMenu | ui::style::Sizable,
                  "dxfview3d");
    if (members) {
        auto glWnd = std::make_unique<CYqGLWnd>();
        glWnd->m_bPickOnDblClk = 1;
        wnd_ = std::move(glWnd);
    } else {
        wnd_ = std::make_unique<CDxfWndGL>();
    }
    wnd_->Create(frame_.ClientRect(), &frame_, 1);
    frame_.Show(ui::ShowCmd::Show);
    Settle();
    if (!members) {
        // The same drawing serves for display and for picking.
        wnd_->ImportDXF(&drawing_, &drawing_);
        return 0;
    }
    std::FILE* file = std::fopen(o.file.c_str(), "rb");
    // The cast holds because only member files get this far, and for them a CYqGLWnd was made
    // above. A file that did not open skips the read.
    const int read = file && static_cast<CYqGLWnd&>(*wnd_).AddGjFromFile(file);
    if (file) std::fclose(file);
    if (!read) {
        std::cerr << "dxfview3d: " << o.file << " is not a readable member file\n";
        return 2;
    }
    wnd_->FitToScene();
    return 0;
}

void Session::Arrange(const Options& o) {
    Settle();
    CDxfWndGL& wnd = *wnd_;
    if (o.parallel) wnd.SetProjectMode(GLWND_PARALLEL);
    if (o.view) {
        wnd.SetCameraPos(CAMERA_POSITION(o.view));
        // Steps the animation by hand, so the camera has arrived before the turn starts from it.
        for (int i = 0; i < 1000; ++i) wnd.Camera().AnimatePosition(&wnd);
    }
    if (o.turn) {
        // Selection is off during the drag, so the press turns the view instead of picking, and is
        // then restored. A turn of 30 -10 drags from (100, 100) to (130, 90).
        const int selected = wnd.m_bSelectEnabled;
        wnd.m_bSelectEnabled = 0;
        Mouse(wnd, ui::MouseAction::Down, 100, 100);
        Mouse(wnd, ui::MouseAction::Move, 100 + o.dx, 100 + o.dy);
        Mouse(wnd, ui::MouseAction::Up, 100 + o.dx, 100 + o.dy);
        wnd.m_bSelectEnabled = selected;
    }
    wnd.Invalidate();
    Settle();
}

}  // namespace dxfview3d
