// Writes the pens review fixture (every primitive once) as an R12 file.
//   pens_fixture out.dxf
#include <cstdio>

#include "pens_fixture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pens_fixture out.dxf\n");
        return 2;
    }
    CPenSGT2 pen;
    DrawPensFixture(pen);
    pen.Write_Tables();
    return pen.Write_MemDxf_To_File(argv[1]) == 1 ? 0 : 1;
}
