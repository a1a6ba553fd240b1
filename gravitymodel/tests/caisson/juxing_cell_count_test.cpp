// The rectangular caisson's record refuses cell counts outside 1..8 by the
// count itself: records whose every later line fits the count they state
// (so that nothing else would stop them) are refused all the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <calcframe/text_file.h>
#include <quaytables/record_arrays.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "juxing_test_support.h"

namespace juxing_cell_count_test {

using gravitymodel::CGRQWChenXiang_JuXing;

namespace {

using juxing_test::Saved;

// The caisson's version-3 record as written for nZQ and nHQ cells: every
// per-cell and per-wall list holds as many entries as those counts ask
// (entries past the caisson's own repeat its last one).
std::string SavedWithCells(const CGRQWChenXiang_JuXing& c, int nZQ, int nHQ) {
    auto f = calcframe::TextFile::ToMemory();
    const auto at = [](int k) { return static_cast<std::size_t>(std::min(k, CGRQWChenXiang_JuXing::kMaxCells - 1)); };
    f->Printf("%d\n", 3);
    c.CGRQWChenXiangBase::Save_Data(f.get());
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f\n", c.m_B, c.m_L, c.m_H, c.m_tDB, c.m_tQB, c.m_tHB, c.m_tCB, c.m_tZGB,
              c.m_tHGB);
    c.m_ToeQ.SaveData(f.get());
    c.m_ToeH.SaveData(f.get());
    f->Printf("%f,%f,%f\n", c.m_JQJ_SX, c.m_JQJ_DBB, c.m_JQJ_DBH);
    f->Printf("%d,%f,%d,%d,%d,%d,%d,%d,%d,%d\n", nZQ, c.m_ZQB, nHQ, c.m_bZGBVary, c.m_bNT_ZGQ, c.m_bNT_HGQ,
              c.m_bNT_QB, c.m_bNT_HB, c.m_bOpens, c.m_bTLSame);
    std::vector<double> widths, thicknesses;
    for (int k = 0; k < nHQ; ++k) widths.push_back(c.m_HQB[at(k)]);
    for (int k = 0; k < nZQ; ++k) thicknesses.push_back(c.m_ZGB_T[at(k)]);
    SaveDoubleAry(f.get(), nHQ, widths.data());
    SaveDoubleAry(f.get(), nZQ, thicknesses.data());
    f->Printf("%d,%d,%f,%f,%f,%f\n", c.m_bDLQLeft, c.m_bDLQRight, c.m_DLQ[0], c.m_DLQ[1], c.m_DLQ[2], c.m_DLQ[3]);
    f->Printf("%d\n", c.m_bDLQSym);
    c.m_NTInner.Save_Data(f.get());
    c.m_NT_QB.Save_Data(f.get());
    c.m_NT_HB.Save_Data(f.get());
    f->Printf("%d\n", static_cast<int>(c.m_OpenSizes.size()));
    for (const auto& size : c.m_OpenSizes) size.Save_Data(f.get());
    c.m_OpensQB.Save_Data(f.get());
    for (int k = 0; k < nZQ - 1; ++k) c.m_OpensHGQ[at(k)].Save_Data(f.get());
    for (int k = 0; k < nHQ - 1; ++k) c.m_OpensZGQ[at(k)].Save_Data(f.get());
    for (int i = 0; i < nHQ; ++i) c.m_TianLiao[at(i)].Save_Data(f.get());
    return f->Bytes();
}

int LoadFrom(CGRQWChenXiang_JuXing& c, const std::string& bytes) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return c.Load_Data(f.get());
}

TEST(GmCaissonCellCountRecords, CountsOutsideOneToEightAreRefusedThemselves) {
    CGRQWChenXiang_JuXing edited;
    edited.m_nZQ = 4;
    edited.m_nHQ = 2;
    edited.m_ZGB_T[0] = 0.3;
    edited.CalZQB();
    edited.CalHQB();
    // The writer is the record's own: with the caisson's counts it loads.
    CGRQWChenXiang_JuXing control;
    ASSERT_EQ(LoadFrom(control, SavedWithCells(edited, 4, 2)), 1);
    EXPECT_EQ(Saved(control), Saved(edited));

    const struct {
        int nZQ, nHQ;
    } bad[] = {{0, 2}, {4, 0}, {0, 0}, {9, 2}, {4, 9}};
    for (const auto& counts : bad) {
        SCOPED_TRACE(testing::Message() << counts.nZQ << " x " << counts.nHQ);
        CGRQWChenXiang_JuXing c;
        const std::string before = Saved(c);
        EXPECT_EQ(LoadFrom(c, SavedWithCells(edited, counts.nZQ, counts.nHQ)), 0);
        EXPECT_EQ(Saved(c), before);
    }
}

}  // namespace

}  // namespace juxing_cell_count_test
