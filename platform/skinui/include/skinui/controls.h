#pragma once
// The skin's controls: a tree owned by its containers, laid out and hit
// tested without a display. Class names (GetClass) are "ControlUI",
// "ContainerUI", "VerticalLayoutUI", "HorizontalLayoutUI", "TabLayoutUI",
// "LabelUI", "ButtonUI", "OptionUI", "SButtonUI", "EditUI".
//
// Positions (GetPos) are in window client coordinates and always current:
// reading one lays the window out first when something changed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skinui/markup.h"
#include "skinui/types.h"

#include "skinui_export.h"

namespace skinui {

class CPaintManagerUI;
class CContainerUI;

// Text alignment flags.
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_TOP = 0x0;
inline constexpr unsigned DT_VCENTER = 0x4;
inline constexpr unsigned DT_BOTTOM = 0x8;

class SKINUI_EXPORT CControlUI {
public:
    CControlUI();
    virtual ~CControlUI();
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    virtual std::string GetClass() const { return "ControlUI"; }
    virtual CContainerUI* AsContainer() { return nullptr; }
    // Buttons and options take clicks; the rest lets them fall through to
    // the window (caption dragging).
    virtual bool IsClickable() const { return false; }

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    virtual std::string GetText() const { return text_; }
    virtual void SetText(std::string text);
    const std::string& GetToolTip() const { return tooltip_; }
    void SetToolTip(std::string text) { tooltip_ = std::move(text); }

    CPaintManagerUI* GetManager() const { return manager_; }
    CControlUI* GetParent() const { return parent_; }
    // Attaches the control (and its children) to a window's manager.
    virtual void SetManager(CPaintManagerUI* manager, CControlUI* parent);

    // Geometry. Fixed values of 0 mean "stretch" in layouts.
    const RECT& GetPos() const;
    virtual void SetPos(const RECT& rc);
    SIZE GetFixedXY() const { return fixedXY_; }
    void SetFixedXY(SIZE xy);
    int GetFixedWidth() const { return fixedWidth_; }
    void SetFixedWidth(int cx);
    int GetFixedHeight() const { return fixedHeight_; }
    void SetFixedHeight(int cy);
    // Space kept around the control inside a layout.
    RECT GetPadding() const { return padding_; }
    void SetPadding(RECT rc);
    bool IsFloat() const { return float_; }
    void SetFloat(bool value = true);
    bool IsVisible() const { return visible_; }
    virtual void SetVisible(bool visible = true);
    // Visible itself and in every container above.
    bool IsShown() const;
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled = true);

    // Looks.
    ARGB GetBkColor() const { return bkColor_; }
    void SetBkColor(ARGB colour);
    ARGB GetBkColor2() const { return bkColor2_; }
    void SetBkColor2(ARGB colour);
    ARGB GetBorderColor() const { return borderColor_; }
    void SetBorderColor(ARGB colour);
    int GetBorderSize() const { return borderSize_; }
    void SetBorderSize(int size);
    SIZE GetBorderRound() const { return borderRound_; }
    void SetBorderRound(SIZE round);
    const std::string& GetBkImage() const { return bkImage_; }
    void SetBkImage(std::string description);

    // A skin attribute by its name in the skin file; unknown names are kept
    // (GetAttribute) and do nothing else.
    virtual void SetAttribute(std::string_view name, std::string_view value);
    std::string GetAttribute(std::string_view name) const;

    // Asks the window to repaint.
    void NeedUpdate();
    void Invalidate() { NeedUpdate(); }

    // Depth-first, this control first.
    virtual CControlUI* FindControl(const std::function<bool(CControlUI&)>& match);

protected:
    void NeedLayout();

    CPaintManagerUI* manager_ = nullptr;
    CControlUI* parent_ = nullptr;
    mutable RECT pos_;

private:
    std::string name_;
    std::string text_;
    std::string tooltip_;
    SIZE fixedXY_;
    int fixedWidth_ = 0;
    int fixedHeight_ = 0;
    RECT padding_;
    bool float_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    ARGB bkColor_ = 0;
    ARGB bkColor2_ = 0;
    ARGB borderColor_ = 0;
    int borderSize_ = 0;
    SIZE borderRound_;
    std::string bkImage_;
    std::vector<std::pair<std::string, std::string>> extra_;
};

