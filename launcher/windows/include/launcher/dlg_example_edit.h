#pragma once
// The example-name dialog: asks for the name of a new example or the new
// name of an existing one; Enter is OK, Escape Cancel. Its opener owns it
// and reads the result after the modal run.

#include <string>

#include "launcher/dlg_base.h"

namespace launcher {

class CDlgExampleEdit : public CDlgBase {
public:
    CDlgExampleEdit(std::string folderPath, bool isNew);

    std::string GetWindowClassName() const override { return "CDlgExampleEdit"; }
    LRESULT OnWindowCreated() override;
    void ApplySkinColours(const SkinChangedParam& param) override;
    void Notify(skinui::TNotifyUI& msg) override;
    LRESULT HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) override;

    bool Accepted() const { return accepted_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    // OK: the name taken, unless empty (a box says so and the dialog stays).
    void Accept();
    void Cancel();

    bool accepted_ = false;
    std::string name_;
    std::string folderPath_;
    skinui::CControlUI* editName_ = nullptr;
    bool isNew_;
};

}  // namespace launcher
