// The T-beam's defaults, T-section, data file and drawing.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>

#include "teegirder/txl_data.h"
#include "qbtest/scratch_folder.h"

namespace txl_data_test {

namespace fs = std::filesystem;

// Checks the values a newly built T-beam data object holds, the T-section derived from them, the
// data file written and read back, and the place of the drawn section. The tests build their own
// CTXLData objects, so no state passes between them, and only the file test writes to disk, in a
// scratch folder. ReadAll returns the raw bytes in binary mode, so line ends compare exactly; a
// path that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Scratch {
    // path is initialised from folder.dir(), and members are built in the order they are declared,
    // so folder has to stay declared before path.
    explicit Scratch(const std::string& name) : folder("txl-data-" + name), path(folder.dir()) {}
    qbtest::ScratchFolder folder;
    fs::path path;
};

TEST(TxlData, DefaultsDifferFromTheSlabsWhereTheBeamDoes) {
    CTXLData d;
    EXPECT_EQ(d.nSectionType, 1);
    EXPECT_EQ(d.nTensionMethod, 1);
    EXPECT_EQ(d.nPTPerBundle, 5);
    EXPECT_FLOAT_EQ(d.fPTDia, 30.0f);
    EXPECT_EQ(d.nRowCount[0], 2);
    EXPECT_EQ(d.nRowCount[3], 0);
    EXPECT_EQ(d.rows[0].nPTBundles, 2);
    EXPECT_FLOAT_EQ(d.rows[1].fPTDist, 160.0f);
    EXPECT_EQ(d.bCheckShear, 1);
    EXPECT_EQ(d.bCheckConstruction, 0);
    EXPECT_EQ(d.nCover, 50);
    EXPECT_EQ(d.m_strFullName, "后张法预应力T形梁设计");
}

TEST(TxlData, TSectionCountsHalfTheHaunches) {
    CTXLData d;
    d.FormTSection();
    EXPECT_EQ(d.nSectionType, 1);
    EXPECT_DOUBLE_EQ(d.dB, 370);
    EXPECT_DOUBLE_EQ(d.dH, 2500);
    EXPECT_DOUBLE_EQ(d.dTensionFlangeB, 370);
    EXPECT_DOUBLE_EQ(d.dTensionFlangeH, 0);
    EXPECT_DOUBLE_EQ(d.dCompFlangeB, 2150);
    // 275 is the 200 mm flange plus 75 mm from the haunches; with dh set to 0 the second call
    // gives the bare 200.
    EXPECT_DOUBLE_EQ(d.dCompFlangeH, 275);
    d.dh = 0;
    d.FormTSection();
    EXPECT_DOUBLE_EQ(d.dCompFlangeH, 200);
}

TEST(TxlData, FileKeepsWhatNothingShowsAndRefusesTheSlabsFile) {
    Scratch scratch("file");
    CTXLData d;
    d.loadCase = 2;
    d.a = 750.25f;
    d.c = 40;
    d.dh = 120;
    const std::string path = (scratch.path / "t.dat").string();
    ASSERT_EQ(d.SaveData(path), 1);
    const std::string text = ReadAll(path);
    EXPECT_EQ(text.rfind("WharfTXL_V10\n", 0), 0u);
    EXPECT_NE(text.find("\n370,2500,2150,200,120\n2\n750.250000,40\n"), std::string::npos) << text;
    CTXLData back;
    ASSERT_EQ(back.LoadData(path), 1) << back.m_strLoadFault;
    EXPECT_EQ(back.loadCase, 2);
    EXPECT_FLOAT_EQ(back.a, 750.25f);
    EXPECT_EQ(back.c, 40);
    EXPECT_EQ(back.dh, 120);

    std::string slab = text;
    // Both tags are 12 characters long, so the swap leaves every other byte as saved and the
    // refusal can only come from the tag.
    slab.replace(0, 12, "WharfKXB_V10");
    std::ofstream(scratch.path / "kxb.dat", std::ios::binary) << slab;
    CTXLData refused;
    // 400 differs from the 370 in the file, so finding it afterwards shows that a refused load
    // leaves b untouched.
    refused.b = 400;
    EXPECT_EQ(refused.LoadData((scratch.path / "kxb.dat").string()), -1);
    EXPECT_EQ(refused.b, 400);
    EXPECT_NE(refused.m_strLoadFault.find("先张法预应力空心板计算的数据文件"), std::string::npos) << refused.m_strLoadFault;
}

// The rows are drawn at four units to the millimetre about the web's axis:
// the outline drawn in millimetres is inserted at that scale, so the
// drawing spans 4·bf' across and 4·h up, and the tendons lie in the web.
TEST(TxlData, OutlineInTheRowsFrame) {
    CTXLData d;
    auto canvas = CBase_SGT::NewMemDxf();
    d.DrawSection(canvas.get());
    const CFRect frame = canvas->GetFRect();
    // These are bounds, 8600 units across and 10000 up, so whatever is drawn beyond the outline
    // does not fail the test.
    EXPECT_GE(frame.x2 - frame.x1, 4 * 2150);
    EXPECT_GE(frame.y2, 4 * 2500);
    EXPECT_LE(frame.x1, -4 * 2150 / 2);
    EXPECT_GE(frame.x2, 4 * 2150 / 2);
}

}  // namespace txl_data_test
