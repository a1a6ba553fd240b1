/*
 * Stores a section's weights, seismic forces, earth pressures, water and wave loads, cranes and
 * ship, and moves them to and from a text record. The constructor gives the arrays fixed sizes,
 * and the other methods compute positions in them from the water level and a part, block or item
 * number. GetTYLPtr looks up one earth pressure, and GetGravityAll adds up the weights of one
 * level. The record carries a version number but no tags or counts, so saving and loading must
 * visit the entries in exactly the same order. Loading also accepts the layouts of earlier
 * versions.
 */
#include "gravitymodel/duanmian_hezai.h"

#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {
// The version written. Load_Data branches on it, so a change in the record's order needs a new
// number here and a branch there that keeps the old order.
constexpr int kVersion = 4;
constexpr int kItems = 10;
constexpr int kBlocks = 2;
constexpr int kPartWeights = 20;
constexpr int kBackfillParts = 3;
// Order of the surcharge kinds in the record.
constexpr int kRecordKinds[] = {2, 3, 5, 6};

// Casts without a range check; a negative index would become a huge one, so the lookups test the
// water level first.
std::size_t At(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// The other methods index these arrays without resizing them. The water level is the outer step:
// BackfillW takes 3 * w + k, so level 4 with part 2 reaches 14, the last of its 15 entries.
CGRQWDuanMianHeZai::CGRQWDuanMianHeZai()
    : WallW(5), StructW(5), PartW(100), CellFillW(10), SpareW(20), BackfillW(15), BedW(5), WallDZ(5),
      StructDZ(5), PartDZ(100), CellFillDZ(5), BedDZ(5), BackfillDZ(15), FillTYL(10), PassiveTYL(5),
      SeismicFillTYL(5), NormalTYL(kSurchargeKinds, std::vector<CMTTuYaLi>(100)),
      SeismicTYL(kSurchargeKinds, std::vector<CMTTuYaLi>(100)), BuildTYL(2, std::vector<CMTTuYaLi>(50)),
      ResidualWater(5), Wave(15), Crane(2) {}

// The result points into this object's arrays: it is not the caller's to delete and ends with the
// object. An invalid level, kind, block or item gives null. Block and item are ignored for
// TYL_TianTu and TYL_BeiDong.
const CMTTuYaLi* CGRQWDuanMianHeZai::GetTYLPtr(LOAD_TYL_TYPE kind, MT_SHUIWEI w, int g, int construction,
                                               int seismic, int i) const {
    if (!ValidLevel(w)) return nullptr;
    switch (kind) {
    case TYL_TianTu:
        // Seismic is tested first, so it wins over construction. Otherwise each level has two
        // entries, construction at the even index: for w = 3 that is 6, and 7 for normal use.
        if (seismic) return &SeismicFillTYL[At(w)];
        return &FillTYL[At(construction ? 2 * w : 2 * w + 1)];
    case TYL_BeiDong:
        return &PassiveTYL[At(w)];
    default:
        break;
    }
    // The range test depends on the enum's order, with TYL_DuiHuo first and TYL_JiZhong last among
    // the surcharge kinds.
    if (kind < TYL_DuiHuo || kind > TYL_JiZhong || g < 0 || g >= kBlocks || i < 0 || i >= kItems) return nullptr;
    // For the kinds from TYL_FenBu on, construction wins over seismic, the reverse of TYL_TianTu.
    // These entries exist for block 0 alone, so g is checked but not used. The other kinds ignore
    // the construction flag.
    if (kind >= TYL_FenBu && construction) return &BuildTYL[BuildKind(kind)][Item(0, w, i)];
    return seismic ? &SeismicTYL[Kind(kind)][Item(g, w, i)] : &NormalTYL[Kind(kind)][Item(g, w, i)];
}

// The first step assigns and the rest add, so earlier contents of out do not enter the sum. An
// invalid level leaves out as it was.
void CGRQWDuanMianHeZai::GetGravityAll(CMTGouJianGravity& out, MT_SHUIWEI w) const {
    if (!ValidLevel(w)) return;
    out = WallW[At(w)];
    out += StructW[At(w)];
    out += PartW[At(20 * w)];
    // Takes the second of the level's two cell-fill entries; the first is not part of this sum.
    out += CellFillW[At(2 * w + 1)];
    for (int k = 0; k < kBackfillParts; ++k) out += BackfillW[At(3 * w + k)];
}

int CGRQWDuanMianHeZai::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kVersion);
    for (int w = 0; w < kWaterLevels; ++w) {
        WallW[At(w)].Save_Data(f);
        StructW[At(w)].Save_Data(f);
        for (int k = 0; k < kPartWeights; ++k) {
            PartW[At(20 * w + k)].Save_Data(f);
            PartDZ[At(5 * w + k)].Save_Data(f);
        }
        CellFillW[At(2 * w)].Save_Data(f);
        CellFillW[At(2 * w + 1)].Save_Data(f);
        BedW[At(w)].Save_Data(f);
        // The odd entry comes before PassiveTYL and the even one after it. This order belongs to
        // the record and is repeated in Load_Data.
        FillTYL[At(2 * w + 1)].Save_Data(f);
        PassiveTYL[At(w)].Save_Data(f);
        FillTYL[At(2 * w)].Save_Data(f);
        ResidualWater[At(w)].Save_Data(f);
        for (int s = 0; s < 3; ++s) Wave[At(3 * w + s)].Save_Data(f);
        SeismicFillTYL[At(w)].Save_Data(f);
        WallDZ[At(w)].Save_Data(f);
        StructDZ[At(w)].Save_Data(f);
        BedDZ[At(w)].Save_Data(f);
        for (int i = 0; i < kItems; ++i) {
            for (int g = 0; g < kBlocks; ++g) {
                for (int kind : kRecordKinds) NormalTYL[Kind(kind)][Item(g, w, i)].Save_Data(f);
                for (int kind : kRecordKinds) SeismicTYL[Kind(kind)][Item(g, w, i)].Save_Data(f);
            }
            BuildTYL[BuildKind(TYL_FenBu)][Item(0, w, i)].Save_Data(f);
            BuildTYL[BuildKind(TYL_JiZhong)][Item(0, w, i)].Save_Data(f);
        }
        // TYL_MenJi is not in kRecordKinds; its entries follow in a pass of their own once the
        // other kinds of this level are written.
        for (int i = 0; i < kItems; ++i) {
            for (int g = 0; g < kBlocks; ++g) {
                NormalTYL[Kind(TYL_MenJi)][Item(g, w, i)].Save_Data(f);
                SeismicTYL[Kind(TYL_MenJi)][Item(g, w, i)].Save_Data(f);
            }
        }
        for (int k = 0; k < kBackfillParts; ++k) {
            BackfillW[At(3 * w + k)].Save_Data(f);
            BackfillDZ[At(3 * w + k)].Save_Data(f);
        }
    }
    Crane[0].Save_Data(f);
    Crane[1].Save_Data(f);
    Ship.Save_Data(f);
    return 1;
}

