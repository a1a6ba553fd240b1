// Installing the Qt front end.

#include "qtui/qtui.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>

#include "backend.h"
#include "fonts.h"
#include "message_window.h"

namespace ui::qt {
namespace {

// Keeps the backend and the message window as one object that Install creates and registers and
// Uninstall withdraws and destroys. HasDisplay reads only the environment and tries sockets, so it
// can run before a QApplication exists; Install needs one, as it sets its style and font and
// creates widgets. While nothing is installed, WidgetOf and MessageWindow return null and
// Screenshot an empty image.
struct FrontEnd {
    QtBackend backend;
    MessageListWindow messages;
};

std::unique_ptr<FrontEnd> g_frontEnd;

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Connects the socket to the address within a second; closes it.
bool ConnectsWithin(int fd, const sockaddr* address, socklen_t length) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    bool connected = ::connect(fd, address, length) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd wait{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // POLLOUT also comes when the connect has failed, so SO_ERROR must tell the two apart. A
        // poll that runs out after 1000 ms returns 0 and counts as no answer.
        connected = ::poll(&wait, 1, 1000) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                    error == 0;
    }
    ::close(fd);
    return connected;
}

bool LocalSocketAnswers(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name begins with a zero byte, already there in the zeroed address; the path goes
    // behind it.
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    // A file path counts its final zero, an abstract name its leading one: /tmp/.X11-unix/X0 has
    // 17 characters and adds 18 either way.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return ConnectsWithin(fd, reinterpret_cast<const sockaddr*>(&address), length);
}

bool TcpAnswers(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool answers = false;
    // Each address gets its own second, so three silent ones hold the caller for about three.
    for (addrinfo* a = found; a && !answers; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd >= 0) answers = ConnectsWithin(fd, a->ai_addr, a->ai_addrlen);
    }
    ::freeaddrinfo(found);
    return answers;
}

// Whether the X server that DISPLAY names ("[host]:N[.screen]") accepts a
// connection: its local socket for no host or "unix", else TCP 6000 + N.
bool XServerAnswers(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = display.substr(0, colon);
    // For "localhost:10.0" this takes "10", hence port 6010. Without a dot the count is huge and
    // substr stops at the end.
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    // At most five digits, so stoi can't overflow.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 5)
        return false;
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        return LocalSocketAnswers(path, true) || LocalSocketAnswers(path, false);
    }
    return TcpAnswers(host, 6000 + std::stoi(number));
}

}  // namespace

bool HasDisplay() {
    // A chosen platform other than X11 (offscreen, wayland…) needs no X server.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Tests only the start of the value, so "xcb" with options after it still counts as X11.
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0) return true;
    if (Set("WAYLAND_DISPLAY")) return true;
    // Qt aborts the process when the X server does not answer: ask first.
    return Set("DISPLAY") && XServerAnswers(std::getenv("DISPLAY"));
}

void Install(QApplication& app) {
    if (g_frontEnd) return;
    // One style everywhere, so offscreen renders look like the desktop.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(ApplicationFont());
    g_frontEnd = std::make_unique<FrontEnd>();
    ui::SetBackend(&g_frontEnd->backend);
    calcframe::SetMessageView(&g_frontEnd->messages);
}

// Must run while the QApplication lives, since it destroys widgets. Both registrations go first,
// so neither points at a destroyed object; a backend set by someone else since stays.
void Uninstall() {
    if (!g_frontEnd) return;
    calcframe::SetMessageView(nullptr);
    if (ui::GetBackend() == &g_frontEnd->backend) ui::SetBackend(nullptr);
    g_frontEnd.reset();
}

int Run() { return QApplication::exec(); }

QWidget* WidgetOf(const ui::Window& window) { return g_frontEnd ? g_frontEnd->backend.WidgetOf(window) : nullptr; }

QImage Screenshot(const ui::Window& window) {
    QWidget* widget = WidgetOf(window);
    // grab renders the widget itself, so it needn't be visible on screen.
    return widget ? widget->grab().toImage() : QImage();
}

QString CjkFamily() { return FindCjkFamily(); }

QWidget* MessageWindow() { return g_frontEnd ? g_frontEnd->messages.Widget() : nullptr; }

}  // namespace ui::qt
