// The backend, the UI thread, the handle table, the posted-message queue and
// the bridge that makes the backend WinPort's message-box backend.

#include "runtime.h"

#include "ui/gl_view.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/backend.h"

namespace ui {
namespace {

std::atomic<Backend*> g_backend{nullptr};
// A default id means no UI thread has been set; IsUiThread then says yes to every caller.
std::atomic<std::thread::id> g_uiThread{};

// Handle table: slot 0 is never used.
struct Slot {
    Window* window = nullptr;
    // Raised when a slot is taken and again when it is released: 1 for the first window, 2 once
    // that is gone, 3 for the next. A handle made with 1 matches neither 2 nor 3, so it cannot
    // reach the slot's next window.
    std::uint32_t generation = 0;
};
std::vector<Slot> g_slots(1);
std::vector<std::uint32_t> g_freeSlots;

// Holds either a task or a message for target. ProcessPostedMessages looks at task first and
// ignores the other fields if it is set.
struct Entry {
    WindowHandle target;
    unsigned msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::optional<std::string> payload;
    std::function<void()> task;
};

std::mutex g_queueMutex;
std::condition_variable g_queueReady;
std::deque<Entry> g_queue;

// Points into the Entry being delivered, so it is valid only while that Send runs.
thread_local const std::string* t_payload = nullptr;

void Enqueue(Entry entry) {
    {
        std::lock_guard lock(g_queueMutex);
        g_queue.push_back(std::move(entry));
    }
    // The queue lock is already released here, so a woken thread, or a Wake that looks at the
    // queue, can take it at once.
    g_queueReady.notify_all();
    if (Backend* backend = g_backend.load()) backend->Wake();
}

// Boxes of every library reach the installed backend through this bridge;
// a box asked off the UI thread is answered there while the caller waits.
class MessageBoxBridge : public winport::MessageBoxBackend {
public:
    int Show(const winport::MessageBoxRequest& request) override {
        winport::MessageBoxRequest shown = request;
        if (shown.caption.empty()) shown.caption = ApplicationTitle();
        // Posting from the UI thread and then waiting would block the very thread that has to run
        // the task.
        if (IsUiThread()) return ShowHere(shown);
        auto answer = std::make_shared<std::promise<int>>();
        std::future<int> future = answer->get_future();
        PostTask([answer, shown] { answer->set_value(ShowHere(shown)); });
        try {
            return future.get();
        } catch (const std::future_error&) {
            // The queue went away before the UI thread ran the request.
            return winport::DefaultAnswer(shown.flags);
        }
    }

private:
    static int ShowHere(const winport::MessageBoxRequest& request) {
        Backend* backend = g_backend.load();
        if (!backend) return winport::DefaultAnswer(request.flags);
        return backend->ShowMessageBox(request);
    }
};

MessageBoxBridge g_bridge;
winport::MessageBoxBackend* g_previousBoxBackend = nullptr;

}  // namespace

Backend* SetBackend(Backend* backend) {
    Backend* previous = g_backend.exchange(backend);
    if (backend) {
        // The thread that installs the backend becomes the UI thread.
        g_uiThread.store(std::this_thread::get_id());
        winport::MessageBoxBackend* before = winport::SetMessageBoxBackend(&g_bridge);
        // When one backend replaces another, before is g_bridge itself; saving it would lose the
        // box backend that has to come back on removal.
        if (!previous) g_previousBoxBackend = before;
    } else if (previous) {
        winport::SetMessageBoxBackend(g_previousBoxBackend);
        g_previousBoxBackend = nullptr;
        g_uiThread.store(std::thread::id{});
    }
    return previous;
}

Backend* GetBackend() { return g_backend.load(); }

bool IsUiThread() {
    std::thread::id ui = g_uiThread.load();
    return ui == std::thread::id{} || ui == std::this_thread::get_id();
}

void Backend::WindowCreated(Window&) {}
void Backend::WindowDestroyed(Window&) {}
void Backend::WindowChanged(Window&, Change) {}
void Backend::InputRefused(Window&, std::string_view) {}

// With no surface, GLView still runs its init and size callbacks, but PaintGL stops at
// MakeCurrent.
std::unique_ptr<GLSurface> Backend::CreateGLSurface(GLView&) { return nullptr; }

Window* WindowHandle::Resolve() const {
    detail::RequireUiThread("WindowHandle::Resolve");
    if (slot == 0 || slot >= g_slots.size()) return nullptr;
    const Slot& s = g_slots[slot];
    return s.generation == generation ? s.window : nullptr;
}

bool Post(WindowHandle target, unsigned msg, WPARAM wParam, LPARAM lParam,
          std::optional<std::string> payload) {
    if (target.IsNull()) return false;
    Enqueue(Entry{target, msg, wParam, lParam, std::move(payload), {}});
    // True means queued, not delivered: the window may be gone by the time the entry is taken out.
    return true;
}

const std::string* CurrentPayload() { return t_payload; }

int ProcessPostedMessages() {
    detail::RequireUiThread("ProcessPostedMessages");
    size_t count;
    {
        std::lock_guard lock(g_queueMutex);
        // Only what is queued now is handled. Entries posted by the handlers wait for the next
        // call, so a handler that posts to itself cannot keep this loop running for ever.
        count = g_queue.size();
    }
    int delivered = 0;
    for (size_t i = 0; i < count; ++i) {
        Entry entry;
        {
            std::lock_guard lock(g_queueMutex);
            // A handler that calls ProcessPostedMessages itself may already have taken the rest.
            if (g_queue.empty()) break;
            // Taken out under the lock but run without it, so handlers can post new entries.
            entry = std::move(g_queue.front());
            g_queue.pop_front();
        }
        if (entry.task) {
            // Tasks are not counted: the return value is the number of messages sent to live
            // windows.
            entry.task();
            continue;
        }
        Window* window = entry.target.Resolve();
        if (!window) continue;  // the window is gone: dropped with its payload
        // A nested delivery inside Send sets its own payload; putting outer back lets the
        // interrupted handler go on reading the one it was given.
        const std::string* outer = t_payload;
        t_payload = entry.payload ? &*entry.payload : nullptr;
        window->Send(entry.msg, entry.wParam, entry.lParam);
        t_payload = outer;
        ++delivered;
    }
    return delivered;
}

bool WaitForPostedMessages(std::chrono::milliseconds timeout) {
    std::unique_lock lock(g_queueMutex);
    // The condition filters out spurious wake-ups and lets a queue that already has entries return
    // at once. Nothing is taken out, and false means the time ran out with the queue still empty.
    return g_queueReady.wait_for(lock, timeout, [] { return !g_queue.empty(); });
}

void FireTimer(WindowHandle target, int id) {
    if (Window* window = target.Resolve()) window->OnTimer(id);
}

namespace detail {

void RequireUiThread(const char* call) {
    if (IsUiThread()) return;
    std::fprintf(stderr, "ui: %s called off the UI thread\n", call);
    std::fflush(stderr);
    std::abort();
}

WindowHandle RegisterWindow(Window* window) {
    std::uint32_t slot;
    // Released slots are used again before the table grows. Their generation carries on from its
    // old value, which is what keeps old handles from matching.
    if (!g_freeSlots.empty()) {
        slot = g_freeSlots.back();
        g_freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(g_slots.size());
        g_slots.emplace_back();
    }
    Slot& s = g_slots[slot];
    s.window = window;
    ++s.generation;
    return {slot, s.generation};
}

void UnregisterWindow(WindowHandle handle) {
    if (handle.slot == 0 || handle.slot >= g_slots.size()) return;
    Slot& s = g_slots[handle.slot];
    // A second release with the same handle stops here, so a slot cannot enter the free list
    // twice.
    if (s.generation != handle.generation) return;
    s.window = nullptr;
    ++s.generation;  // stale handles stop resolving at once
    g_freeSlots.push_back(handle.slot);
}

}  // namespace detail

// The target stays null because a task needs no window. An empty function is dropped on delivery,
// since it leaves neither a task to run nor a window to resolve.
void PostTask(std::function<void()> task) { Enqueue(Entry{{}, 0, 0, 0, std::nullopt, std::move(task)}); }
}  // namespace ui
