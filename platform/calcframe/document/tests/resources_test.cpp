// Resources embedded at build time and their look-up scope.
#include <gtest/gtest.h>

#include <winport/text_file.h>

#include "calcframe/resources.h"
#include "calcframe/yq_metafile.h"
#include "document_test_support.h"

namespace {

// Looks up embedded resources by type and name, ignoring case, and compares them with the fixture
// file or with what is saved to disk. A ResourceScope limits which module's resources are found
// until its block ends, so scopes nest and the inner one's end brings the outer one back.
TEST(CfDocResources, FoundWithoutCaseWithinTheirScope) {
    const auto wmf = calcframe::FindResourceData("wmf", "idr_wmf_qdls_far");
    ASSERT_TRUE(wmf.has_value());
    CYqMetaFile picture;
    ASSERT_EQ(picture.LoadBytes(*wmf), 1);  // the formula picture made at build time
    EXPECT_GT(picture.m_dWidth, picture.m_dHeight);
    EXPECT_TRUE(calcframe::FindResourceData("WMF", "IDR_WMF_QDLS_VS").has_value());

    std::string png;
    ASSERT_TRUE(winport::ReadFileBytes(document_test::Fixture("101.png"), png));
    // The optional is compared whole, so a resource that is not found fails the check instead of
    // being dereferenced.
    EXPECT_EQ(calcframe::FindResourceData("Bitmap", "101"), png);
    {
        calcframe::ResourceScope own("CalcFrameTests");
        EXPECT_TRUE(calcframe::FindResourceData("BITMAP", "101").has_value());
        {
            calcframe::ResourceScope other("SectionDesign");
            EXPECT_FALSE(calcframe::FindResourceData("BITMAP", "101").has_value());
        }
        EXPECT_TRUE(calcframe::FindResourceData("BITMAP", "101").has_value());  // restored
    }
    // The name exists, but as a bitmap: the type is part of the key.
    EXPECT_FALSE(calcframe::FindResourceData("WMF", "101").has_value());
}

TEST(CfDocResources, SaveResourceDataToFile) {
    document_test::TempFolder folder;
    EXPECT_EQ(SaveResouceDataToFile("IDR_WMF_QDLS_FAR", "WMF", folder.path() + "Tmp.wmf"), 1);
    std::string written;
    ASSERT_TRUE(winport::ReadFileBytes(folder.path() + "Tmp.wmf", written));
    EXPECT_EQ(written, calcframe::FindResourceData("WMF", "IDR_WMF_QDLS_FAR"));
    EXPECT_EQ(SaveResouceDataToFile("IDR_WMF_NONE", "WMF", folder.path() + "None.wmf"), 0);
    // A failed look-up must not leave an empty file behind.
    EXPECT_FALSE(winport::FileExists(folder.path() + "None.wmf"));
    // Missing folders are not created; the save reports 0.
    EXPECT_EQ(SaveResouceDataToFile("IDR_WMF_QDLS_FAR", "WMF", folder.path() + "no/folder/x.wmf"), 0);
}

}  // namespace
