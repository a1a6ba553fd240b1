#pragma once
// Qt input events in the model's terms.

#include <Qt>

#include "ui/window.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace ui::qt {

unsigned ToModifiers(Qt::KeyboardModifiers modifiers);
MouseButton ToMouseButton(Qt::MouseButton button);
// The model's key code, or 0 for keys the model has no code for.
int ToKeyCode(const QKeyEvent& event);
// A mouse or wheel event of a widget as the model's event, at the window's
// client point (inside its border).
MouseEvent ToMouseEvent(WindowHandle window, MouseAction action, const QMouseEvent& event);
MouseEvent ToWheelEvent(WindowHandle window, const QWheelEvent& event);

}  // namespace ui::qt
