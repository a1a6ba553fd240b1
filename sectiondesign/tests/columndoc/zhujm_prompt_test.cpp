// The column section's prompt: the failure statuses, the zero-force and
// slenderness notes, the faces of each shape and the file in the work
// folder, read back from the writer's document.

#include <ctime>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <sectiondesign/zhujm_jisuan.h>
#include <winport/text_file.h>

#include "support/doc_dump.h"

namespace zhujm_prompt_test {

// A designed column (400 × 600, C30, HRB400, N 800 kN, M 300 kN·m,
// l0 1 m) with the prompt clock at 10:00:00.
struct Column {
    CZhuJMData data;
    CZhuJMResult result;
    CZhuJMJiSuan driver;
    CColuYYLData tendons;
    // The global code edition the calculation depends on. As a member with an initializer it is
    // set before the constructor body runs.
    calcframe::Scoped<int> edition{G_guifan, 2011};

    Column() {
        data.nJMType = 0;
        data.fB = 400;
        data.fH = 600;
        data.asXia = data.asShang = data.asZuo = data.asYou = 40;
        data.nCGrade = 30;
        data.nZJGrade = 3;
        data.fRouMin = 0.5f;
        data.fN = 800;
        data.fM1 = 300;
        data.fM2 = data.fV1 = data.fV2 = 0;
        data.fL0 = 1;
        data.fEa = 0;
        data.bLieFeng = data.bLieFengPJ = 0;
        tendons.m_nNum = 4;
        result.AttachData(&data);
        // The driver works on this object's own data by address. Tests change data after
        // construction and the next JiSuan sees it, so changes have to be made before Prompt() is
        // called.
        driver.SetData(&data);
        driver.SetResult(&result);
        driver.clock = [] {
            // The zeroed tm leaves minutes and seconds at 0, so the time in the prompt is 10:00:00
            // on each run and can be compared as text.
            std::tm t{};
            t.tm_hour = 10;
            return t;
        };
        // The message state is global; without the reset, messages of an earlier test could carry
        // over into this one.
        calcframe::ResetMessageState();
    }
    void Prestress() {
        data.bYYL = 1;
        // Points at the member of the same object, so a test can still adjust tendons after this
        // call and before the calculation.
        data.pYYLData = &tendons;
        data.fB = data.fH = 400;
    }
    // Calculates first, then writes the prompt and returns it as searchable text.
    // JiSuan_AfterModify is not part of this path; the crack and anticrack test runs the steps
    // itself.
    std::string Prompt() {
        driver.JiSuan();
        CRTF rtf;
        driver.CreatePrompt(&rtf);
        return sdtest::DocumentDump(rtf);
    }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SdColumnDocPrompt, PassingRectangle) {
    Column c;
    const std::string prompt = c.Prompt();
    const CVarStore& zj = c.result.XuanJin.vsZJ;
    EXPECT_TRUE(Has(prompt, "计算结果(10:00:00):")) << prompt;
    EXPECT_TRUE(Has(prompt, "(1)上部纵筋:")) << prompt;
    EXPECT_TRUE(Has(prompt, "(2)下部纵筋:")) << prompt;
    EXPECT_TRUE(Has(prompt, "(3)左右纵筋:")) << prompt;
    EXPECT_TRUE(Has(prompt, "(4)箍筋:")) << prompt;
    EXPECT_FALSE(zj["Zhu.XuanJin.RTF.AsShang"].empty());
    // The absent texts matter as much as the present ones: the selection succeeded, and with
    // bLieFeng 0 no crack width may be reported.
    EXPECT_FALSE(Has(prompt, "选筋失败")) << prompt;
    EXPECT_FALSE(Has(prompt, "裂缝宽度")) << prompt;
}

TEST(SdColumnDocPrompt, FailureStatusesEndThePrompt) {
    {
        Column c;
        c.Prestress();
        // The capacity check passes but the small axial force of 50 with the moment of 500 defeats
        // the anticrack back calculation. Item 1 therefore still gives an area, item 2 reports the
        // failure, and the prompt stops before the bars.
        c.data.bLieFengPJ = 1;
        c.tendons.m_dNk = 50;
        c.tendons.m_dMk = 500;
        const std::string prompt = c.Prompt();
        // Checked before the texts, so that they are judged only for the status they belong to.
        ASSERT_EQ(c.result.nJSStatus, -3);
        EXPECT_TRUE(Has(prompt, "(1)满足承载能力验算的允许预应力计算面积为")) << prompt;
        EXPECT_TRUE(Has(prompt, "(2){#")) << prompt;  // the failure colour
        EXPECT_TRUE(Has(prompt, "抗裂反算失败：")) << prompt;
        EXPECT_FALSE(Has(prompt, "纵筋:")) << prompt;
    }
    {
        Column c;
        c.Prestress();
        // Bending without axial force on the 400 × 400 section. The capacity calculation itself
        // fails here (-2), so not even the allowed tendon area is reported.
        c.data.fN = 0;
        c.data.fM1 = 400;
        const std::string prompt = c.Prompt();
        ASSERT_EQ(c.result.nJSStatus, -2);
        EXPECT_TRUE(Has(prompt, "承载力计算失败！")) << prompt;
        EXPECT_FALSE(Has(prompt, "纵筋:")) << prompt;
    }
}

TEST(SdColumnDocPrompt, ZeroForcesAndSlenderAxialMembers) {
    Column zero;
    // M2 and both shears are already 0 from the constructor, so these two make the section free of
    // load.
    zero.data.fN = zero.data.fM1 = 0;
    EXPECT_TRUE(Has(zero.Prompt(), "截面上承受的荷载为0，按构造配筋。"));

    Column slender;
    // Without a moment the member is axially loaded. The radius of gyration is 400/√12 = 115.5 mm,
    // which makes the ratio about 216.
    slender.data.fM1 = 0;
    slender.data.fL0 = 25;  // l0/i = 25000/115.5 beyond the table
    const std::string prompt = slender.Prompt();
    ASSERT_EQ(slender.result.vsWan["Zhu.Wan.bChaoChangXiBi"], "1");
    EXPECT_TRUE(Has(prompt, "长细比太大，稳定系数超出规范可计算范围")) << prompt;
}

TEST(SdColumnDocPrompt, ShapesNotCalculatedAndFailedSelections) {
    struct Case {
        int shape;
        float N, M, V;
        const char* line;
    };
    // A negative N is tension. With a moment it leads to the eccentric tension note, with M 0 and
    // a shear to the tension-shear note. The circle is the counterexample: it is calculated, and
    // its bars form one item instead of one for each face.
    for (const Case k : {Case{2, 3000, 500, 100, "环形截面不进行压剪计算。"}, Case{2, -500, 300, 0, "环形截面不进行偏拉计算。"},
                         Case{2, -500, 0, 100, "环形截面不进行拉剪计算。"}, Case{3, -500, 300, 0, "圆孔方形截面不进行偏拉计算。"},
                         Case{1, 2000, 300, 100, "(2)纵筋:"}}) {
        Column c;
        c.data.nJMType = k.shape;
        c.data.fB = c.data.fH = 1000;
        // fD changes its meaning with the shape: the hole of 600 in the holed square, but the
        // outer diameter of 1000 for circle and ring. fd is the inner diameter of the ring.
        c.data.fD = k.shape == 3 ? 600 : 1000;
        c.data.fd = 600;
        c.data.fN = k.N;
        c.data.fM1 = k.M;
        c.data.fV1 = k.V;
        c.data.fL0 = 4;
        EXPECT_TRUE(Has(c.Prompt(), k.line)) << k.line;
    }
    // Tendons no listed diameter covers: the required areas and the failure.
    Column c;
    c.Prestress();
    c.data.fN = 2000;
    c.data.fM1 = 100;
    const std::string prompt = c.Prompt();
    // The selection has a status of its own, apart from nJSStatus. When it fails, the required
    // areas are known and still printed, followed by the failure text.
    ASSERT_EQ(c.result.nXJStatus, -100);
    EXPECT_TRUE(Has(prompt, "(1)上部纵筋:As=")) << prompt;
    EXPECT_TRUE(Has(prompt, "选筋失败!")) << prompt;
}

TEST(SdColumnDocPrompt, CrackAndAnticrackVerdicts) {
    Column crack;
    crack.data.bLieFeng = 1;
    crack.data.fNq = 600;
    crack.data.fMq = 250;
    crack.driver.JiSuan();
    // The second step works on the outcome of the first, so it comes after JiSuan and before the
    // prompt is written.
    crack.driver.JiSuan_AfterModify();
    CRTF rtf;
    crack.driver.CreatePrompt(&rtf);
    const std::string prompt = sdtest::DocumentDump(rtf);
    EXPECT_TRUE(Has(prompt, "(5)裂缝宽度:")) << prompt;
    // The expected text is formatted from the result just calculated, so the check ties the prompt
    // to the stored value and not to a fixed number.
    EXPECT_TRUE(Has(prompt, calcframe::FormatTyped("=%.3fmm", crack.result.Wmax()))) << prompt;

    Column prestressed;
    prestressed.Prestress();
    prestressed.tendons.m_nCrackGrade = 1;
    prestressed.tendons.m_dNk = 300;
    prestressed.tendons.m_dMk = 40;
    prestressed.data.fN = 500;
    prestressed.data.fM1 = 60;
    prestressed.driver.JiSuan();
    prestressed.driver.JiSuan_AfterModify();
    CRTF second;
    prestressed.driver.CreatePrompt(&second);
    const std::string verdicts = sdtest::DocumentDump(second);
    EXPECT_TRUE(Has(verdicts, "承载力验算:承载力")) << verdicts;
    EXPECT_TRUE(Has(verdicts, "抗裂计算:")) << verdicts;
    EXPECT_TRUE(Has(verdicts, "σ`ck~-σ`pc~")) << verdicts;
    // The anticrack line must show both stresses with three decimals, in the order of the
    // subtraction.
    EXPECT_TRUE(Has(verdicts, calcframe::FormatTyped("=%.3f-%.3f=", prestressed.result.SigmaCq(),
                                                     prestressed.result.SigmaPc())))
        << verdicts;
}

TEST(SdColumnDocPrompt, FileInTheWorkFolder) {
    // The process id keeps test processes running at the same time out of each other's folder. The
    // slash at the end is needed because the file name is simply appended.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("sd_zjm_prompt_" + std::to_string(::getpid()))).string() + "/";
    std::filesystem::create_directories(folder);
    {
        // The inner block ends the life of the column and of the work path setting before the
        // folder is removed.
        calcframe::Scoped<std::string> work{G_strWorkPath, folder};
        Column c;
        c.driver.JiSuan();
        // The form without a document writes the file Prompt.txt into the work folder by itself.
        EXPECT_EQ(c.driver.CreatePrompt(), 1);
        std::string bytes;
        ASSERT_TRUE(winport::ReadFileBytes(folder + "Prompt.txt", bytes));
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // without scanning the file.
        EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
        EXPECT_TRUE(Has(bytes, "(10:00:00)"));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace zhujm_prompt_test
