#pragma once

#include <dlfcn.h>

namespace ui::qt {

// D-Bus, fontconfig and Mesa's GLX and software driver keep allocations for
// the process's life; not ours. Qt's own D-Bus and accessibility threads
// sometimes leave an object of Qt Core and strings of Qt D-Bus behind at
// exit (152 bytes from libQt6Core, whose stack the leak check cannot follow
// further): Qt Core and Qt D-Bus are passed over too, which also passes
// over what a slot called by Qt's event loop leaks, so the headless window
// model, where our dialog logic lives, is where the leak check holds. The
// one list of outside libraries whose allocations the leak check passes
// over: a program or test main showing Qt or GL windows returns it from its
// __lsan_default_suppressions.
inline constexpr const char* kGLDriverLeakSuppressions =
    "leak:libdbus-1.so\nleak:libfontconfig.so\nleak:swrast_dri.so\nleak:libGLX_mesa.so\nleak:libxcb\n"
    "leak:libQt6Core.so\nleak:libQt6DBus.so\n";

// Under the leak check the GL driver stays loaded, so that its allocations
// are still named (and passed over) at exit.
inline void KeepGLDriverLoaded() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    for (const char* module : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(module, RTLD_LAZY | RTLD_NODELETE);
#endif
#endif
}

}  // namespace ui::qt
