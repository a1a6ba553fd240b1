#pragma once
// The floating-stability tool's runs: the stand-alone run of the tool host
// and the host-mode run for a gravity-wharf design program, with its own
// calculation dialog.

#include <gravitychecks/fuyou_param.h>
#include <ui/dialog.h>

#include "floatcheck/fywd_tool.h"

namespace gravitymodel {
class CGRQWFangAn;
}
namespace ui {
class RichText;
}

namespace floatcheck {

inline constexpr int kCalcDialogId = 26003;
inline constexpr int kCalcTableId = 26005;
inline constexpr int kCalcReportId = 26007;
inline constexpr int kOpenInWordId = 26008;

// The host dialog "计算浮游稳定": the parameters in their limited form, "计算"
// (which keeps the dialog open) writing "FYWDJS.rtf" of the work path and
// showing it, "用Word打开" and "返回".
class CDlgFuYouCalc : public ui::Dialog {
public:
    explicit CDlgFuYouCalc(CFuYouToolData* data);
    bool OnInitDialog() override;
    // "计算": the check into the document and the view.
    void OnOK() override;
    // "用Word打开": a copy of the document in the run's private folder,
    // opened by the desktop's program for RTF files.
    void OpenInWord();

    bool Calculated() const { return m_bCalculated; }
    double MetacentricHeight() const { return m_dM; }

    CFuYouToolData* m_pData = nullptr;
    CGRQWFYWDCSTable m_table;

private:
    ui::RichText* ReportView() const;

    bool m_bCalculated = false;
    double m_dM = 0.0;
};

// The stand-alone run (the export ZADEZUZ_FuYouWenDing): the shell's result.
int RunFuYouStandAlone(const char* workPath, const char* title);

// The host-mode run (the export JiSuanFuYouWenDing) in the work path the
// caller set: 1 with the last calculated metacentric height in *gm, 2 with
// a quiet NaN when the engineer never calculated, 0 (nothing written, NaN)
// without a work path or without a caisson in the scheme. host[421] is the
// water's density (t/m³); `ballast` holds one height per transverse cell.
int RunFuYouHost(const double* host, gravitymodel::CGRQWFangAn* scheme, const double* ballast, double gamma,
                 double* gm);

}  // namespace floatcheck
