#pragma once
// The example manager of one tool: lists the tool's examples as tiles,
// creates, renames and removes entries, and opens an example by starting
// the tool with the example's folder as its work path.

#include <string>
#include <vector>

#include "launcher/dlg_base.h"
#include "launcher/example_list.h"

namespace launcher {

class CDlgExampleManange : public CDlgBase {
public:
    std::string GetWindowClassName() const override { return "CDlgExampleManange"; }
    LRESULT OnWindowCreated() override;
    void ApplySkinColours(const SkinChangedParam& param) override;
    void Notify(skinui::TNotifyUI& msg) override;

    void SetToolCode(std::string code) { toolCode_ = std::move(code); }
    const std::string& ToolCode() const { return toolCode_; }
    int ToolIndex() const { return toolIndex_; }
    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<std::string>& Paths() const { return paths_; }
    const std::vector<std::string>& Times() const { return times_; }
    const std::vector<std::string>& TileNames() const { return tileNames_; }
    int SelectedIndex() const { return selectedIndex_; }
    int LastNumber() const { return lastNumber_; }
    const std::string& ListFilePath() const { return listFilePath_; }

private:
    void LoadExamples();
    void RefreshExampleTiles();
    // Open, rename and delete need a selected example.
    void UpdateEntryButtons();
    void OpenExample(const std::string& folder);
    void NameExample(bool isNew);
    std::vector<ExampleEntry> Entries() const;
    int Count() const { return static_cast<int>(names_.size()); }

    std::string toolCode_;
    int toolIndex_ = -1;
    skinui::CControlUI* btnNew_ = nullptr;
    skinui::CControlUI* btnOpen_ = nullptr;
    skinui::CControlUI* btnDelete_ = nullptr;
    skinui::CControlUI* btnRename_ = nullptr;
    std::vector<std::string> names_;
    std::vector<std::string> paths_;
    std::vector<std::string> times_;
    int lastNumber_ = 0;
    int selectedIndex_ = 0;
    std::vector<std::string> tileNames_;
    std::string listFilePath_;
};

}  // namespace launcher
