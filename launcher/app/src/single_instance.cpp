// The single-instance lock and the raise socket.

#include "single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <QLocalServer>
#include <QLocalSocket>

namespace quaybench {
namespace {

// Applied to each wait on its own, so SendRaise, which waits to connect, to write and to
// disconnect, can block for up to 6 seconds.
constexpr int kTimeoutMs = 2000;

// The per-user folder for lock and socket; an empty string means there is none fit for use. A
// relative XDG_RUNTIME_DIR is passed over, and user 1000 then gets /tmp/quaybench-1000.
std::string RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return runtime;
    // The result of mkdir is not looked at, because the folder normally exists from an earlier
    // start; the check below decides.
    const std::string folder = "/tmp/quaybench-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    // lstat does not follow a symbolic link, so a link fails S_ISDIR. A folder of mode 0755 leaves
    // 055 after the mask and is refused.
    struct stat info {};
    // Refuse a folder someone else made or opened up.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
        return {};
    return folder;
}

QString SocketPath(const std::string& folder) { return QString::fromStdString(folder + "/quaybench.sock"); }

}  // namespace

SingleInstance::SingleInstance() : folder_(RuntimeFolder()) {}

SingleInstance::~SingleInstance() {
    // The server closes while the lock is still held: closing removes the socket file, and after
    // the lock is released that path may already belong to the next instance.
    if (server_) server_->close();
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::Acquire(std::function<void()> onRaise) {
    if (folder_.empty()) return true;  // no private folder: no single-instance rule
    const std::string lockPath = folder_ + "/quaybench.lock";
    // O_CLOEXEC keeps the descriptor out of the programs we start; one that outlives us would
    // otherwise go on holding the lock.
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) return true;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
        return false;
    }
    // A socket file left by a holder that died is ours to replace.
    QLocalServer::removeServer(SocketPath(folder_));
    server_ = std::make_unique<QLocalServer>();
    // Takes effect only when set before listen.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Without a socket this process still holds the lock and counts as the instance; a later
    // start's SendRaise then gives false.
    if (!server_->listen(SocketPath(folder_))) return true;
    QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this, onRaise = std::move(onRaise)] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, onRaise] {
                // Only the one word is understood; anything else is dropped.
                while (peer->canReadLine()) {
                    if (peer->readLine(64).trimmed() == "raise" && onRaise) onRaise();
                }
                // What remains here has no line end yet, so a peer that sends more than 64 bytes
                // without one is cut off instead of filling the buffer.
                if (peer->bytesAvailable() > 64) peer->abort();
            });
        }
    });
    return true;
}

// Works without an event loop, through blocking waits. No reply is read: true says that the word
// was written, not that the holder has acted on it.
bool SingleInstance::SendRaise() const {
    if (folder_.empty()) return false;
    QLocalSocket socket;
    socket.connectToServer(SocketPath(folder_));
    if (!socket.waitForConnected(kTimeoutMs)) return false;
    socket.write("raise\n");
    const bool sent = socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    // The disconnect may already be complete, and Qt warns when asked to wait on an unconnected
    // socket.
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kTimeoutMs);
    return sent;
}

}  // namespace quaybench
