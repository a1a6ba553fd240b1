#pragma once
// CDlgBase: the launcher's skinned window base. It builds its controls from
// a skin file, drags by its caption strip, has round corners and a drop
// shadow, carries its own copy of the launcher record and takes the two
// colour pairs of the launcher settings file.

#include <cstdint>
#include <string>

#include <launcher/quay_bench_data.h>
#include <skinui/builder.h>
#include <skinui/paint_manager.h>
#include <skinui/shadow.h>
#include <skinui/window.h>

namespace launcher {

using skinui::LPARAM;
using skinui::LRESULT;
using skinui::WPARAM;

// A colour change: part 0 the side bands, part 1 the main area.
struct SkinChangedParam {
    std::int32_t part = 0;
    std::uint32_t colour = 0;
    std::uint32_t colour2 = 0;
};

// The style every launcher dialog is created with.
inline constexpr std::uint32_t kLauncherDialogStyle = skinui::UI_WNDSTYLE_DIALOG;

class CDlgBase : public skinui::CWindowWnd, public skinui::INotifyUI, public skinui::IDialogBuilderCallback {
public:
    CDlgBase();
    ~CDlgBase() override;

    std::string GetWindowClassName() const override { return "DlgBase"; }
    unsigned GetClassStyle() const override { return skinui::CS_DBLCLKS; }
    LRESULT HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) override;
    // The common creation steps: caption style off, skin colours, shadow.
    virtual LRESULT OnWindowCreated();
    virtual void ApplySkinColours(const SkinChangedParam& param) = 0;

    std::unique_ptr<skinui::CControlUI> CreateControl(std::string_view) override { return nullptr; }

    CQuayBenchData& Data() { return data_; }
    const CQuayBenchData& Data() const { return data_; }
    void SetData(const CQuayBenchData& data) { data_ = data; }
    skinui::CPaintManagerUI& PaintManager() { return paintManager_; }
    // Centres the window in the owner's area below its caption band (over
    // the owner's title bar it would hide it), else over the desktop.
    void PlaceBelowCaptionOf(CDlgBase* owner);
    const skinui::CWndShadow& Shadow() const { return shadow_; }

protected:
    // Initialises the paint manager, registers for notifications, builds
    // the skin file and attaches the tree.
    void BuildSkin(const std::string& skinFile);
    // The base's own messages (creation, size, caption hit test,
    // activation); `handled` says whether it took the message.
    LRESULT HandleBaseMessage(unsigned msg, WPARAM wParam, LPARAM lParam, bool& handled);
    // Sets a layout's colour pair when the skin has it.
    void Recolour(const char* layoutName, const SkinChangedParam& param);
    void OnFinalMessage() override;

    CQuayBenchData data_;
    skinui::CPaintManagerUI paintManager_;
    skinui::CWndShadow shadow_;

private:
    LRESULT CaptionHitTest(LPARAM screenPoint);
};

// Reads the four colours of the settings file in `settingsFolder` and
// applies them to `window` (side pair, then main pair), storing them in
// its record. False, changing nothing, when the file cannot be read.
bool LoadSkinColours(const std::string& settingsFolder, CDlgBase& window);

}  // namespace launcher
