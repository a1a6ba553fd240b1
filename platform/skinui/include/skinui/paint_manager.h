#pragma once
// One paint manager per skin window: it owns the window's control tree,
// keeps the skin's window values (caption, round corner, initial size,
// fonts, default colours), lays the tree out, hit tests it, and turns the
// window's mouse and key messages into control states and notifications.
//
//   hover            → the button under the mouse is hot
//   press + release  → "click" (an option first selects: "selectchanged")
//   double press     → "dblclick" from the control under the mouse
//   wheel            → the tile layout under the mouse scrolls
//   keys             → message filters first, then the focused edit
//
// Notifications go synchronously to every notifier.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skinui/controls.h"
#include "skinui/types.h"

#include "skinui_export.h"

namespace skinui {

class CWindowWnd;
class CEditUI;

struct TNotifyUI {
    std::string sType;
    CControlUI* pSender = nullptr;
    POINT ptMouse;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class INotifyUI {
public:
    virtual ~INotifyUI() = default;
    virtual void Notify(TNotifyUI& msg) = 0;
};

class IMessageFilterUI {
public:
    virtual ~IMessageFilterUI() = default;
    virtual LRESULT MessageHandler(unsigned msg, WPARAM wParam, LPARAM lParam, bool& handled) = 0;
};

struct FontInfo {
    std::string face;
    int size = 12;       // pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class SKINUI_EXPORT CPaintManagerUI {
public:
    CPaintManagerUI();
    ~CPaintManagerUI();
    CPaintManagerUI(const CPaintManagerUI&) = delete;
    CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

    // Process-wide resource places.
    static void SetInstance(std::string installFolder);
    // The install folder, ending with '/'.
    static std::string GetInstancePath();
    static void SetResourcePath(std::string folder);
    static std::string GetResourcePath();
    static void SetResourceZip(std::string fileName);
    static std::string GetResourceZip();
    // Runs the shown main window until PostQuitMessage; 0.
    static int MessageLoop();

    void Init(CWindowWnd* window);
    CWindowWnd* GetPaintWindow() const { return window_; }
    // Takes the tree built for this window; false for a null root.
    bool AttachDialog(std::unique_ptr<CControlUI> root);
    CControlUI* GetRoot() const { return root_.get(); }

    void AddNotifier(INotifyUI* notifier);
    void RemoveNotifier(INotifyUI* notifier);
    void AddMessageFilter(IMessageFilterUI* filter);
    void RemoveMessageFilter(IMessageFilterUI* filter);
    void SendNotify(CControlUI* control, std::string_view type, WPARAM wParam = 0, LPARAM lParam = 0);

    // Handles the mouse, key and size messages of the window; true when it
    // did.
    bool MessageHandler(unsigned msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The first control of this name in tree order, or null.
    CControlUI* FindControl(std::string_view name) const;
    // The topmost shown control under the point (client coordinates).
    CControlUI* FindControl(POINT point) const;

    // Skin window values.
    RECT GetCaptionRect() const { return caption_; }
    void SetCaptionRect(RECT rc) { caption_ = rc; }
    SIZE GetRoundCorner() const { return roundCorner_; }
    void SetRoundCorner(SIZE size) { roundCorner_ = size; }
    SIZE GetInitSize() const { return initSize_; }
    void SetInitSize(SIZE size) { initSize_ = size; }
    ARGB GetDefaultTextColor() const { return defaultTextColor_; }
    void SetDefaultTextColor(ARGB colour) { defaultTextColor_ = colour; }
    ARGB GetDefaultDisabledColor() const { return defaultDisabledColor_; }
    void SetDefaultDisabledColor(ARGB colour) { defaultDisabledColor_ = colour; }
    // Fonts by index in the order the skin declares them.
    void AddFont(FontInfo font) { fonts_.push_back(std::move(font)); }
    // The font of an index; index -1 or out of range: the default font.
    FontInfo GetFont(int index) const;
    int GetFontCount() const { return static_cast<int>(fonts_.size()); }

    // Focus, hover and the last mouse point.
    CControlUI* GetFocus() const { return focus_; }
    void SetFocus(CControlUI* control);
    CControlUI* GetHot() const { return hot_; }
    POINT GetMousePos() const { return mouse_; }
    // Text the user typed into an edit: replaces its text and notifies
    // "textchanged". False when the control is not an enabled edit.
    bool EnterEditText(CControlUI& edit, std::string text);

    // Layout: marked by changes, made before positions are read.
    void NeedLayout() { layoutDirty_ = true; }
    void UpdateLayout();
    // A repaint was asked for; the renderer takes the mark.
    void Invalidate();
    bool TakeInvalidated();

    // A control that goes is forgotten by focus, hover and capture.
    void ReapObjects(CControlUI* control);

private:
    void MouseMove(POINT point);
    void MouseDown(POINT point);
    void MouseUp(POINT point);
    void DoubleClick(POINT point);
    void Wheel(POINT point, int delta);
    bool KeyDown(int key);

    CWindowWnd* window_ = nullptr;
    std::unique_ptr<CControlUI> root_;
    std::vector<INotifyUI*> notifiers_;
    std::vector<IMessageFilterUI*> filters_;
    RECT caption_;
    SIZE roundCorner_;
    SIZE initSize_;
    ARGB defaultTextColor_ = 0xFF000000;
    ARGB defaultDisabledColor_ = 0xFFA7A6AA;
    std::vector<FontInfo> fonts_;
    CControlUI* focus_ = nullptr;
    CControlUI* hot_ = nullptr;
    CControlUI* captured_ = nullptr;
    POINT mouse_;
    bool layoutDirty_ = true;
    bool laying_ = false;
    bool invalidated_ = true;
};

}  // namespace skinui
