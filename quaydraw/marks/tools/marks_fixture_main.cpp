// Writes the marks fixture drawing: marks_fixture <out.dxf>.

#include <cstdio>

#include <calcframe/base_sgt.h>

#include "marks/marks_fixture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marks_fixture <out.dxf>\n");
        return 2;
    }
    auto canvas = CBase_SGT::NewMemDxf();
    DrawMarksFixture(*canvas);
    // Write_MemDxf_To_File reports success as 1. The exit status is 2 for a wrong argument count
    // and 1 for a failed write.
    if (canvas->Write_MemDxf_To_File(argv[1]) != 1) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
