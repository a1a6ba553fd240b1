// The action store of a section: which profile a kind and its flags pick,
// the summed weight, and the record in its current and older versions.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <calcframe/text_file.h>

#include "gm_test_support.h"
#include "gravitymodel/duanmian_hezai.h"

using gravitymodel::CGRQWDuanMianHeZai;
using gravitymodel::CMTGouJianGravity;
using gravitymodel::CMTLoad;
using gravitymodel::MT_SHUIWEI;
using Store = CGRQWDuanMianHeZai;

namespace {

// Gives every element of the store a name of its own: "<array>[<index>]".
void NameEverything(Store& s) {
    // The tag carries the flat index, so a failed lookup shows which element came back instead of
    // just that it was wrong.
    auto name = [](auto& list, const std::string& tag) {
        for (std::size_t k = 0; k < list.size(); ++k) list[k].Name = tag + "[" + std::to_string(k) + "]";
    };
    name(s.WallW, "wallW");
    name(s.StructW, "structW");
    name(s.PartW, "partW");
    name(s.CellFillW, "cellW");
    name(s.BackfillW, "backfillW");
    name(s.BedW, "bedW");
    name(s.WallDZ, "wallDZ");
    name(s.StructDZ, "structDZ");
    name(s.PartDZ, "partDZ");
    name(s.BedDZ, "bedDZ");
    name(s.BackfillDZ, "backfillDZ");
    name(s.FillTYL, "fill");
    name(s.PassiveTYL, "passive");
    name(s.SeismicFillTYL, "seismicFill");
    // The array position is the kind minus 2, so position 0 is named normal2 and position 4
    // normal6. The names then match the kind numbers that the lookup rows expect.
    for (int k = 0; k < 5; ++k) {
        name(s.NormalTYL[static_cast<std::size_t>(k)], "normal" + std::to_string(k + 2));
        name(s.SeismicTYL[static_cast<std::size_t>(k)], "seismic" + std::to_string(k + 2));
    }
    // There are only two construction tables, for kinds 5 and 6, so they are named by hand instead
    // of in the loop above.
    name(s.BuildTYL[0], "build5");
    name(s.BuildTYL[1], "build6");
    name(s.ResidualWater, "residual");
    name(s.Wave, "wave");
    name(s.Crane, "crane");
    s.Ship.Name = "ship";
    // A few values beyond the names.
    s.PartW[21].W = 12.5;
    s.Wave[7].Flag1 = 1;
    s.ResidualWater[2].Top = 3.5;
    // Two key points give the record a list of variable length, so a reader that miscounts its
    // entries loses its place in everything after it.
    s.FillTYL[3].KeyPts.resize(2);
    s.FillTYL[3].KeyPts[1].Depth = 4;
    s.Crane[1].R2 = 7;
    s.Ship.R[4] = 9;
}

// Comparing two stores through these bytes covers just what the record writes; a field left out of
// Save_Data would go unnoticed.
std::string Saved(const Store& s) {
    auto f = calcframe::TextFile::ToMemory();
    s.Save_Data(f.get());
    return f->Bytes();
}

// Writes the store in the layout of an older version (1-3), from the list
// of what those versions hold.
std::string SaveOld(const Store& s, int version) {
    // The order of the writes below is the format itself. The reader takes the values in sequence,
    // so moving one call shifts all that follow.
    auto f = calcframe::TextFile::ToMemory();
    f->Printf("%d\n", version);
    // Kind 4 is missing here because the old layouts keep it in a separate loop after these four.
    const int kinds[] = {2, 3, 5, 6};
    auto u = [](int i) { return static_cast<std::size_t>(i); };
    for (int w = 0; w < 5; ++w) {
        s.WallW[u(w)].Save_Data(f.get());
        s.StructW[u(w)].Save_Data(f.get());
        // Version 3 stores the parts inside each level's block; versions 1 and 2 put them after
        // all the levels.
        if (version >= 3)
            for (int k = 0; k < 20; ++k) {
                s.PartW[u(20 * w + k)].Save_Data(f.get());
                s.PartDZ[u(5 * w + k)].Save_Data(f.get());
            }
        s.CellFillW[u(2 * w)].Save_Data(f.get());
        s.CellFillW[u(2 * w + 1)].Save_Data(f.get());
        s.BedW[u(w)].Save_Data(f.get());
        // The odd element goes first and the even one, the construction profile, follows the
        // passive profile. For level 2 that is fill[5], passive[2], fill[4].
        s.FillTYL[u(2 * w + 1)].Save_Data(f.get());
        s.PassiveTYL[u(w)].Save_Data(f.get());
        s.FillTYL[u(2 * w)].Save_Data(f.get());
        if (version >= 2)
            s.ResidualWater[u(w)].Save_Data(f.get());
        else
            s.ResidualWater[u(w)].CMTLoad::Save_Data(f.get());
        if (version >= 3) {
            for (int k = 0; k < 3; ++k) s.Wave[u(3 * w + k)].Save_Data(f.get());
        } else {
            // Older layouts hold two waves per level, the second before the first: level 1 writes
            // wave[4], then wave[3], and wave[5] is not stored.
            s.Wave[u(3 * w + 1)].Save_Data(f.get());
            s.Wave[u(3 * w)].Save_Data(f.get());
        }
        s.SeismicFillTYL[u(w)].Save_Data(f.get());
        s.WallDZ[u(w)].Save_Data(f.get());
        s.StructDZ[u(w)].Save_Data(f.get());
        s.BedDZ[u(w)].Save_Data(f.get());
        // Only elements 0 to 49 are written, which is the half for g = 0; the half from 50 on has
        // no place in these versions.
        for (int i = 0; i < 10; ++i) {
            for (int k : kinds) s.NormalTYL[u(k - 2)][u(10 * w + i)].Save_Data(f.get());
            s.BuildTYL[0][u(10 * w + i)].Save_Data(f.get());
            s.BuildTYL[1][u(10 * w + i)].Save_Data(f.get());
            for (int k : kinds) s.SeismicTYL[u(k - 2)][u(10 * w + i)].Save_Data(f.get());
        }
        for (int i = 0; i < 10; ++i) {
            s.NormalTYL[2][u(10 * w + i)].Save_Data(f.get());
            s.SeismicTYL[2][u(10 * w + i)].Save_Data(f.get());
        }
        if (version >= 3)
            for (int k = 0; k < 3; ++k) {
                s.BackfillW[u(3 * w + k)].Save_Data(f.get());
                s.BackfillDZ[u(3 * w + k)].Save_Data(f.get());
            }
    }
    // Here the item is the outer loop and the level the inner one, so backfill is written as 0, 3,
    // 6, 9, 12, then 1, 4 and so on, while the store itself stays ordered by level.
    if (version < 3) {
        for (int k = 0; k < 3; ++k)
            for (int w = 0; w < 5; ++w) {
                s.BackfillW[u(3 * w + k)].Save_Data(f.get());
                s.BackfillDZ[u(3 * w + k)].Save_Data(f.get());
            }
        for (int k = 0; k < 20; ++k)
            for (int w = 0; w < 5; ++w) {
                s.PartW[u(20 * w + k)].Save_Data(f.get());
                s.PartDZ[u(5 * w + k)].Save_Data(f.get());
            }
    }
    s.Crane[0].Save_Data(f.get());
    s.Ship.Save_Data(f.get());
    // The marker lets a test prove that the reader stopped exactly at the end of the record,
    // neither short nor beyond.
    f->Puts("END\n");
    return f->Bytes();
}

// What an older version cannot hold goes back to its defaults.
Store Expected(const Store& full, int version) {
    Store e = full;
    const Store fresh;
    for (int k = 0; k < 5; ++k)
        for (int w = 0; w < 5; ++w)
            for (int i = 0; i < 10; ++i) {
                // With g = 1 the index is 50 + 10w + i, so level 1, item 4 is element 64.
                const auto item = static_cast<std::size_t>(50 + 10 * w + i);
                // One default element stands in for the whole table, which relies on a new store
                // having identical elements throughout.
                e.NormalTYL[static_cast<std::size_t>(k)][item] = fresh.NormalTYL[0][0];
                e.SeismicTYL[static_cast<std::size_t>(k)][item] = fresh.SeismicTYL[0][0];
            }
    e.Crane[1] = fresh.Crane[1];
    for (int w = 0; w < 5; ++w) {
        if (version < 3) e.Wave[static_cast<std::size_t>(3 * w + 2)] = fresh.Wave[0];
        if (version < 2) {
            // The name belongs to the base part that version 1 does write, so it must survive the
            // reset, whereas the Top of 3.5 set on level 2 must not.
            const std::string name = e.ResidualWater[static_cast<std::size_t>(w)].Name;
            e.ResidualWater[static_cast<std::size_t>(w)] = fresh.ResidualWater[0];
            e.ResidualWater[static_cast<std::size_t>(w)].Name = name;
        }
    }
    return e;
}

}  // namespace

