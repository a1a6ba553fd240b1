#pragma once
// The Qt front end of the ui window model. Install it once, after the
// QApplication exists and before any ui window does; every ui window then
// gets a Qt widget, user input reaches the model through ui::UserInput,
// modal loops, posted messages and timers run in Qt's event loop, and
// boxes, pickers and menus are Qt dialogs. The calculation message window
// is installed as calcframe's message view.

#include <QString>

#include "qtui_export.h"

class QApplication;
class QImage;
class QWidget;

namespace ui {
class Window;
}

namespace ui::qt {

// Whether there is a display to show windows on: a chosen Qt platform other
// than X11, a Wayland display, or an X server that answers DISPLAY (within
// a second). Qt ends the process when it finds none, so programs check
// this first.
QTUI_EXPORT bool HasDisplay();
// Makes the calling thread the UI thread: installs the backend, the Fusion
// style and the application font, and the calculation message window.
QTUI_EXPORT void Install(QApplication& app);
// Removes everything Install set up (before the QApplication goes).
QTUI_EXPORT void Uninstall();
// Runs Qt's event loop until the application quits; its exit code.
int Run();

// The widget that renders `window`, or null (tests and screenshots).
QTUI_EXPORT QWidget* WidgetOf(const ui::Window& window);
// The window's widget rendered into an image of its size.
QTUI_EXPORT QImage Screenshot(const ui::Window& window);
// The family that provides CJK glyphs, or empty when none is installed.
QTUI_EXPORT QString CjkFamily();
// The calculation message window (created by Install).
QTUI_EXPORT QWidget* MessageWindow();

}  // namespace ui::qt
