#pragma once
// What a second start of QuayBench brings forward.

class QWidget;

namespace quaybench {

// The top-most modal window when one runs (raising its owner instead would
// hide it and leave the owner refusing clicks), else the main window.
QWidget* WindowToRaise(QWidget* mainWindow);

}  // namespace quaybench