class SKINUI_EXPORT CContainerUI : public CControlUI {
public:
    std::string GetClass() const override { return "ContainerUI"; }
    CContainerUI* AsContainer() override { return this; }

    // Takes the control; false for a null one (nothing added).
    bool Add(std::unique_ptr<CControlUI> control);
    bool AddAt(std::unique_ptr<CControlUI> control, int index);
    // Frees the control; false when it is not an item of this container.
    bool Remove(CControlUI* control);
    // Frees every item.
    void RemoveAll();
    int GetCount() const { return static_cast<int>(items_.size()); }
    CControlUI* GetItemAt(int index) const;
    int GetItemIndex(const CControlUI* control) const;

    RECT GetInset() const { return inset_; }
    void SetInset(RECT rc);
    int GetChildPadding() const { return childPadding_; }
    void SetChildPadding(int padding);

    void SetManager(CPaintManagerUI* manager, CControlUI* parent) override;
    void SetPos(const RECT& rc) override;
    void SetAttribute(std::string_view name, std::string_view value) override;
    CControlUI* FindControl(const std::function<bool(CControlUI&)>& match) override;

    // Whether the item takes part in layout and painting (tab pages: only
    // the selected one).
    virtual bool ShowsItem(int index) const;

protected:
    RECT InnerRect(const RECT& rc) const;
    // Places the floating items: at their fixed offset from the container's
    // top left, with their fixed size.
    void PlaceFloats(const RECT& rc);

    std::vector<std::unique_ptr<CControlUI>> items_;

private:
    RECT inset_;
    int childPadding_ = 0;
};

class SKINUI_EXPORT CVerticalLayoutUI : public CContainerUI {
public:
    std::string GetClass() const override { return "VerticalLayoutUI"; }
    void SetPos(const RECT& rc) override;
};

class SKINUI_EXPORT CHorizontalLayoutUI : public CContainerUI {
public:
    std::string GetClass() const override { return "HorizontalLayoutUI"; }
    void SetPos(const RECT& rc) override;
};

class SKINUI_EXPORT CTabLayoutUI : public CContainerUI {
public:
    std::string GetClass() const override { return "TabLayoutUI"; }
    bool SelectItem(int index);
    int GetCurSel() const { return current_; }
    bool ShowsItem(int index) const override;
    void SetAttribute(std::string_view name, std::string_view value) override;

private:
    int current_ = 0;
};

// Fixed-size items in rows of `columns`, scrolled vertically when they
// do not fit.
class SKINUI_EXPORT CTileLayoutUI : public CContainerUI {
public:
    std::string GetClass() const override { return "TileLayoutUI"; }
    int GetColumns() const { return columns_; }
    void SetColumns(int columns);
    int GetScrollPos() const { return scroll_; }
    // Clamped to [0, content height - inner height].
    void SetScrollPos(int pos);
    int GetScrollRange() const;
    void SetPos(const RECT& rc) override;
    void SetAttribute(std::string_view name, std::string_view value) override;

private:
    int columns_ = 1;
    int scroll_ = 0;
    int contentHeight_ = 0;
};

class SKINUI_EXPORT CLabelUI : public CControlUI {
public:
    std::string GetClass() const override { return "LabelUI"; }

    ARGB GetTextColor() const { return textColor_; }
    // The alpha byte is ignored when painting: 0x00FF0000 shows red.
    void SetTextColor(ARGB colour);
    int GetFont() const { return font_; }
    void SetFont(int index);
    unsigned GetTextStyle() const { return textStyle_; }
    void SetTextStyle(unsigned style);
    RECT GetTextPadding() const { return textPadding_; }
    void SetTextPadding(RECT rc);
    bool IsShowHtml() const { return showHtml_; }
    void SetShowHtml(bool show = true);
    // The text as styled runs: the markup parsed when HTML is on, else one
    // plain run.
    std::vector<TextRun> GetTextRuns() const;

