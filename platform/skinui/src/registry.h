#pragma once
// The layer's bookkeeping of skin windows (UI thread only): the windows
// alive, those it owns and frees once released, the main windows waiting
// for MessageLoop and the main loops running.

#include <cstdint>
#include <memory>
#include <vector>

namespace skinui {

class CWindowWnd;
class SkinHost;

struct WindowRegistry {
    // Frees the windows still owned at exit (a main loop that ended with
    // windows open) while the lists their destructors leave are whole.
    ~WindowRegistry();

    std::vector<CWindowWnd*> live;
    std::vector<std::unique_ptr<CWindowWnd>> owned;
    std::vector<std::unique_ptr<CWindowWnd>> released;
    std::vector<CWindowWnd*> waitingMain;
    std::vector<SkinHost*> mainLoops;
    bool quitPosted = false;
    std::uint64_t lastSerial = 0;  // the newest window's CWindowWnd::Serial
};

WindowRegistry& Registry();

}  // namespace skinui
