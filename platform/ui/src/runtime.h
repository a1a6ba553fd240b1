#pragma once
// Process-wide state of the window layer shared by its source files.

#include <functional>

#include "ui/window.h"

namespace ui::detail {

// Stops the program when called off the UI thread, naming `call`.
void RequireUiThread(const char* call);

// The handle table (UI thread).
WindowHandle RegisterWindow(Window* window);
void UnregisterWindow(WindowHandle handle);

// After a synchronous repaint: the GL view drawing outside its paint (if
// any) is made current again.
void RestoreDrawingContext();

}  // namespace ui::detail
