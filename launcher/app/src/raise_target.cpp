// What a second start of QuayBench brings forward.

#include "raise_target.h"

#include <QApplication>
#include <QWidget>

namespace quaybench {

QWidget* WindowToRaise(QWidget* mainWindow) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : mainWindow;
}

}  // namespace quaybench
