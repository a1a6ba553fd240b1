#pragma once
// An OpenGL context without a display: Mesa's surfaceless EGL platform with
// a compatibility-profile context and a pbuffer of the given size, current
// on the creating thread while the object lives. Tests use it to run the
// seam's calls against a real (software) OpenGL.

#include <memory>
#include <string>
#include <vector>

namespace glport {

class OffscreenContext {
public:
    // One pbuffer configuration able to run desktop OpenGL.
    struct Config {
        int bufferBits = 0;
        int redBits = 0;
        int greenBits = 0;
        int blueBits = 0;
        int alphaBits = 0;
        int depthBits = 0;
        int stencilBits = 0;
    };
    // The display's pbuffer configurations for desktop OpenGL in EGL's
    // order (empty without a display).
    static std::vector<Config> Configurations();

    // The context, current on this thread; null with the reason in error when
    // the machine offers none (no EGL, no Mesa driver). configIndex picks one
    // of Configurations(); -1 lets EGL choose 8-bit colour with depth.
    static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& error,
                                                    int configIndex = -1);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // GL_VERSION and GL_RENDERER, e.g. "4.5 (Compatibility Profile) Mesa 22.3.6 / llvmpipe".
    std::string Describe() const;

    bool MakeCurrent();
    void DoneCurrent();
    // A new pbuffer of the size, current with the context; false keeps the old one.
    bool Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    OffscreenContext() = default;
    void* config_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace glport
