// The shared rules of the section tools and the picture shown from memory.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include <calcframe/dxf.h>
#include <calcframe/dxf_render.h>
#include <calcframe/globals.h>
#include <calcframe/resources.h>

#include "sectionkit/prestress_check.h"
#include "sectionkit/section_picture.h"
#include "sectionkit/section_rules.h"
#include "qbtest/scratch_folder.h"

namespace section_kit_test {

// A record's real beyond what a table holds is refused by its label; the
// defaults pass.
TEST(SectionKitPrestressValues, FirstRealNoTableHoldsIsNamed) {
    EXPECT_EQ(sectionkit::PrestressRecordFault(CBeamYYLData{}), "");
    EXPECT_EQ(sectionkit::PrestressRecordFault(CColuYYLData{}), "");
    CBeamYYLData beam;
    beam.m_dTotalLoss[1] = -1e308;
    // Two reals are bad now. The upper total loss comes before the strength ratios in the beam's
    // list, so its label is the one expected.
    beam.m_dStageRatio[0] = 1e39;
    EXPECT_EQ(sectionkit::PrestressRecordFault(beam), "上侧预应力总损失(N/mm2)的值无效");
    // The shared settings are checked before the beam's own, so this later fault takes over the
    // message although the two earlier ones remain.
    beam.m_dAnchorDeform = 1e308;
    EXPECT_EQ(sectionkit::PrestressRecordFault(beam), "张拉端锚具变形和钢筋内缩值(mm)的值无效");
    CColuYYLData column;
    column.m_dStored3 = 1e308;
    EXPECT_EQ(sectionkit::PrestressRecordFault(column), "预应力柱的最小配筋率(%)的值无效");
    // Nk stands before m_dStored3 in the column's list and replaces it in the answer.
    column.m_dNk = -1e300;
    EXPECT_EQ(sectionkit::PrestressRecordFault(column), "轴力标准值Nk(kN)的值无效");
}

// Each row gives prestress, crack width, the switch before and the switch after. Row 0,0,1 is the
// one that clears the switch; 0,1,1 keeps it because the crack width calculation is still on, and
// 0,1,0 shows that this calculation alone does not set it.
TEST(SectionKitRules, DesignSwitchFollowsPrestress) {
    struct Case {
        int prestress, crack, before, after;
    };
    for (const Case& c : {Case{1, 0, 0, 1}, Case{1, 1, 0, 1}, Case{1, 0, 1, 1}, Case{0, 0, 1, 0},
                          Case{0, 1, 1, 1}, Case{0, 0, 0, 0}, Case{0, 1, 0, 0}}) {
        int designSwitch = c.before;
        sectionkit::FollowPrestress(c.prestress, c.crack, designSwitch);
        // On failure the three inputs are printed as digits run together, such as 011 for the row
        // that keeps the switch.
        EXPECT_EQ(designSwitch, c.after) << c.prestress << c.crack << c.before;
    }
}

// The two global folders are given unrelated values, so a path built from the wrong one cannot
// match.
TEST(SectionKitRules, DatabaseComesFromTheInstallFolderNotTheWorkPath) {
    calcframe::Scoped<std::string> exe(G_strExePath, "/opt/qb/PDQW/");
    calcframe::Scoped<std::string> work(G_strWorkPath, "/home/u/Work/LJM/ex1/../../../etc/");
    EXPECT_EQ(sectionkit::MaterialDatabasePath(), "/opt/qb/PDQW/DataBase/标准构件.db");
}

// Makes a round trip: a two-line drawing is rendered to WMF bytes, registered as a resource and
// read back. TMPDIR points at an empty scratch folder meanwhile, so a temporary file put there
// would be found at the end.
TEST(SectionKitPicture, ReadsTheResourceFromMemoryAndWritesNoFile) {
    const qbtest::ScratchFolder scratch("sectionkit-picture-tmp");
    const std::filesystem::path& tmp = scratch.dir();
    ::setenv("TMPDIR", tmp.c_str(), 1);

    DXF drawing;
    drawing.New_MemDxf();
    drawing.Write_Line(0, 0, 0, 100, 0, 0, 0, "0", "7", "CONTINUOUS");
    drawing.Write_Line(100, 0, 0, 100, 60, 0, 0, "0", "7", "CONTINUOUS");
    const std::string wmf = calcframe::RenderWmf(drawing, 40, 24);
    ASSERT_FALSE(wmf.empty());
    // The entry holds a bare pointer into wmf, which therefore has to stay alive and unchanged
    // while the resource is in use.
    calcframe::ResourceRegistration registration(
        "sectionkit-test", {{"WMF", "IDR_WMF_TEST", reinterpret_cast<const unsigned char*>(wmf.data()), wmf.size()}});

    CDxfWnd view;
    CYqMetaFile picture;
    // Starts from black, so that the white found later must come from ShowSectionPicture.
    view.m_crBack = ui::RGB(0, 0, 0);
    EXPECT_EQ(sectionkit::ShowSectionPicture(view, picture, "IDR_WMF_TEST"), 1);
    EXPECT_GT(picture.GetEntityCount(), 0);
    EXPECT_EQ(view.m_pDxf, &picture);
    EXPECT_EQ(view.m_crBack, ui::RGB(255, 255, 255));

    // A name without a resource and no name at all: an empty picture.
    EXPECT_EQ(sectionkit::ShowSectionPicture(view, picture, "IDR_WMF_NONE"), 0);
    // The picture still held the first call's entities, so a count of 0 shows that the old
    // illustration was cleared.
    EXPECT_EQ(picture.GetEntityCount(), 0);
    EXPECT_EQ(sectionkit::ShowSectionPicture(view, picture, ""), 0);
    EXPECT_EQ(picture.GetEntityCount(), 0);

    EXPECT_TRUE(std::filesystem::is_empty(tmp));
    ::unsetenv("TMPDIR");
}

}  // namespace section_kit_test
