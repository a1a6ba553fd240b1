#pragma once
// One QuayBench per user. The first start takes a lock file and listens on
// a user-only local socket beside it; a later start finds the lock taken,
// sends "raise" and ends. The lock is an advisory file lock, so a holder
// that died leaves nothing that blocks the next start. The folder is
// $XDG_RUNTIME_DIR, else a per-user folder of mode 0700 in /tmp.

#include <functional>
#include <memory>
#include <string>

#include <QObject>

class QLocalServer;

namespace quaybench {

class SingleInstance : public QObject {
public:
    SingleInstance();
    ~SingleInstance() override;

    // True when this process is now the one instance; `onRaise` runs for
    // every "raise" another start sends.
    bool Acquire(std::function<void()> onRaise);
    // Sends "raise" to the running instance; true when it was delivered.
    bool SendRaise() const;
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    int lockFd_ = -1;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace quaybench
