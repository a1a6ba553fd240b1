// Writes the default project and scheme files into a folder:
//   gravitymodel_default_scheme <folder> <folder of the default materials>

#include <cstdio>

#include <calcframe/globals.h>

#include "default_scheme.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <materials folder>\n", argv[0]);
        return 2;
    }
    std::string materials = argv[2];
    if (!materials.empty() && materials.back() != '/') materials += '/';
    G_strExePath = materials;
    if (!gravitymodel::WriteDefaultScheme(argv[1])) {
        std::fprintf(stderr, "cannot write the default scheme into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
