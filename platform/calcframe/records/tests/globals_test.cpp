/*
 * Checks settings that live in globals for the whole process: defaults, folder paths, a flag and
 * the paths held by a font object. Because globals outlast a test, changes have to be undone,
 * mostly through calcframe::Scoped, which restores the old value when it is destroyed. The path
 * setters leave one trailing slash, so a file name can be appended directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <winport/text_file.h>

#include "calcframe/globals.h"
#include "calcframe/shx.h"
#include "test_support.h"

// These values hold only as long as no earlier test in the same process leaves one of them
// changed.
TEST(CfRecGlobals, Defaults) {
    EXPECT_EQ(G_guifan, 2011);
    EXPECT_EQ(G_HightText, 1.0f);
    EXPECT_EQ(G_RatioText, 1.0f);
}

TEST(CfRecGlobals, ScopedRestoresAfterAThrow) {
    G_strWorkPath = "/before/";
    try {
        calcframe::Scoped<std::string> work(G_strWorkPath, "/run/");
        EXPECT_EQ(G_strWorkPath, "/run/");
        // The throw skips the rest of the block, so only the destructor of work can bring the old
        // path back.
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(G_strWorkPath, "/before/");
    G_strWorkPath.clear();
}

TEST(CfRecGlobals, PathsKeepOneTrailingSlash) {
    calcframe::Scoped<std::string> exe(G_strExePath, "");
    calcframe::Scoped<std::string> work(G_strWorkPath, "");
    // Extra slashes shrink to one and the root stays as it is. An empty path stays empty, since a
    // slash added to it would name the root.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b", "/a/b/"}, {"/a/b/", "/a/b/"}, {"/a/b///", "/a/b/"}, {"/", "/"}, {"", ""}};
    for (const auto& [in, out] : cases) {
        calcframe::SetExePath(in);
        EXPECT_EQ(G_strExePath, out) << in;
        calcframe::SetWorkPath(in);
        EXPECT_EQ(G_strWorkPath, out) << in;
    }
}

TEST(CfRecGlobals, ExePathFromModuleIsTheLibrarysFolder) {
    calcframe::Scoped<std::string> exe(G_strExePath, "");
    // The address must belong to a function inside the library; one from the test program would
    // lead to the program's own folder.
    calcframe::SetExePathFromModule(reinterpret_cast<const void*>(&calcframe::SetWorkPath));
    ASSERT_FALSE(G_strExePath.empty());
    EXPECT_EQ(G_strExePath.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(G_strExePath + "libCalcFrame.so"));
}

TEST(CfRecGlobals, OcxFlagIsRecorded) {
    SetForOcxUse(1);
    EXPECT_EQ(calcframe::ForOcxUse(), 1);
    SetForOcxUse(0);
}

TEST(CfRecGlobals, ShapeFontHolderRecordsPaths) {
    cfrec_test::TempFolder dir;
    winport::WriteFileAtomic(dir / "TXT.SHX", "x");
    CShx font;
    EXPECT_EQ(font.SetTxtFont(dir.path(), "TXT.SHX"), 0);  // not a shape font
    EXPECT_EQ(font.m_strTxtFile, dir / "TXT.SHX");
    // The path is recorded even though the load fails, here for a file that was never created.
    EXPECT_EQ(font.SetHzFont(dir.path(), "HZTXT.SHX"), 0);
    EXPECT_EQ(font.m_strHzFile, dir / "HZTXT.SHX");
    EXPECT_EQ(font.HzOffset(0xB0, 0xA1), -1);  // big font not loaded
}
