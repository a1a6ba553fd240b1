// One member of every kind and shape family, plain and prestressed, through
// the dialog's slots: the design reaches a routine of its kind (no
// "unknown kind" answer), and the check, document and prompt run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

namespace every_kind_test {

// Each triple is copied straight into m_nKind, m_nBeamType and m_nShape by Member, and the failure
// label prints it in the same order, so {0, 1, 0} is reported as "0/1/0".
struct Family {
    int kind, beamType, shape;
};

// Beams of every shape, a deep beam, composite beams of every precast
// shape, slabs, composite slabs (rectangular and T precast), a pile cap.
constexpr Family kFamilies[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6},
                                {0, 0, 7}, {0, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 0, 7}, {2, 0, 0},
                                {3, 0, 0}, {3, 0, 2}, {4, 0, 0}};

// Fills one generic input that suits every entry of the list. Kinds 2 and 3 get slab dimensions
// and loads, the others a 400 × 900 beam, and beam type 1 is raised to a height of 2000.
CLiangJMData Member(const Family& f) {
    CLiangJMData d;
    d.m_nKind = f.kind;
    d.m_nBeamType = f.beamType;
    d.m_nShape = f.shape;
    const bool slab = f.kind == 2 || f.kind == 3;
    d.m_fb = slab ? 1000 : 400;
    d.m_fh = slab ? 200 : (f.beamType == 1 ? 2000 : 900);
    d.m_fSpan = 6;
    // The flange and layer sizes are set for every member, rectangles included, so that no shape
    // in the list meets an unset dimension.
    d.m_fbf = d.m_fbf1 = 800;
    d.m_fhf = d.m_fhf1 = 150;
    d.m_fdh = d.m_fdh1 = 0;
    d.m_fbf2 = slab ? 1000 : 600;
    d.m_fhf2 = 150;
    d.m_dLayerB[0] = slab ? 1000 : 600;
    d.m_dLayerH[0] = 120;
    for (int side = 0; side < 4; ++side) {
        d.m_dAs[side] = slab ? 30 : 50;
        d.m_nZJGrade[side] = 3;
        d.m_nZJD[side] = slab ? 10 : 20;
        // For slabs this field is a bar spacing in mm, not a count: 150 stands for 1000 / 150 bars
        // in the strip, where a beam simply has 4.
        d.m_nZJNum[side] = slab ? 150 : 4;
    }
    d.m_nConGrade = 30;
    d.m_nConGrades[0] = d.m_nConGrades[1] = d.m_nConGrades[2] = 30;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    d.m_nGJD[1] = 10;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    // The single-stage M and V and the staged M1, M2, V1, V2 are all given, so both plain and
    // composite kinds find their loads.
    d.m_fM = slab ? 40 : 300;
    d.m_fV = slab ? 40 : 200;
    d.m_dM1G[0] = slab ? 10 : 80;
    d.m_dM1Q[0] = slab ? 5 : 20;
    d.m_dM2G = slab ? 10 : 60;
    d.m_dM2Q = slab ? 20 : 150;
    d.m_dV1G[0] = d.m_dV1Q[0] = d.m_dV2G = slab ? 10 : 50;
    d.m_dV2Q = slab ? 20 : 100;
    return d;
}

TEST(SdYylDesignEveryKind, NoKindLeftUnknown) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    // The process id keeps runs at the same time out of each other's directory. The trailing slash
    // is needed because file names are appended to this path directly.
    calcframe::Scoped<std::string> work(
        G_strWorkPath,
        (std::filesystem::temp_directory_path() / ("sd_every_kind_" + std::to_string(::getpid()))).string() + "/");
    std::filesystem::create_directories(G_strWorkPath);
    for (const Family& f : kFamilies) {
        for (int prestressed = 0; prestressed < 2; ++prestressed) {
            const std::string label = std::to_string(f.kind) + "/" + std::to_string(f.beamType) + "/" +
                                      std::to_string(f.shape) + (prestressed ? " prestressed" : "");
            CBeamYYLData tendons;
            // The same slab rule as in Member applies: 150 is a tendon spacing, 6 a number of
            // tendons.
            tendons.m_nNum[0] = f.kind == 2 || f.kind == 3 ? 150 : 6;
            CBeamYYLCalc calc;
            CLiangJMData data = Member(f);
            data.m_strFileStem = "every";
            data.m_bYYL = prestressed;
            // The tendon data is attached in both passes; only m_bYYL separates the plain member
            // from the prestressed one.
            data.m_pYYLData = &tendons;
            CLiangJMResult result;
            result.AttachData(&data);
            CLiangJMJiSuan driver;
            driver.SetData(&data);
            driver.SetResult(&result);
            driver.SetYYLCalc(&calc);
            calcframe::ResetMessageState();
            // The design of the kind: any code but the unknown kind's 0.
            CLiangJMResult probe;
            // The probe takes the output of the direct design call, so that JiSuan below starts
            // with a result nothing has written to.
            probe.AttachData(&data);
            EXPECT_NE(driver.BeamJMJiSuan(probe), 0) << label;
            driver.JiSuan();
            EXPECT_EQ(driver.JiSuan_AfterModify(), 1) << label;
            CRTF rtf;
            EXPECT_EQ(driver.CreateJss(0, &rtf), 1) << label;
            EXPECT_EQ(driver.CreatePrompt(), 1) << label;
        }
    }
    // The directory goes while the scoped work path is still in force, since G_strWorkPath names
    // it only until the end of the test.
    std::filesystem::remove_all(G_strWorkPath);
}

}  // namespace every_kind_test
