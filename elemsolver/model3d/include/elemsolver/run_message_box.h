#pragma once
// Message boxes raised inside loops. While a run scope is open (the 3D
// driver opens one per fill) a box shows once per distinct text and its
// repeats go to the message sink at level 201 with the default answer;
// outside a scope every box shows.

#include <string>

#include "winport/message_box.h"

#include "elemsolver_export.h"

namespace elemsolver {

class ELEMSOLVER_EXPORT BoxRunScope {
public:
    BoxRunScope();
    ~BoxRunScope();
    BoxRunScope(const BoxRunScope&) = delete;
    BoxRunScope& operator=(const BoxRunScope&) = delete;
};

// Shows the box ("提示" caption) or, for a repeat inside a run, reports it.
ELEMSOLVER_EXPORT int ShowRunBox(const std::string& text, unsigned flags = winport::MB_OK);

}  // namespace elemsolver
