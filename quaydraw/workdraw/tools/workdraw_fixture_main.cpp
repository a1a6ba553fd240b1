// Writes the work-drawing review drawing: workdraw_fixture <out.dxf>.

#include <cstdio>

#include "quaydraw/work_draw.h"
#include "workdraw/workdraw_fixture.h"

// Exit status: 0 when written, 1 when the file cannot be written, 2 for a wrong argument count.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: workdraw_fixture <out.dxf>\n");
        return 2;
    }
    quaydraw::CMTWorkDraw drawing(50);
    DrawWorkDrawFixture(drawing);
    // Any result other than 1 counts as a failed write.
    if (drawing.GetDXFPtr()->Write_MemDxf_To_File(argv[1]) != 1) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
