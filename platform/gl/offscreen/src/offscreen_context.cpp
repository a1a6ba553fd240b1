/*
 * Runs desktop OpenGL without a window by driving EGL directly. Create and Configurations both go
 * through OpenDisplay and PbufferConfigs, so a position in the list from one is a valid
 * configIndex for the other. Create then builds in a fixed order: API binding, configuration,
 * pbuffer, context, make current. The object owns its surface and context, and the destructor
 * releases them also when Create gives up halfway. The display is shared between objects and is
 * not closed here.
 */
#include "glport/offscreen.h"

#include <cstdlib>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

// Mesa's software driver keeps a few allocations for the life of the
// process; the leak checker of sanitized test runs is told so here, in the
// object every user of the context links.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

namespace glport {

namespace {

// Repeated calls are fine: EGL hands back the same display for the same platform arguments, and
// initialising it again changes nothing. On failure the reason goes into error and EGL_NO_DISPLAY
// is returned.
EGLDisplay OpenDisplay(std::string& error) {
    // llvmpipe starts one thread per core unless told otherwise; tests share the machine.
    setenv("LP_NUM_THREADS", "2", 0);
    // The entry point belongs to an EGL extension, so it is looked up at run time and may be
    // absent.
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error = "EGL has no eglGetPlatformDisplayEXT";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = "no surfaceless Mesa display";
        return EGL_NO_DISPLAY;
    }
    return display;
}

// Asks EGL twice: first with a null array for the number of matches, then for the handles
// themselves. The second call writes the number delivered back into count, and the resize drops
// any slots left unfilled. A failure in either call, or no match, gives an empty list.
std::vector<EGLConfig> PbufferConfigs(EGLDisplay display) {
    const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, nullptr, 0, &count) || count < 1) return {};
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    if (!eglChooseConfig(display, attributes, configs.data(), count, &count)) return {};
    configs.resize(static_cast<std::size_t>(count));
    return configs;
}

}  // namespace

std::vector<OffscreenContext::Config> OffscreenContext::Configurations() {
    std::string error;
    EGLDisplay display = OpenDisplay(error);
    if (display == EGL_NO_DISPLAY) return {};
    std::vector<Config> out;
    for (EGLConfig config : PbufferConfigs(display)) {
        // v starts at 0, so an attribute EGL cannot report reads as 0 bits.
        const auto value = [&](EGLint name) {
            EGLint v = 0;
            eglGetConfigAttrib(display, config, name, &v);
            return int(v);
        };
        out.push_back({value(EGL_BUFFER_SIZE), value(EGL_RED_SIZE), value(EGL_GREEN_SIZE), value(EGL_BLUE_SIZE),
                       value(EGL_ALPHA_SIZE), value(EGL_DEPTH_SIZE), value(EGL_STENCIL_SIZE)});
    }
    return out;
}

// Each failure returns null with error set, and the half-built object's destructor frees what was
// created so far.
std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height, std::string& error,
                                                           int configIndex) {
    EGLDisplay display = OpenDisplay(error);
    if (display == EGL_NO_DISPLAY) return nullptr;
    std::unique_ptr<OffscreenContext> made(new OffscreenContext);
    // Set before anything else can fail, because the destructor does nothing without a display.
    made->display_ = display;
    // eglCreateContext makes a context for the API bound to the calling thread, which is OpenGL ES
    // by default, so this has to come first.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = "EGL cannot bind desktop OpenGL";
        return nullptr;
    }
    EGLConfig config = nullptr;
    if (configIndex < 0) {
        // The sizes are minimums, and EGL sorts the matches by its own rules; room for one handle
        // takes the first of them.
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                           EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                           EGL_BLUE_SIZE,    8,               EGL_DEPTH_SIZE,      24,
                                           EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
            error = "no pbuffer configuration for OpenGL";
            return nullptr;
        }
    } else {
        const std::vector<EGLConfig> configs = PbufferConfigs(display);
        // configIndex is not negative here, so the cast keeps its value; with 3 configurations 0
        // to 2 pass and 3 is refused.
        if (std::size_t(configIndex) >= configs.size()) {
            error = "no pbuffer configuration of that number";
            return nullptr;
        }
        config = configs[std::size_t(configIndex)];
    }
    // Kept because Resize must create its pbuffer with the configuration the context was made for.
    made->config_ = config;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    made->surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (made->surface_ == EGL_NO_SURFACE) {
        error = "no pbuffer surface";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    made->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (made->context_ == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, made->surface_, made->surface_, made->context_)) {
        error = "no compatibility-profile context";
        return nullptr;
    }
    made->width_ = width;
    made->height_ = height;
    // Calls GL directly and not through the seam, so a recorder does not log it.
    glViewport(0, 0, width, height);
    return made;
}

bool OffscreenContext::MakeCurrent() { return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE; }

void OffscreenContext::DoneCurrent() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

// Binds the new pbuffer before destroying the old one, so the context keeps a surface throughout.
// If creating or binding fails, the members are untouched and still describe the old pbuffer. The
// GL viewport is not changed here.
bool OffscreenContext::Resize(int width, int height) {
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface fresh = eglCreatePbufferSurface(display_, config_, surfaceAttributes);
    if (fresh == EGL_NO_SURFACE) return false;
    if (!eglMakeCurrent(display_, fresh, fresh, context_)) {
        eglDestroySurface(display_, fresh);
        return false;
    }
    eglDestroySurface(display_, surface_);
    surface_ = fresh;
    width_ = width;
    height_ = height;
    return true;
}

OffscreenContext::~OffscreenContext() {
    if (!display_) return;
    // Unbinds first, since EGL puts off destroying a context or surface while it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ && context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ && surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // The display stays initialised: terminating it unloads the Mesa driver,
    // whose process-lifetime allocations would then show as leaks of an
    // unknown module.
    eglReleaseThread();
}

// Needs the context to be current; glGetString returns null without one, and the null check turns
// that into empty text.
std::string OffscreenContext::Describe() const {
    const auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "");
    };
    return text(GL_VERSION) + " / " + text(GL_RENDERER);
}

}  // namespace glport
