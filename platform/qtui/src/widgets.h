#pragma once
// Making the widget of a model window and showing the model's state on it.

#include <QWidget>

#include "ui/window.h"

namespace ui::qt {

class QtBackend;

// The widget for `window` (placed in `parent`, null for a top-level
// window), its user signals connected to the model and its state shown.
QWidget* MakeWidget(QtBackend& backend, Window& window, QWidget* parent);
// Shows one changed aspect of the model on the widget. Every update is made
// under a QSignalBlocker and only when the widget shows something else, so
// no programmatic change comes back as a user action.
void ShowChange(Window& window, QWidget& widget, Change change);
// Shows every aspect that the widget holds state for.
void ShowState(Window& window, QWidget& widget);

}  // namespace ui::qt
