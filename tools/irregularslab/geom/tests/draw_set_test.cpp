// The drawing settings record: figure selection, copies and its block.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <yxbgeom/yxb_draw_set.h>

namespace draw_set_test {

using calcframe::TextFile;

// The saved bytes also serve the tests as a way to compare whole records.
std::string SaveSet(const CYxbDrawSet& s) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(s.SaveData(f.get()), 1);
    return f->Bytes();
}

int LoadSet(CYxbDrawSet& s, std::string bytes) {
    auto f = TextFile::FromBytes(std::move(bytes));
    return s.LoadData(f.get());
}

TEST(YxbDrawSet, SelectTakesTheFigureEntries) {
    CYxbDrawSet s;
    s.m_aTitleFactor[3] = 1.5f;
    s.m_aLabelBase[3] = 2.0f;
    s.m_aLabelFactor[3] = 0.5f;
    s.m_aDim[3] = 0;
    s.m_aInterval[3] = 2.5f;
    s.m_aFill[3] = 0;
    // Each result array holds its own number at figure 3.
    for (int k = 0; k < 8; ++k) s.m_aResult[static_cast<std::size_t>(k)][3] = 10 + k;
    s.Select(3);
    EXPECT_FLOAT_EQ(s.m_fTitleFactor, 1.5f);
    // Base times factor: 2.0 × 0.5 = 1.0. The title factor above has its base still at 1.
    EXPECT_FLOAT_EQ(s.m_fLabelFactor, 1.0f);
    EXPECT_EQ(s.m_nDim, 0);
    EXPECT_FLOAT_EQ(s.m_fInterval, 2.5f);
    EXPECT_EQ(s.m_nFill, 0);
    EXPECT_EQ(s.m_nMesh, 1);
    // Positions 4 and 5 are crossed: result 4 comes from array 5 (15) and result 5 from array 4
    // (14). Straightening the order would break this mapping.
    const std::array<int, 8> expected = {10, 11, 12, 13, 15, 14, 16, 17};
    EXPECT_EQ(s.m_nResult, expected);
    // Figures outside 0..8 change nothing.
    const std::string before = SaveSet(s);
    s.Select(9);
    s.Select(-1);
    EXPECT_FLOAT_EQ(s.m_fTitleFactor, 1.5f);
    EXPECT_EQ(s.m_nResult, expected);
    EXPECT_EQ(SaveSet(s), before);
}

// Copy transfers the settings but leaves the target's outline colour, highlight flag and edge
// colour pointer alone, unlike C++ copy construction.
TEST(YxbDrawSet, CopyKeepsColoursAndHighlight) {
    CYxbDrawSet a;
    a.m_aTitleFactor[2] = 1.7f;
    a.m_aLabelFactor[2] = 0.8f;
    a.m_fSymbol = 35;
    a.m_strOutlineColor = "5";
    a.m_nHighlight = 1;
    a.m_aMesh.resize(4);
    CYxbDrawSet b;
    // Points away from the outline colour, so that a reset of the pointer by Copy would be
    // noticed.
    b.m_pEdgeColor = &b.m_strLoadColor;
    b.Copy(a);
    EXPECT_FLOAT_EQ(b.m_aTitleFactor[2], 1.7f);
    EXPECT_FLOAT_EQ(b.m_aLabelFactor[2], 0.8f);
    EXPECT_FLOAT_EQ(b.m_aTitleBase[2], 1.0f);
    EXPECT_FLOAT_EQ(b.m_aLabelBase[2], 1.0f);
    EXPECT_FLOAT_EQ(b.m_fSymbol, 35);
    EXPECT_EQ(b.m_aMesh.size(), 4u);
    EXPECT_EQ(b.m_strOutlineColor, "3");
    EXPECT_EQ(b.m_nHighlight, 0);
    EXPECT_EQ(b.m_pEdgeColor, &b.m_strLoadColor);

    // A C++ copy takes everything and points at its own outline colour.
    a.m_pEdgeColor = &a.m_strLoadColor;
    const CYxbDrawSet c(a);
    EXPECT_EQ(c.m_strOutlineColor, "5");
    // The pointer refers to a string inside its own object. Carried over as it is, it would lead
    // into the source and dangle once that is gone.
    EXPECT_EQ(c.m_pEdgeColor, &c.m_strOutlineColor);
}

TEST(YxbDrawSet, BlockRoundTrip) {
    CYxbDrawSet s;
    s.m_nCornerNo = 1;
    s.m_fOriginX = 1.5f;
    s.m_aInterval[8] = 0.25f;
    s.m_aResult[5][0] = 0;
    s.m_nTrailing = {1, 2, 3};
    const std::string bytes = SaveSet(s);
    CYxbDrawSet back;
    ASSERT_EQ(LoadSet(back, bytes), 1);
    // Saving the loaded record again must give identical bytes, which covers each stored field
    // without listing it.
    EXPECT_EQ(SaveSet(back), bytes);
    EXPECT_EQ(back.m_aInterval.size(), 9u);
    EXPECT_FLOAT_EQ(back.m_aInterval[8], 0.25f);
    EXPECT_EQ(back.m_aResult[5][0], 0);
    // The pointer is not restored from the choice of the saved object; after a load it refers to
    // this object's own outline colour.
    EXPECT_EQ(back.m_pEdgeColor, &back.m_strOutlineColor);

    // An array of count 0 reads as an empty array; Select skips it.
    CYxbDrawSet empty;
    empty.m_aTitleFactor.clear();
    ASSERT_EQ(LoadSet(back, SaveSet(empty)), 1);
    EXPECT_TRUE(back.m_aTitleFactor.empty());
    back.Select(4);
    // A block cut short leaves the record as it was.
    CYxbDrawSet keep = s;
    // Half a block supplies some valid values before it ends; none of them may reach the record.
    EXPECT_EQ(LoadSet(keep, bytes.substr(0, bytes.size() / 2)), 0);
    EXPECT_EQ(SaveSet(keep), bytes);
    EXPECT_EQ(keep.LoadData(nullptr), 0);
    EXPECT_EQ(keep.SaveData(nullptr), 0);
}

}  // namespace draw_set_test
