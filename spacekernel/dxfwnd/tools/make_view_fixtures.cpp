// make_view_fixtures <dir>: writes <dir>/section.dxf and <dir>/members.gjm.

#include <cstdio>
#include <string>

#include <winport/text_file.h>

#include "view_fixtures.h"

int main(int argc, char** argv) {
    // Wrong usage exits with 2, a failed build or write with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_view_fixtures <dir>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string dxf = view_fixtures::SectionDxfBytes();
    const std::string members = view_fixtures::MembersFileBytes();
    // Both fixtures are built before the first write, so a failed build leaves both files alone.
    // If only the second write fails, the new section.dxf stays beside the previous members.gjm.
    if (dxf.empty() || members.empty() || !winport::WriteFileAtomic(dir + "/section.dxf", dxf) ||
        !winport::WriteFileAtomic(dir + "/members.gjm", members)) {
        std::fprintf(stderr, "make_view_fixtures: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
