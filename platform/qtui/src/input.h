#pragma once
// Qt input events in the model's terms.

#include <Qt>

#include "ui/window.h"

class QKeyEvent;

namespace ui::qt {

unsigned ToModifiers(Qt::KeyboardModifiers modifiers);
MouseButton ToMouseButton(Qt::MouseButton button);
// The model's key code, or 0 for keys the model has no code for.
int ToKeyCode(const QKeyEvent& event);

}  // namespace ui::qt