TEST(GmSectionActions, ProfileChosenByKindAndFlags) {
    Store s;
    NameEverything(s);
    // The rows pin down which flags matter. Full tables use 50g + 10w + i, so w 4, g 1, i 9 gives
    // 99. Construction tables ignore g and use 10w + i, so w 3, i 2 gives 32. For kinds 5 and 6
    // construction wins over the seismic flag, for kind 4 it has no effect, and the passive
    // profile depends on the level alone.
    struct Row {
        Store::LOAD_TYL_TYPE kind;
        int w, g, construction, seismic, i;
        const char* name;
    } rows[] = {
        {Store::TYL_TianTu, 2, 0, 0, 0, 0, "fill[5]"},
        {Store::TYL_TianTu, 2, 0, 1, 0, 0, "fill[4]"},
        {Store::TYL_TianTu, 2, 0, 1, 1, 0, "seismicFill[2]"},
        {Store::TYL_BeiDong, 3, 1, 1, 1, 9, "passive[3]"},
        {Store::TYL_DuiHuo, 1, 1, 0, 0, 4, "normal2[64]"},
        {Store::TYL_GouJian, 1, 0, 1, 0, 4, "normal3[14]"},
        {Store::TYL_MenJi, 4, 1, 1, 1, 9, "seismic4[99]"},
        {Store::TYL_FenBu, 0, 1, 0, 1, 3, "seismic5[53]"},
        {Store::TYL_FenBu, 0, 1, 1, 1, 3, "build5[3]"},
        {Store::TYL_JiZhong, 3, 1, 1, 0, 2, "build6[32]"},
        {Store::TYL_JiZhong, 3, 1, 0, 0, 2, "normal6[82]"},
    };
    for (const Row& r : rows) {
        const auto* p = s.GetTYLPtr(r.kind, static_cast<MT_SHUIWEI>(r.w), r.g, r.construction, r.seismic, r.i);
        ASSERT_NE(p, nullptr) << r.name;
        EXPECT_EQ(p->Name, r.name);
    }
    // Unknown kinds and indices out of range give null.
    EXPECT_EQ(s.GetTYLPtr(static_cast<Store::LOAD_TYL_TYPE>(7), gravitymodel::SW_SheJiGao, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(s.GetTYLPtr(Store::TYL_TianTu, static_cast<MT_SHUIWEI>(5), 0, 0, 0, 0), nullptr);
    EXPECT_EQ(s.GetTYLPtr(Store::TYL_DuiHuo, gravitymodel::SW_SheJiGao, 2, 0, 0, 0), nullptr);
    // Item 10 could still fall inside the array, as the next level's item 0, so the item must be
    // checked by itself and not just the final index.
    EXPECT_EQ(s.GetTYLPtr(Store::TYL_FenBu, gravitymodel::SW_SheJiGao, 0, 1, 0, 10), nullptr);
    EXPECT_EQ(s.GetTYLPtr(Store::TYL_DuiHuo, gravitymodel::SW_SheJiGao, 0, 0, 0, -1), nullptr);
}

TEST(GmSectionActions, SummedWeightOfALevel) {
    Store s;
    const int w = 1;
    // The 1000 entries at x = 0 are decoys: including one would lift the total far above 118 and
    // pull the centroid towards zero.
    auto set = [](CMTGouJianGravity& g, double W, double x) {
        g.W = W;
        g.V = W / 10;
        g.x = x;
    };
    set(s.WallW[1], 10, 1);
    set(s.StructW[1], 20, 2);
    set(s.PartW[20], 30, 3);
    set(s.PartW[21], 1000, 0);       // other parts are not summed
    set(s.CellFillW[3], 40, 4);
    set(s.CellFillW[2], 1000, 0);    // construction fill is not summed
    set(s.BackfillW[3], 5, 5);
    set(s.BackfillW[4], 6, 6);
    set(s.BackfillW[5], 7, 7);
    CMTGouJianGravity out;
    s.GetGravityAll(out, static_cast<MT_SHUIWEI>(w));
    EXPECT_DOUBLE_EQ(out.W, 118);
    // Weight-weighted centroid: (10 + 40 + 90 + 160 + 25 + 36 + 49)/118.
    EXPECT_NEAR(out.x, 410.0 / 118, 1e-9);
    // A value no sum could give shows that an invalid level leaves the output alone instead of
    // clearing it.
    out.W = -3;
    s.GetGravityAll(out, static_cast<MT_SHUIWEI>(-1));
    EXPECT_EQ(out.W, -3.0);
}

TEST(GmSectionActions, RecordRoundTrip) {
    Store s;
    NameEverything(s);
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(s.Save_Data(f.get()), 1);
    f->Puts("END\n");
    Store back;
    auto r = calcframe::TextFile::FromBytes(f->Bytes());
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(gm_test::NextLine(r.get()), "END\n");
    EXPECT_EQ(Saved(back), Saved(s));
    // Checked directly because the byte comparison would still pass if a field were skipped by
    // both the writer and the reader.
    EXPECT_EQ(back.PartW[21].W, 12.5);
    EXPECT_EQ(back.Crane[1].R2, 7);

    Store untouched;
    // Version 0 is refused after its own line is read, so the next line must still be waiting in
    // the file.
    auto zero = calcframe::TextFile::FromBytes("0\nwallW\n");
    EXPECT_EQ(untouched.Load_Data(zero.get()), 0);
    EXPECT_EQ(gm_test::NextLine(zero.get()), "wallW\n");
    EXPECT_EQ(untouched.Load_Data(nullptr), 0);
    EXPECT_EQ(untouched.Save_Data(nullptr), 0);
}

TEST(GmSectionActions, OlderVersionsRead) {
    Store s;
    NameEverything(s);
    for (int version = 1; version <= 3; ++version) {
        SCOPED_TRACE(version);
        Store back;
        auto r = calcframe::TextFile::FromBytes(SaveOld(s, version));
        ASSERT_EQ(back.Load_Data(r.get()), 1);
        EXPECT_EQ(gm_test::NextLine(r.get()), "END\n");
        // Both sides are saved in the current layout, so elements the old version lacks are
        // compared too and must hold their defaults.
        EXPECT_EQ(Saved(back), Saved(Expected(s, version)));
        EXPECT_EQ(back.Crane[1].Name, Store().Crane[1].Name);
        // This element exists in each old layout, but versions 1 and 2 write it ahead of wave[3],
        // so reading the pair in plain order would put the wrong name here.
        EXPECT_EQ(back.Wave[4].Name, "wave[4]");
    }
}
