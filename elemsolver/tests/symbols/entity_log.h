#pragma once
// Test-only text log of a drawing's entities, one line each, coordinates
// rounded to 0.1 drawing units.

#include <string>

class DXF;

namespace femtest {

std::string EntityLog(const DXF& drawing);

}  // namespace femtest
