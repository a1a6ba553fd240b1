// The e-p curve dialog on the script backend: the table of points, the
// chart that follows an edit, the title of an empty curve and the e axis
// of equal void ratios.

#include <gtest/gtest.h>

#include <algorithm>

#include <calcframe/base_sgt.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "cj_test_support.h"
#include "subsidence/ep_curve_dialog.h"

namespace ep_curve_dialog_test {

using namespace subsidence;

class CjEpCurve : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

bool HasText(const CBase_SGT& canvas, const std::string& text) {
    const auto texts = cj_test::CanvasTexts(canvas);
    return std::any_of(texts.begin(), texts.end(), [&](const ACAD_TEXT* t) { return t->text == text; });
}

TEST_F(CjEpCurve, EditRedrawsTheChart) {
    gravitymodel::CTuCengEP curve;
    CDlgEPCurve dialog(&curve, 3);
    script.AnswerBox(ui::IDOK, "输入无效", "孔隙比: 超出允许范围");  // the refused "-1"
    script.OnDialog(kEpCurveTemplate, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "e-p曲线");
        EXPECT_EQ(dialog.m_table.m_nHangNum, 9);
        EXPECT_TRUE(HasText(*dialog.m_pChart, "e-p曲线(第 3 土层)"));
        EXPECT_TRUE(HasText(*dialog.m_pChart, "800"));  // the p axis ends at the largest pressure
        ui::ScriptTable table = d.Table(kEpTableId);
        EXPECT_EQ(table.Text(9, 2), "800.000");
        EXPECT_TRUE(table.Commit(9, 2, "1000"));
        EXPECT_EQ(curve.Pressures[8], 1000.0);
        EXPECT_TRUE(HasText(*dialog.m_pChart, "1000"));
        EXPECT_FALSE(table.Commit(9, 3, "-1"));  // void ratios are not negative
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CjEpCurve, EmptyCurveShowsTheTitleOnly) {
    gravitymodel::CTuCengEP curve;
    curve.Pressures.clear();
    curve.VoidRatios.clear();
    CDlgEPCurve dialog(&curve, 1);
    script.OnDialog(kEpCurveTemplate, [&](ui::ScriptDialog& d) {
        ASSERT_EQ(dialog.m_pChart->m_aEntity.size(), 1u);
        EXPECT_TRUE(HasText(*dialog.m_pChart, "e-p曲线(第 1 土层)"));
        const auto texts = cj_test::CanvasTexts(*dialog.m_pChart);
        EXPECT_GT(texts.front()->height, 0.0f);
        EXPECT_EQ(dialog.m_table.m_nHangNum, 0);
        EXPECT_TRUE(d.Close());
    });
    // The close box ends the dialog with 0.
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CjEpCurve, EqualVoidRatiosSpanTheAxisFromZero) {
    gravitymodel::CTuCengEP curve;
    curve.VoidRatios.assign(curve.Pressures.size(), 0.6);
    CDlgEPCurve dialog(&curve, 2);
    script.OnDialog(kEpCurveTemplate, [&](ui::ScriptDialog& d) {
        // The top division of the e axis reads the common value.
        EXPECT_TRUE(HasText(*dialog.m_pChart, "0.6"));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace ep_curve_dialog_test
