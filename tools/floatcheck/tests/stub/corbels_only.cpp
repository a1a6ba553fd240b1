// A stand-in for the CaissonDialogs library that has the corbel table but
// not the chamber table: the report must leave that table out and go on.

#include <calcframe/rtf.h>

namespace gravitymodel {
class CGRQWNiuTui;
}

extern "C" __attribute__((visibility("default"))) int InsertNTTable(CRTF* writer, int* /*switches*/,
                                                                    gravitymodel::CGRQWNiuTui* /*corbels*/) {
    writer->InsertText("牛腿表（替身）");
    return 1;
}
