#pragma once
// ui::Window: one window of the headless window model. A window has a
// control id, a kind, a parent, children in creation order, a UTF-8 text,
// a rectangle in its parent's client coordinates (client rect = (0, 0, w,
// h); a top-level window's rectangle is in screen coordinates), visibility,
// enabled state, a tooltip and style flags. The only non-client area is the
// one-pixel border of a window with style::Border: its client area starts
// one pixel inside its rectangle on every side.
//
// Threads: only the UI thread (the one that installed the backend, see
// backend.h) may call a window. Handle() may be read anywhere, and
// ui::Post, progress-bar setters and message boxes are safe from any
// thread; every other call made off the UI thread stops the program with a
// message naming the call.
//
// A Window object and its window are separate: the object may be a member
// of a page and be created later; Destroy() (or the destructor) ends the
// window, children first. Windows a dialog builds from its template belong
// to the dialog.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/types.h"

#include "ui_export.h"

namespace ui {

class Painter;

enum class Kind {
    Window,       // plain window, no behaviour of its own
    Dialog,
    Static,       // text or image
    GroupBox,
    PushButton,
    CheckBox,
    Radio,
    Edit,
    ComboBox,
    ListView,     // one header-less column is a list box
    TabControl,
    ProgressBar,
    ScrollBar,
    RichText,
    PaintedView,
    TableView,
    GLView,       // drawn with OpenGL (ui/gl_view.h)
};

// Style flags. Windows and controls are visible unless Hidden is given;
// dialogs created as pages (Dialog::Create) are hidden unless their
// template has Visible.
namespace style {
inline constexpr unsigned Hidden = 1u << 0;
inline constexpr unsigned Disabled = 1u << 1;
inline constexpr unsigned Group = 1u << 2;        // starts a radio group / tab group
inline constexpr unsigned TabStop = 1u << 3;
inline constexpr unsigned Default = 1u << 4;      // default push button
inline constexpr unsigned MultiLine = 1u << 5;    // edit, rich text
inline constexpr unsigned ReadOnly = 1u << 6;     // edit, rich text
inline constexpr unsigned Editable = 1u << 7;     // combo: editable drop-down (else drop list)
inline constexpr unsigned NoHeader = 1u << 8;     // list view
inline constexpr unsigned GridLines = 1u << 9;    // list view
inline constexpr unsigned Border = 1u << 10;
inline constexpr unsigned Caption = 1u << 11;
inline constexpr unsigned SysMenu = 1u << 12;
inline constexpr unsigned ModalFrame = 1u << 13;
inline constexpr unsigned Popup = 1u << 14;
inline constexpr unsigned Child = 1u << 15;
inline constexpr unsigned TopMost = 1u << 16;
inline constexpr unsigned OwnerDraw = 1u << 17;   // placeholder buttons
inline constexpr unsigned Vertical = 1u << 18;    // scroll bar
inline constexpr unsigned ToolWindow = 1u << 19;
inline constexpr unsigned Visible = 1u << 20;     // dialog templates of pages
inline constexpr unsigned Sizable = 1u << 21;     // a top-level frame the user resizes and maximises
}  // namespace style

enum class ShowCmd { Hide, Show, Minimized, Maximized };

// What changed, as reported to the backend.
enum class Change {
    Text,
    Geometry,
    Visibility,
    Enabled,
    Focus,
    Style,
    Parent,
    Content,      // control state: items, selection, check, position, source data
    Shape,        // table shape: counts, widths, heights
    Invalidated,
    Tooltip,
};

// Notifications a control sends its parent after a user action.
enum class Notify { Clicked, EditChanged, SelectionChanged, TabSelChanged, Scroll };

enum class ScrollCode { LineUp, LineDown };

struct Notification {
    int id = 0;                 // control id
    Notify kind = Notify::Clicked;
    class Window* control = nullptr;
    ScrollCode scroll = ScrollCode::LineUp;  // for Notify::Scroll
};

// Modifier bits of mouse and key events.
namespace modifier {
inline constexpr unsigned Shift = 1u << 0;
inline constexpr unsigned Control = 1u << 1;
inline constexpr unsigned Alt = 1u << 2;
}  // namespace modifier

enum class MouseAction { Down, Up, Move, DoubleClick, Wheel };
enum class MouseButton { None, Left, Right, Middle };

struct MouseEvent {
    MouseAction action = MouseAction::Move;
    MouseButton button = MouseButton::None;
    Point point;                // window client pixels
    unsigned modifiers = 0;
    int wheelDelta = 0;         // multiples of 120 per notch, positive away from the user
};

// Key codes (the virtual-key numbers; letters and digits are their
// upper-case ASCII codes).
namespace key {
inline constexpr int Backspace = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Enter = 0x0D;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int PageUp = 0x21;
inline constexpr int PageDown = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Delete = 0x2E;
inline constexpr int F1 = 0x70;
}  // namespace key

struct KeyEvent {
    int key = 0;
    unsigned modifiers = 0;
};

// A window reference that may cross threads: a slot and the generation of
// the window that held it. It resolves to nothing once that window is gone.
struct UI_EXPORT WindowHandle {
    std::uint32_t slot = 0;        // 0: no window
    std::uint32_t generation = 0;

    bool IsNull() const { return slot == 0; }
    // The live window, or null (UI thread only).
    class Window* Resolve() const;
    friend bool operator==(const WindowHandle&, const WindowHandle&) = default;
};

class UI_EXPORT Window {
public:
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    using NotifyHandler = std::function<void(const Notification&)>;
    using CommandHandler = std::function<void()>;

