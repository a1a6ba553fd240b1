// Combination loads: the sums of an ordinate and the blocks.

#include "caissonrebar/comb_loads.h"

#include <calcframe/field_scan.h>
#include <gravitychecks/action_types.h>
#include <winport/encoding.h>

#include "record_lines.h"

namespace {

// Sums the actions of one load combination at ordinate 0 or 1, with coefficients chosen by the
// kind of combination, the kind of action and the dominant flag. A combination holds its actions
// by value, and its block is a version, a head line, a count and then the action blocks. Loading
// fills a copy that replaces the object only once the whole block has passed, so a result of 0
// leaves the object unchanged, although the file may have moved on.
bool IsOrdinate(int ordinate) { return ordinate == 0 || ordinate == 1; }

// An action block takes at least three lines, each at least its line end.
constexpr std::size_t kLeastActionBytes = 3;

}  // namespace

void CGRQWGJResultLoad::SetName(std::string_view name) { m_szName = winport::CutToGbkBytes(name, kNameBytes); }

int CGRQWGJResultLoad::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    caissonrebar::PutText(f, m_szName);
    f->Printf("%d,%d,%d,%f,%f,%f,%f,%f,%f\n", m_bMainAct, m_nActKind, m_nActType, m_dGamma, m_dPsiC, m_dPsiQ,
              m_dPsiF, m_dLoad[0], m_dLoad[1]);
    return 1;
}

int CGRQWGJResultLoad::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    calcframe::NonFiniteWatch nonFinite;
    const auto version = caissonrebar::NextVersion(f);
    if (!version) return 0;
    // A version of 0 or below is a success that changes nothing and reads no further line.
    if (*version <= 0) return 1;
    // Starting from the current values lets a field that the line lacks keep what the object held.
    CGRQWGJResultLoad read = *this;
    auto name = caissonrebar::NextText(f, kNameBytes);
    if (!name) return 0;
    read.m_szName = std::move(*name);
    const auto line = caissonrebar::NextLine(f);
    if (!line) return 0;
    calcframe::vsscanf(*line, "%d,%d,%d,%g,%g,%g,%g,%g,%g\n", &read.m_bMainAct, &read.m_nActKind, &read.m_nActType,
                       &read.m_dGamma, &read.m_dPsiC, &read.m_dPsiQ, &read.m_dPsiF, &read.m_dLoad[0],
                       &read.m_dLoad[1]);
    if (!nonFinite.First().empty()) return 0;
    *this = std::move(read);
    return 1;
}

int CGRQWGJResultOneZH::AddLoad(const CGRQWGJResultLoad& load) {
    m_Loads.push_back(load);
    return static_cast<int>(m_Loads.size());
}

// Design sum with γ. In a persistent combination a variable action with γ 1.5, ψc 0.7 and ordinate
// 100 adds 150 when dominant and 105 when not; in a transient one it adds 150 either way. Other
// kinds of combination and bad ordinates give 0.
double CGRQWGJResultOneZH::GetSd_CZL(int ordinate) const {
    if (!IsOrdinate(ordinate)) return 0.0;
    if (m_nKind != mtcomb::kPersistent && m_nKind != mtcomb::kTransient && m_nKind != mtcomb::kSeismic) return 0.0;
    // The kind of action whose non-dominant actions take ψc.
    const int combined = m_nKind == mtcomb::kPersistent ? mtaction::kVariable : mtaction::kSeismic;
    double sum = 0.0;
    for (const CGRQWGJResultLoad& load : m_Loads) {
        const double s = load.m_dLoad[ordinate];
        const bool takesPsiC = m_nKind != mtcomb::kTransient && load.m_nActKind == combined && !load.m_bMainAct;
        sum += takesPsiC ? load.m_dGamma * load.m_dPsiC * s : load.m_dGamma * s;
    }
    return sum;
}

// Service sum, without γ. Take a persistent combination with a dominant variable action of 100 and
// another of 50, both with ψc 0.7, ψf 0.6 and ψq 0.4: case 0 gives 100 + 35 = 135, case 1 gives 60
// + 20 = 80, and other cases give 40 + 20 = 60.
double CGRQWGJResultOneZH::GetSd_SY(int ordinate, int serviceCase) const {
    if (!IsOrdinate(ordinate)) return 0.0;
    if (m_nKind != mtcomb::kPersistent && m_nKind != mtcomb::kTransient) return 0.0;
    double sum = 0.0;
    for (const CGRQWGJResultLoad& load : m_Loads) {
        const double s = load.m_dLoad[ordinate];
        if (m_nKind == mtcomb::kTransient || load.m_nActKind != mtaction::kVariable) {
            sum += s;
        } else if (serviceCase == 0) {
            sum += load.m_bMainAct ? s : load.m_dPsiC * s;
        } else if (serviceCase == 1) {
            sum += load.m_bMainAct ? load.m_dPsiF * s : load.m_dPsiQ * s;
        } else {
            sum += load.m_dPsiQ * s;
        }
    }
    return sum;
}

int CGRQWGJResultOneZH::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    f->Printf("%d,%f\n", m_nKind, m_dFactor);
    f->Printf("%d\n", static_cast<int>(m_Loads.size()));
    for (const CGRQWGJResultLoad& load : m_Loads) load.SaveData(f);
    return 1;
}

int CGRQWGJResultOneZH::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    calcframe::NonFiniteWatch nonFinite;
    const auto version = caissonrebar::NextVersion(f);
    if (!version) return 0;
    if (*version <= 0) return 1;
    CGRQWGJResultOneZH read = *this;
    const auto head = caissonrebar::NextLine(f);
    if (!head) return 0;
    calcframe::vsscanf(*head, "%d,%g\n", &read.m_nKind, &read.m_dFactor);
    const auto countLine = caissonrebar::NextLine(f);
    if (!countLine) return 0;
    int count = 0;
    calcframe::vsscanf(*countLine, "%d\n", &count);
    if (count < 0) count = 0;
    // The count comes from the file, so it is held against the bytes left before resize allocates:
    // with 30 bytes left, 11 actions are refused.
    if (static_cast<std::size_t>(count) > f->BytesLeft() / kLeastActionBytes) return 0;
    // Actions already held survive the resize, so each block is read over the old action at its
    // index.
    read.m_Loads.resize(static_cast<std::size_t>(count));
    for (CGRQWGJResultLoad& load : read.m_Loads)
        if (load.LoadData(f) != 1) return 0;
    if (!nonFinite.First().empty()) return 0;
    *this = std::move(read);
    return 1;
}