    void SetAttribute(std::string_view name, std::string_view value) override;

private:
    ARGB textColor_ = 0;
    int font_ = -1;
    unsigned textStyle_ = DT_LEFT | DT_VCENTER;
    RECT textPadding_;
    bool showHtml_ = false;
};

class SKINUI_EXPORT CButtonUI : public CLabelUI {
public:
    CButtonUI();
    std::string GetClass() const override { return "ButtonUI"; }
    bool IsClickable() const override { return true; }

    const std::string& GetNormalImage() const { return normalImage_; }
    void SetNormalImage(std::string description);
    const std::string& GetHotImage() const { return hotImage_; }
    void SetHotImage(std::string description);
    const std::string& GetPushedImage() const { return pushedImage_; }
    void SetPushedImage(std::string description);
    const std::string& GetForeImage() const { return foreImage_; }
    void SetForeImage(std::string description);
    ARGB GetHotBkColor() const { return hotBkColor_; }
    void SetHotBkColor(ARGB colour);
    ARGB GetHotBkColor2() const { return hotBkColor2_; }
    void SetHotBkColor2(ARGB colour);
    ARGB GetHotBorderColor() const { return hotBorderColor_; }
    void SetHotBorderColor(ARGB colour);
    ARGB GetHotTextColor() const { return hotTextColor_; }
    void SetHotTextColor(ARGB colour);

    // Mouse states, kept by the window's manager.
    bool IsHot() const { return hot_; }
    bool IsPushed() const { return pushed_; }
    void SetHot(bool hot);
    void SetPushed(bool pushed);

    // A click: the notifications it raises.
    virtual void Activate();

    void SetAttribute(std::string_view name, std::string_view value) override;

private:
    std::string normalImage_;
    std::string hotImage_;
    std::string pushedImage_;
    std::string foreImage_;
    ARGB hotBkColor_ = 0;
    ARGB hotBkColor2_ = 0;
    ARGB hotBorderColor_ = 0;
    ARGB hotTextColor_ = 0;
    bool hot_ = false;
    bool pushed_ = false;
};

// A button whose hot state shows its own back and border colours.
class CSButtonUI : public CButtonUI {
public:
    std::string GetClass() const override { return "SButtonUI"; }
};

class SKINUI_EXPORT COptionUI : public CButtonUI {
public:
    std::string GetClass() const override { return "OptionUI"; }

    bool IsSelected() const { return selected_; }
    // Selecting one option of a group clears the others of its window;
    // sends "selectchanged" when the state changes in a window.
    void Selected(bool selected);
    const std::string& GetGroup() const { return group_; }
    void SetGroup(std::string group);
    const std::string& GetSelectedImage() const { return selectedImage_; }
    void SetSelectedImage(std::string description);
    ARGB GetSelectedBorderColor() const { return selectedBorderColor_; }
    void SetSelectedBorderColor(ARGB colour);
    ARGB GetSelectedBkColor() const { return selectedBkColor_; }
    void SetSelectedBkColor(ARGB colour);

    void Activate() override;
    void SetManager(CPaintManagerUI* manager, CControlUI* parent) override;
    void SetAttribute(std::string_view name, std::string_view value) override;

private:
    void ClearGroup();

    bool selected_ = false;
    std::string group_;
    std::string selectedImage_;
    ARGB selectedBorderColor_ = 0;
    ARGB selectedBkColor_ = 0;
};

class SKINUI_EXPORT CEditUI : public CLabelUI {
public:
    CEditUI();
    std::string GetClass() const override { return "EditUI"; }
    int GetMaxChar() const { return maxChar_; }
    void SetMaxChar(int count) { maxChar_ = count; }
    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    void SetAttribute(std::string_view name, std::string_view value) override;

private:
    int maxChar_ = 255;
    bool readOnly_ = false;
};

}  // namespace skinui
