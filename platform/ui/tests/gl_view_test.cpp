// The GL window kind: surface from the backend, paint order, sizes and held
// buttons, with a surface that logs what the view asks of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/gl_view.h"
#include "ui/painter.h"
#include "ui/script_backend.h"
#include "ui/user_input.h"

namespace {

using Log = std::vector<std::string>;

// A surface without any real GL behind it. It writes the calls that matter for ordering to the
// shared log and keeps just enough state, a context flag and a size, to answer the view's
// questions.
class LoggingSurface : public ui::GLSurface {
public:
    explicit LoggingSurface(Log& log) : log_(log) {}
    std::vector<ui::GLConfig> Configurations() const override { return {ui::GLConfig{}}; }
    // Only index 0 succeeds, matching the single configuration offered above.
    bool CreateContext(int index) override { context_ = index == 0; return context_; }
    bool HasContext() const override { return context_; }
    bool MakeCurrent() override { log_.push_back("current"); return true; }
    void DoneCurrent() override { log_.push_back("done"); }
    bool IsDoubleBuffered() const override { return true; }
    ui::Size FramebufferSize() const override { return size_; }
    // The stored size is what FramebufferSize reports, so the view's answer shows that the resize
    // reached the surface.
    void Resize(ui::Size size) override { size_ = size; log_.push_back("resize"); }
    void SwapBuffers() override { log_.push_back("swap"); }

private:
    Log& log_;
    bool context_ = false;
    ui::Size size_;
};

class LoggingView : public ui::GLView {
public:
    explicit LoggingView(Log& log) : log_(log) {}
    void OnGLInit() override {
        // Surface() is null when the backend supplies none; the hook still runs and logs that
        // there is no context.
        if (Surface()) Surface()->CreateContext(0);
        log_.push_back(HasContext() ? "init with context" : "init without context");
    }
    void OnGLPaint() override { log_.push_back("gl paint"); }
    void OnGLResize(int w, int h) override { log_.push_back("gl resize " + std::to_string(w) + "x" + std::to_string(h)); }
    void OnOverlay(ui::Painter& painter) override {
        painter.FillRect({0, 0, 1, 1}, ui::RGB(0, 0, 0));
        log_.push_back("overlay");
    }

private:
    Log& log_;
};

TEST(GLView, PaintsTheGLFrameThenTheOverlayOnItsSurface) {
    ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
    // Declared before the view, so the backend is still installed when the view is destroyed. The
    // log, too, must outlive the view and its surface.
    ui::ScopedBackend installed(script);
    Log log;
    // Must be set before Create, because the view gets its surface and runs OnGLInit while it is
    // being created.
    script.SetGLSurfaceFactory([&log](ui::GLView&) { return std::make_unique<LoggingSurface>(log); });
    LoggingView view(log);
    ASSERT_TRUE(view.Create(nullptr, {0, 0, 200, 100}));
    EXPECT_EQ(view.GetKind(), ui::Kind::GLView);
    view.Move({0, 0, 300, 150});
    EXPECT_EQ(view.FramebufferSize(), (ui::Size{300, 150}));
    view.RedrawNow();
    // Creation gives the init and the 200x100 resize, and Move gives the 300x150 one. In both, the
    // surface is resized before the view's hook. RedrawNow then makes the context current, paints,
    // swaps, and draws the overlay last.
    EXPECT_EQ(log, (Log{"init with context", "resize", "gl resize 200x100", "resize", "gl resize 300x150", "current", "gl paint", "swap", "overlay"}));
    // Destroyed explicitly so that the release of the context can be checked while the log is
    // still at hand.
    view.Destroy();
    EXPECT_EQ(log.back(), "done");
}

// No surface factory is set. The init and resize hooks still run and the size falls back to the
// window's own, but painting skips the GL frame and draws only the overlay.
TEST(GLView, WithoutSurfaceHasNoContextAndPaintsOnlyTheOverlay) {
    ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(script);
    Log log;
    LoggingView view(log);
    ASSERT_TRUE(view.Create(nullptr, {0, 0, 64, 32}));
    EXPECT_FALSE(view.HasContext());
    EXPECT_FALSE(view.MakeCurrent());
    EXPECT_EQ(view.FramebufferSize(), (ui::Size{64, 32}));
    view.RedrawNow();
    EXPECT_EQ(log, (Log{"init without context", "gl resize 64x32", "overlay"}));
}

TEST(GLView, TracksHeldButtonsFromDownsAndUps) {
    ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(script);
    Log log;
    LoggingView view(log);
    ASSERT_TRUE(view.Create(nullptr, {0, 0, 64, 32}));
    // Returns nothing, which ASSERT_TRUE needs. A failure leaves only this lambda, and the test
    // goes on.
    const auto send = [&](ui::MouseAction action, ui::MouseButton button) {
        ASSERT_TRUE(ui::UserInput::Mouse(view, {action, button, {5, 5}}));
    };
    send(ui::MouseAction::Down, ui::MouseButton::Left);
    send(ui::MouseAction::Down, ui::MouseButton::Middle);
    // Releasing the left button must clear that button alone, so the middle one still counts as
    // held.
    send(ui::MouseAction::Up, ui::MouseButton::Left);
    EXPECT_FALSE(view.IsButtonDown(ui::MouseButton::Left));
    EXPECT_TRUE(view.IsButtonDown(ui::MouseButton::Middle));
    EXPECT_FALSE(view.IsButtonDown(ui::MouseButton::Right));
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
