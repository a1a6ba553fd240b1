#pragma once
// "数检结果": the modal dialog that shows the messages of the data checks
// and lets the engineer go on despite warnings. The caller sets the text
// (SetInfo), m_bOnlyWarn and m_nBtnMode before DoModal and reads the result,
// m_bIgnoreWarn and m_bReturn after. "确定" is enabled only with warnings
// alone and the check box ticked; "返回" sets m_bReturn and ends as cancel.

#include <string>

#include <ui/dialog.h>

#include "piermodel_export.h"

namespace ui {
class RichText;
}

class PIERMODEL_EXPORT CDlgCheck : public ui::Dialog {
public:
    static constexpr int kTemplateId = 14007;
    static constexpr int kIdMessages = 14022;
    static constexpr int kIdIgnoreWarnings = 14023;
    static constexpr int kIdReturn = 3;
    // Longest text shown, in GBK bytes.
    static constexpr std::size_t kMaxInfoBytes = 499;

    explicit CDlgCheck(ui::Window* owner = nullptr);

    // Keeps at most kMaxInfoBytes GBK bytes, cut on a character.
    void SetInfo(const std::string& text);
    const std::string& GetInfo() const { return m_szInfo; }

    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

    int m_bIgnoreWarn = 0;  // the check box
    int m_bOnlyWarn = 1;    // 1 warnings only, 0 an error among the messages
    int m_bReturn = 0;      // 1 after "返回"
    int m_nBtnMode = 0;     // 1 hides "取消", 2 hides "返回"

private:
    void EnableOk();

    std::string m_szInfo;
};
