// Test plug-in: the earth-thrust entry misbehaves as $QUAY_MISBEHAVE says:
// "exit" ends the process with exit(7), "segv" dies of SIGSEGV.
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "tool_entry.h"

QUAY_TOOL_ENTRY int ZADEZUZ_TuYaLi(ui::Window*, const char*, const char*) {
    const char* how = std::getenv("QUAY_MISBEHAVE");
    if (how != nullptr && std::strcmp(how, "exit") == 0) std::exit(7);
    if (how != nullptr && std::strcmp(how, "segv") == 0) {
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    return 1;
}
