#pragma once
// The deck document of the harness: the slabs of a segment with their
// hollow-core pieces, the fender parameter sets and fenders, the berthing
// members and the bollards (root "PierDeck", each list an element with NUM
// and one element per member). The slabs rest on the beams of the members
// document.

#include <string>
#include <vector>

#include <piermodel/pdqw_ban.h>
#include <piermodel/pdqw_huxian.h>
#include <piermodel/pdqw_kcgj.h>
#include <piermodel/pdqw_xichuanzhu.h>

#include "members_document.h"

namespace pierharness {

struct DeckDocument {
    std::vector<CPDQWBan> slabs;                // "BANS"/"BAN"
    std::vector<CPDQWHuXianPara> fenderParams;  // "HXPARAS"/"HXPARA"
    std::vector<CPDQWHuXian> fenders;           // "HUXIANS"/"HUXIAN"
    std::vector<CPDQWKCGJ> berthing;            // "KCS"/"KC"
    std::vector<CPDQWXiChuanZhu> bollards;      // "XCZS"/"XCZ"
};

// The four beams a slab rests on (lower and upper along its longitudinal
// axes, left and right on its transverse axes); null where none lies there.
struct SlabBeams {
    const CPDQWLiang* lower = nullptr;
    const CPDQWLiang* upper = nullptr;
    const CPDQWLiang* left = nullptr;
    const CPDQWLiang* right = nullptr;
};
SlabBeams BeamsOfSlab(const MembersDocument& members, const CPDQWBan& slab);

bool SaveDeck(const DeckDocument& doc, const std::string& path);
// Reads under the caller's read check; lists stop at their first fault.
// false when the root is missing.
bool LoadDeck(const std::string& bytes, DeckDocument& doc);

}  // namespace pierharness
