// Review drawings of the parts (written to the review folder for dxfrender)
// and the section readers over truncated and garbage input.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "gravitymodel/cell_fill.h"
#include "gravitymodel/gaiban.h"
#include "gravitymodel/wall_opens.h"
#include "gravitymodel/xiongqiang.h"

namespace {

using namespace gravitymodel;

TEST(GmCaissonReview, PartsDrawing) {
    auto c = CBase_SGT::NewMemDxf();
    // Text height is set before anything is drawn, to suit parts that are only a few drawing units
    // in size.
    c->m_fTextH = 0.3f;
    CGRQWXiongQiang wall;
    wall.m_bHole = 1;
    wall.m_Hole.m_x = 2.5;
    wall.m_Hole.m_y = 2.8;
    wall.m_tInsert = 0.5;
    ASSERT_EQ(wall.Draw_CMT(c.get(), 0, 20, 1, 0.5), 1);
    CGRQWGaiBan slab;
    slab.Draw_CMT(c.get(), 0, 10, 0.5);
    CMTRectCell cell;
    cell.B = 3.75, cell.L = 3.7, cell.H = 17, cell.a = 0.6, cell.h = 0.4, cell.c = 0.2, cell.bNT_L = 1;
    CGRQWChenXiangTianLiao fill;
    fill.LayerCount = 2;
    fill.ServiceHeight = {6, 10};
    fill.Material[0].Name = "块石";
    fill.Material[1].Name = "回填砂";
    // The fill draws no cell outline of its own, so this rectangle supplies it. Corner (10, 0) and
    // scale 0.5 must match the call below, which puts the surfaces at 5 and 8 inside a height of
    // 8.5.
    c->Draw_Rect_LB(3.75f * 0.5f, 17 * 0.5f, 10, 0);
    fill.Draw(c.get(), 1, cell, 10, 0, 0.5f);
    // A segment with a column of openings in front view, and one opening
    // with its detail dimensions.
    CGRQWCXOpens list;
    list.HasOpens = 1;
    list.Count = 2;
    // Gaps lie between neighbouring openings, so two openings need one gap but two size indices.
    list.Gaps = {0.6};
    list.SizeIndices = {0, 0};
    const CGRQWCXOpen size;
    c->Draw_Rect_LB(3.75f, 5, 16, 15);
    // The rectangle starts at y = 15 and is 5 high, so 20 is its top edge, from which the column
    // of openings is placed. Both openings point to the same size, which must outlive the call.
    list.Draw(3.75, {&size, &size}, c.get(), 16, 20, 1);
    size.Draw(c.get(), 22, 18, 2, 1);
    // Only a rough guard against an empty drawing. The picture itself is meant to be looked at.
    EXPECT_GT(c->GetEntityCount(), 20);
    std::filesystem::create_directories(GRAVITYMODEL_REVIEW_DIR);
    EXPECT_EQ(c->Write_MemDxf_To_File(std::string(GRAVITYMODEL_REVIEW_DIR) + "/gravitymodel_caissonparts.dxf"), 1);
}

// Every prefix of a record and random byte noise: readers return a status
// and never crash or allocate without bound.
template <class T, class Load>
void Garble(const std::string& record, Load load) {
    // Runs from the empty input to the complete record, so the cut falls once after each byte, in
    // the middle of numbers and names as well as at line ends. A fresh object each time keeps one
    // failed load from affecting the next.
    for (std::size_t n = 0; n <= record.size(); ++n) {
        T t;
        auto f = calcframe::TextFile::FromBytes(record.substr(0, n));
        const int rc = load(t, f.get());
        EXPECT_TRUE(rc == 0 || rc == 1);
    }
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 rng(11);
    for (int trial = 0; trial < 40; ++trial) {
        std::string noisy = record;
        // Up to six bytes change, as a place may be hit twice. The record must not be empty,
        // because its size is the divisor that picks the place.
        for (int k = 0; k < 6; ++k)
            noisy[rng() % noisy.size()] = static_cast<char>("0123456789,-.\n\x80\xff 9e99"[rng() % 19]);
        T t;
        auto f = calcframe::TextFile::FromBytes(noisy);
        const int rc = load(t, f.get());
        // Noise may still leave a readable record, so either status is accepted. The test is about
        // returning at all.
        EXPECT_TRUE(rc == 0 || rc == 1);
    }
}

// Needs a type whose Save_Data can be called on a const object. The toe names its methods
// differently and is therefore saved by hand at the end.
template <class T>
std::string Saved(const T& t) {
    auto f = calcframe::TextFile::ToMemory();
    t.Save_Data(f.get());
    return f->Bytes();
}

TEST(GmCaissonReview, ReadersOverTruncatedAndGarbageInput) {
    CGRQWXiongQiang wall;
    wall.m_bGroove = 1;
    // The type has to be given explicitly, since it appears in no parameter of Garble and cannot
    // be deduced.
    Garble<CGRQWXiongQiang>(Saved(wall), [](CGRQWXiongQiang& t, calcframe::TextFile* f) { return t.Load_Data(f); });
    Garble<CGRQWGaiBan>(Saved(CGRQWGaiBan()), [](CGRQWGaiBan& t, calcframe::TextFile* f) { return t.Load_Data(f); });
    Garble<CGRQWNiuTui>(Saved(CGRQWNiuTui()), [](CGRQWNiuTui& t, calcframe::TextFile* f) { return t.Load_Data(f); });
    CGRQWChenXiangTianLiao fill;
    // Two layers make the record longer, so cuts can also fall between the first layer and the
    // second.
    fill.LayerCount = 2;
    Garble<CGRQWChenXiangTianLiao>(Saved(fill),
                                   [](CGRQWChenXiangTianLiao& t, calcframe::TextFile* f) { return t.Load_Data(f); });
    CGRQWWallOpens set;
    set.HasOpens = 1;
    // The segments differ, so each has its own list to read. The second one holds four openings
    // with three gaps and four indices, which gives the noise several counts and lists of
    // different lengths to damage.
    set.AllAlike = 0;
    set.SegmentCount = 3;
    set.Lists[1].Count = 4;
    set.Lists[1].Gaps = {0.1, 0.2, 0.3};
    set.Lists[1].SizeIndices = {0, 1, 2, 3};
    Garble<CGRQWWallOpens>(Saved(set), [](CGRQWWallOpens& t, calcframe::TextFile* f) { return t.Load_Data(f); });
    Garble<CGRQWCXOpen>(Saved(CGRQWCXOpen()), [](CGRQWCXOpen& t, calcframe::TextFile* f) { return t.Load_Data(f); });
    auto toe = calcframe::TextFile::ToMemory();
    CGRQWToe().SaveData(toe.get());
    Garble<CGRQWToe>(toe->Bytes(), [](CGRQWToe& t, calcframe::TextFile* f) { return t.LoadData(f); });
}

}  // namespace