int CGRQWDuanMianHeZai::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    const int version = ReadIntLine(f, kRecordLineCap);
    if (version <= 0) return 0;
    for (int w = 0; w < kWaterLevels; ++w) {
        WallW[At(w)].Load_Data(f);
        StructW[At(w)].Load_Data(f);
        // Records before version 3 keep these entries after the last water level, where the block
        // following the main loop picks them up.
        if (version >= 3) {
            for (int k = 0; k < kPartWeights; ++k) {
                PartW[At(20 * w + k)].Load_Data(f);
                PartDZ[At(5 * w + k)].Load_Data(f);
            }
        }
        CellFillW[At(2 * w)].Load_Data(f);
        CellFillW[At(2 * w + 1)].Load_Data(f);
        BedW[At(w)].Load_Data(f);
        FillTYL[At(2 * w + 1)].Load_Data(f);
        PassiveTYL[At(w)].Load_Data(f);
        FillTYL[At(2 * w)].Load_Data(f);
        // A version 1 record holds just the CMTLoad part, so the base reader is called by name;
        // the full reader would expect a different record.
        if (version >= 2)
            ResidualWater[At(w)].Load_Data(f);
        else
            ResidualWater[At(w)].CMTLoad::Load_Data(f);
        if (version >= 3) {
            for (int s = 0; s < 3; ++s) Wave[At(3 * w + s)].Load_Data(f);
        } else {
            // Older records hold two waves per level, entry 1 before entry 0. Entry 2 is not in
            // them and keeps its present value.
            Wave[At(3 * w + 1)].Load_Data(f);
            Wave[At(3 * w)].Load_Data(f);
        }
        SeismicFillTYL[At(w)].Load_Data(f);
        WallDZ[At(w)].Load_Data(f);
        StructDZ[At(w)].Load_Data(f);
        BedDZ[At(w)].Load_Data(f);
        if (version >= 4) {
            for (int i = 0; i < kItems; ++i) {
                for (int g = 0; g < kBlocks; ++g) {
                    for (int kind : kRecordKinds) NormalTYL[Kind(kind)][Item(g, w, i)].Load_Data(f);
                    for (int kind : kRecordKinds) SeismicTYL[Kind(kind)][Item(g, w, i)].Load_Data(f);
                }
                BuildTYL[BuildKind(TYL_FenBu)][Item(0, w, i)].Load_Data(f);
                BuildTYL[BuildKind(TYL_JiZhong)][Item(0, w, i)].Load_Data(f);
            }
            for (int i = 0; i < kItems; ++i) {
                for (int g = 0; g < kBlocks; ++g) {
                    NormalTYL[Kind(TYL_MenJi)][Item(g, w, i)].Load_Data(f);
                    SeismicTYL[Kind(TYL_MenJi)][Item(g, w, i)].Load_Data(f);
                }
            }
        } else {
            // Before version 4 there is a single block, read into block 0, while block 1 keeps
            // what it had. The construction entries also stand between the normal and the seismic
            // ones here.
            for (int i = 0; i < kItems; ++i) {
                for (int kind : kRecordKinds) NormalTYL[Kind(kind)][Item(0, w, i)].Load_Data(f);
                BuildTYL[BuildKind(TYL_FenBu)][Item(0, w, i)].Load_Data(f);
                BuildTYL[BuildKind(TYL_JiZhong)][Item(0, w, i)].Load_Data(f);
                for (int kind : kRecordKinds) SeismicTYL[Kind(kind)][Item(0, w, i)].Load_Data(f);
            }
            for (int i = 0; i < kItems; ++i) {
                NormalTYL[Kind(TYL_MenJi)][Item(0, w, i)].Load_Data(f);
                SeismicTYL[Kind(TYL_MenJi)][Item(0, w, i)].Load_Data(f);
            }
        }
        if (version >= 3) {
            for (int k = 0; k < kBackfillParts; ++k) {
                BackfillW[At(3 * w + k)].Load_Data(f);
                BackfillDZ[At(3 * w + k)].Load_Data(f);
            }
        }
    }
    // In this older layout the part is the outer loop and the level the inner one, so BackfillW is
    // filled at 0, 3, 6 and so on before 1, 4, 7. Swapping the loops would put values at the wrong
    // level.
    if (version < 3) {
        for (int k = 0; k < kBackfillParts; ++k) {
            for (int w = 0; w < kWaterLevels; ++w) {
                BackfillW[At(3 * w + k)].Load_Data(f);
                BackfillDZ[At(3 * w + k)].Load_Data(f);
            }
        }
        for (int k = 0; k < kPartWeights; ++k) {
            for (int w = 0; w < kWaterLevels; ++w) {
                PartW[At(20 * w + k)].Load_Data(f);
                PartDZ[At(5 * w + k)].Load_Data(f);
            }
        }
    }
    Crane[0].Load_Data(f);
    // Older records go straight from the first crane to the ship; reading a second crane from them
    // would use up the ship's lines.
    if (version >= 4) Crane[1].Load_Data(f);
    Ship.Load_Data(f);
    return 1;
}

}  // namespace gravitymodel
