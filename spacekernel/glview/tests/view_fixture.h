#pragma once
// A script backend and a view of a given client size; offscreen views get a
// software OpenGL surface.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <glport/offscreen.h>
#include <ui/script_backend.h>
#include <ui/user_input.h>

#include "spacekernel/box3d.h"
#include "spacekernel/opengl_view.h"

// The offscreen context's pbuffer configurations as a GL view's surface.
class OffscreenSurface : public ui::GLSurface {
public:
    explicit OffscreenSurface(ui::Size size) : size_(size) {}
    std::vector<ui::GLConfig> Configurations() const override {
        std::vector<ui::GLConfig> out;
        for (const auto& c : glport::OffscreenContext::Configurations()) {
            ui::GLConfig config;
            config.colourBits = c.bufferBits;
            config.redBits = c.redBits;
            config.greenBits = c.greenBits;
            config.blueBits = c.blueBits;
            config.alphaBits = c.alphaBits;
            config.depthBits = c.depthBits;
            config.stencilBits = c.stencilBits;
            out.push_back(config);
        }
        return out;
    }
    bool CreateContext(int index) override {
        context_ = glport::OffscreenContext::Create(std::max(size_.cx, 1), std::max(size_.cy, 1), error, index);
        return context_ != nullptr;
    }
    bool HasContext() const override { return context_ != nullptr; }
    bool MakeCurrent() override { return context_ && context_->MakeCurrent(); }
    void DoneCurrent() override {
        if (context_) context_->DoneCurrent();
    }
    bool IsDoubleBuffered() const override { return false; }
    ui::Size FramebufferSize() const override { return size_; }
    void Resize(ui::Size size) override {
        if (size == size_ || size.cx <= 0 || size.cy <= 0) return;
        size_ = size;
        if (context_) context_->Resize(size.cx, size.cy);
    }
    void SwapBuffers() override {}

    std::string error;

private:
    ui::Size size_;
    std::unique_ptr<glport::OffscreenContext> context_;
};

struct ViewFixture {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CYqOpenGLView view;

    // offscreen: a software OpenGL surface, else none (no context).
    ViewFixture(int width, int height, bool offscreen) {
        if (offscreen) {
            setenv("LP_NUM_THREADS", "2", 0);
            script.SetGLSurfaceFactory(
                [width, height](ui::GLView&) { return std::make_unique<OffscreenSurface>(ui::Size{width, height}); });
        }
        view.Create(nullptr, {0, 0, width, height});
        // A fit sets the camera's zoom window to its near window (no zoom).
        view.FitToScene(CYqBox3D(-5, -5, -5, 5, 5, 5));
    }

    bool Mouse(ui::MouseAction action, ui::MouseButton button, int x, int y, int wheel = 0) {
        ui::MouseEvent event{action, button, {x, y}};
        event.wheelDelta = wheel;
        return ui::UserInput::Mouse(view, event);
    }
};

// Fails under QUAY_CI and skips elsewhere when the view got no context.
#define QB_VIEW_CONTEXT_OR_SKIP(fixture)                                                   \
    if (!(fixture).view.HasContext()) {                                                    \
        if (std::getenv("QUAY_CI")) FAIL() << "no offscreen OpenGL context for the view"; \
        GTEST_SKIP() << "no offscreen OpenGL context for the view";                        \
    }
