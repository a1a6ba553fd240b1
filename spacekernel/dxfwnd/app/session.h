#pragma once
// What dxfview3d shows and how it turns it, shared with its window check:
// the options, and a top-level window holding a DXF window (a drawing) or
// a member window (a member file), arranged as the options ask.

#include <memory>
#include <string>

#include <calcframe/dxf.h>
#include <ui/window.h>

#include "spacekernel/dxf_wnd_gl.h"

namespace dxfview3d {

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

// false on a usage error.
bool Parse(int argc, char** argv, Options& o);
bool IsMemberFile(const std::string& path);
// Lets Qt run a little, so that windows show and paint.
void Settle();
// A left-button event at (x, y) of the window.
void Mouse(CDxfWndGL& wnd, ui::MouseAction action, int x, int y);

class Session {
public:
    ~Session();
    // Reads the drawing, its faces numbered for picking by their place in
    // the file: false (with the message printed) when refused.
    bool ReadDrawing(const std::string& path);
    DXF& Drawing() { return drawing_; }
    // The window of the file, shown and filled: 0, or 2 (with the message
    // printed) when a member file is refused.
    int Open(const Options& o);
    // The projection, the standard view run to its end and the turn.
    void Arrange(const Options& o);

    ui::Window& Frame() { return frame_; }
    CDxfWndGL& View() { return *wnd_; }

private:
    DXF drawing_;
    ui::Window frame_;
    std::unique_ptr<CDxfWndGL> wnd_;
};

}  // namespace dxfview3d
