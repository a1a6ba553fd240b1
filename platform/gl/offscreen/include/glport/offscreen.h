#pragma once
// An OpenGL context without a display: Mesa's surfaceless EGL platform with
// a compatibility-profile context and a pbuffer of the given size, current
// on the creating thread while the object lives. Tests use it to run the
// seam's calls against a real (software) OpenGL.

#include <memory>
#include <string>

namespace glport {

class OffscreenContext {
public:
    // The context, current on this thread; null with the reason in error when
    // the machine offers none (no EGL, no Mesa driver).
    static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // GL_VERSION and GL_RENDERER, e.g. "4.5 (Compatibility Profile) Mesa 22.3.6 / llvmpipe".
    std::string Describe() const;

private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace glport