    // A plain window; controls and dialogs are made through their classes,
    // so a window's kind always matches the object the backends see.
    Window() : Window(Kind::Window) {}
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window as a child of `parent` (null: a top-level window,
    // `rect` then in screen coordinates). False when already created.
    bool Create(Window* parent, const Rect& rect, int id = 0, unsigned styleFlags = 0,
                std::string_view text = {});
    // Destroys the children (first) and the window; the object remains.
    void Destroy();
    bool IsCreated() const { return created_; }
    // Safe from any thread.
    WindowHandle Handle() const;

    Kind GetKind() const { return kind_; }
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int id);

    Window* GetParent() const;
    // Moves the window under another parent (null: top level), keeping its
    // rectangle numbers; a child owned by its parent moves with ownership.
    void SetParent(Window* parent);
    const std::vector<Window*>& Children() const;
    // The first direct child with this id, or null.
    Window* GetDlgItem(int id) const;
    // The owner of a top-level window (dialogs: the owner they were given).
    Window* GetOwner() const;
    void SetOwner(Window* owner);

    unsigned GetStyle() const;
    bool HasStyle(unsigned flags) const { return (GetStyle() & flags) == flags; }
    void ModifyStyle(unsigned remove, unsigned add);

    std::string GetText() const;
    // Programmatic: never notifies the parent.
    void SetText(std::string_view text);

    Rect GetRect() const;          // in the parent's client coordinates
    Rect ClientRect() const;       // (0, 0, width, height) less the border
    Rect ScreenRect() const;       // the rectangle (border included) on the screen
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;
    Rect ClientToScreen(const Rect& r) const;
    Rect ScreenToClient(const Rect& r) const;
    void Move(const Rect& rect, bool repaint = true);
    // Centres the window over `alternate`, else over its parent's client
    // area (child) or its owner (top level), else over the desktop.
    void CenterWindow(const Window* alternate = nullptr);

    void Show(ShowCmd cmd);
    ShowCmd GetShowState() const;
    // The window's own visibility flag.
    bool IsVisible() const;
    // Visible itself and every ancestor.
    bool IsWindowVisible() const;
    void Enable(bool enable = true);
    bool IsEnabled() const;
    // Enabled itself and every ancestor.
    bool IsWindowEnabled() const;

    // Moves the focus here: the window losing it gets OnKillFocus, then
    // this one OnSetFocus (nothing when it has the focus already).
    void SetFocus();
    bool HasFocus() const;
    static Window* GetFocus();

    void SetTooltip(std::string_view text);
    std::string GetTooltip() const;

    // Asks the backend to repaint later.
    void Invalidate();
    // Repaints at once (synchronous).
    void RedrawNow();

    // Timers fire OnTimer(id) on the UI thread, every `ms` milliseconds,
    // until killed or the window is destroyed. Setting an id again restarts
    // it.
    bool SetTimer(int id, unsigned ms);
    void KillTimer(int id);

    // Messages: one handler per number; a message without handler gives 0.
    void OnMessage(unsigned msg, MessageHandler handler);
    LRESULT Send(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);

    // Notifications from direct children, keyed by (control id, kind).
    void OnNotify(int controlId, Notify kind, NotifyHandler handler);
    // Commands (menu items, buttons without a Clicked handler, SendCommand).
    void OnCommand(int id, CommandHandler handler);
    void SendCommand(int id);

    // Delivers a control's notification to this window (its parent); a
    // Clicked without handler is run as the command of the same id. Called by
    // the controls after user actions.
    void DeliverNotification(const Notification& n);

    // Hooks. OnPaint is called by backends that paint the window.
    virtual void OnTimer(int id);
    virtual void OnMouse(const MouseEvent& event);
    virtual void OnKey(const KeyEvent& event);
    virtual void OnPaint(Painter& painter);
    // The focus came (SetFocus, a click or Tab in the front end) or went.
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}

protected:
    explicit Window(Kind kind);

    // A command without handler (dialogs map IDOK and IDCANCEL here).
    virtual void OnUnhandledCommand(int id);
    // Called after the window is created, before the backend is told.
    virtual void OnCreated() {}
    // Called at the start of Destroy, before the children go.
    virtual void OnDestroying() {}
    // Called by Move when the client size changes.
    virtual void OnSize(Size /*client*/) {}

    // Reports a change to the backend (nothing when not created).
    void NotifyChanged(Change change);
    // Takes ownership of a child window object (template controls).
    void AdoptChild(std::unique_ptr<Window> child);

private:
    friend class Dialog;
    int BorderWidth() const;
    void ReleaseOwnership(Window* child, std::unique_ptr<Window>& out);

    Kind kind_;
    bool created_ = false;
    int id_ = 0;
    Window* parent_ = nullptr;
    Window* owner_ = nullptr;
    std::vector<Window*> children_;
    std::vector<std::unique_ptr<Window>> owned_;
    std::string text_;
    std::string tooltip_;
    Rect rect_;
    unsigned style_ = 0;
    ShowCmd show_ = ShowCmd::Show;
    bool enabled_ = true;
    std::atomic<std::uint64_t> handle_{0};  // slot << 32 | generation
    std::map<unsigned, MessageHandler> messageHandlers_;
    std::map<std::pair<int, Notify>, NotifyHandler> notifyHandlers_;
    std::map<int, CommandHandler> commandHandlers_;
};

}  // namespace ui
