#pragma once
// The rows the dispatch table is built from.

#include <vector>

#include "sketchcontrol/automation.h"

namespace sketch {

// A method: its result type ("I2", "I4", "R4", "-" none) and parameters as
// "<type> <name>[=<default>]" separated by commas, types I2, I4, R4, S (a
// string), V (an array VARIANT), C (a colour).
struct MethodRow {
    int dispid;
    const char* name;
    const char* result;
    const char* params;
    Variant (*call)(CSketchControlCtrl&, const Args&);
};

const std::vector<MethodRow>& MethodRows();

}  // namespace sketch
