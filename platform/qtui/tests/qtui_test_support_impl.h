#pragma once
// Template helpers of qtui_test_support.h.

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace qtui_test {

template <class T>
void WhenModal(std::function<void(T&)> action) {
    // Polls until a modal widget of the type is open, then acts once.
    auto* timer = new QTimer(qApp);  // deletes itself after acting
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        auto* modal = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action(*modal);
    });
    timer->start(5);
}

}  // namespace qtui_test
