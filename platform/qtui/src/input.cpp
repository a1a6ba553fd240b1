// Key, button, modifier and mouse event mapping.

#include "input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "controls.h"

namespace ui::qt {

// Free functions without shared state turn Qt input values into the model's. ToMouseEvent and
// ToWheelEvent build a whole MouseEvent from the smaller mappings and put its point through
// ToClient; a key is mapped by code alone, its modifiers by a separate ToModifiers call. What has
// no counterpart becomes a neutral value, not an error: Meta sets no bit, a side button gives
// None, other keys give 0.
unsigned ToModifiers(Qt::KeyboardModifiers modifiers) {
    unsigned bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= modifier::Shift;
    if (modifiers & Qt::ControlModifier) bits |= modifier::Control;
    if (modifiers & Qt::AltModifier) bits |= modifier::Alt;
    return bits;
}

MouseButton ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::None;
    }
}

int ToKeyCode(const QKeyEvent& event) {
    const int qtKey = event.key();
    // Qt numbers these by their ASCII capitals and digits, A as 65, so they pass unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // F3 lies two past F1 and gives key::F1 + 2, which needs the model's function keys to be
    // consecutive.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return key::Backspace;
        case Qt::Key_Tab: return key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::Enter;
        case Qt::Key_Escape: return key::Escape;
        case Qt::Key_Space: return key::Space;
        case Qt::Key_PageUp: return key::PageUp;
        case Qt::Key_PageDown: return key::PageDown;
        case Qt::Key_End: return key::End;
        case Qt::Key_Home: return key::Home;
        case Qt::Key_Left: return key::Left;
        case Qt::Key_Up: return key::Up;
        case Qt::Key_Right: return key::Right;
        case Qt::Key_Down: return key::Down;
        case Qt::Key_Delete: return key::Delete;
        default: return 0;
    }
}

MouseEvent ToMouseEvent(WindowHandle window, MouseAction action, const QMouseEvent& event) {
    MouseEvent mouse;
    mouse.action = action;
    // Qt reports NoButton for a move, so a drag has None here even while a button is held.
    mouse.button = ToMouseButton(event.button());
    const QPoint p = ToClient(window, event.position());
    mouse.point = {p.x(), p.y()};
    mouse.modifiers = ToModifiers(event.modifiers());
    return mouse;
}

MouseEvent ToWheelEvent(WindowHandle window, const QWheelEvent& event) {
    MouseEvent mouse;
    mouse.action = MouseAction::Wheel;
    const QPoint p = ToClient(window, event.position());
    mouse.point = {p.x(), p.y()};
    mouse.modifiers = ToModifiers(event.modifiers());
    mouse.wheelDelta = event.angleDelta().y();
    return mouse;
}

}  // namespace ui::qt
