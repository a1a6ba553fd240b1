// instance_probe second|hold: a second start (exit 0 after sending
// "raise", 3 when it became the instance itself) or a holder of the
// instance that waits to be killed.

#include <cstring>

#include <QCoreApplication>

#include "single_instance.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    quaybench::SingleInstance instance;
    const bool hold = argc > 1 && std::strcmp(argv[1], "hold") == 0;
    if (!instance.Acquire({})) return instance.SendRaise() ? 0 : 4;
    if (!hold) return 3;
    return QCoreApplication::exec();
}
