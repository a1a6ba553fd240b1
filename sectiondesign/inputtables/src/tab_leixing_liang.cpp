/*
 * Shows the member kind in a two-column table and keeps a separate copy of the section data for
 * each kind, so that switching kinds brings back what was entered before. ReSetCellData saves the
 * live m_pData into the current kind's copy on a successful fill, while AfterDataChange goes
 * through SwitchTo to load the chosen kind's copy back over m_pData. m_nFirstUse holds 1 while a
 * kind still waits for its starting values. Copies must carry their own kind numbers before the
 * first switch, because loading one replaces the kind in m_pData too.
 */
#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/beam_tables.h"

namespace {
const char* const kKinds[] = {"梁", "叠合梁", "板", "叠合板"};
const char* const kBeamTypes[] = {"普通梁", "深梁"};

// Indexes of m_nFirstUse.
enum { kUseOrdinary, kUseDeep, kUseCompositeBeam, kUseSlab, kUseCompositeSlab, kUsePileCap };

// The flange pairs come in the order bf1, bf, bf2. Both m_fdh fields are zeroed as well, so no
// value from the loaded copy survives in them.
void SetSizes(CLiangJMData& d, float b, float h, float bf1, float hf1, float bf, float hf, float bf2, float hf2) {
    d.m_fb = b;
    d.m_fh = h;
    d.m_fbf1 = bf1;
    d.m_fhf1 = hf1;
    d.m_fdh1 = 0;
    d.m_fbf = bf;
    d.m_fhf = hf;
    d.m_fdh = 0;
    d.m_fbf2 = bf2;
    d.m_fhf2 = hf2;
}

// The starting values of a kind's first use.
void ApplyStartingValues(CLiangJMData& d, int use) {
    switch (use) {
    case kUseOrdinary:
        SetSizes(d, 1000, 1500, 2000, 300, 1600, 300, 0, 0);
        d.m_fM = 1500;
        d.m_fV = 1000;
        break;
    case kUseDeep:
        SetSizes(d, 1000, 1500, 0, 0, 0, 0, 0, 0);
        d.m_fM = 1500;
        d.m_fV = 1000;
        break;
    case kUseCompositeBeam:
        d.m_nShape = 0;
        SetSizes(d, 1000, 1500, 2000, 300, 1600, 300, 1200, 300);
        d.m_dM1Q[0] = 1500;
        d.m_dV1Q[0] = 1000;
        d.m_dM2Q = 1500;
        d.m_dV2Q = 1000;
        break;
    case kUseSlab:
    case kUseCompositeSlab:
    case kUsePileCap: {
        d.m_nShape = 0;
        if (use == kUsePileCap) SetSizes(d, 2000, 1500, 0, 0, 0, 0, 0, 0);
        else SetSizes(d, 1000, 500, 0, 0, 0, 0, use == kUseCompositeSlab ? 1000 : 0, use == kUseCompositeSlab ? 300 : 0);
        // A composite slab takes its moments from the two stage fields, the other two kinds from
        // m_fM: 1500 for a pile cap, 150 for a slab.
        if (use == kUseCompositeSlab) {
            d.m_dM1Q[0] = 150;
            d.m_dM2Q = 150;
        } else {
            d.m_fM = use == kUsePileCap ? 1500 : 150;
        }
        d.m_nPJMode = 1;
        d.m_bShear = 0;
        break;
    }
    default: break;
    }
}
}  // namespace

// deep matters for kind 0 alone. An unknown kind gives null and a use index of -1, so callers test
// the pointer before indexing m_nFirstUse.
CLiangJMData* CTabLeiXingLiang::CopyOf(int kind, bool deep, int* useIndex) {
    struct Entry {
        CLiangJMData* copy;
        int use;
    };
    Entry e{nullptr, -1};
    switch (kind) {
    case 0: e = deep ? Entry{&m_DeepBeam, kUseDeep} : Entry{&m_OrdinaryBeam, kUseOrdinary}; break;
    case 1: e = {&m_CompositeBeam, kUseCompositeBeam}; break;
    case 2: e = {&m_Slab, kUseSlab}; break;
    case 3: e = {&m_CompositeSlab, kUseCompositeSlab}; break;
    case 4: e = {&m_PileCap, kUsePileCap}; break;
    default: break;
    }
    if (useIndex) *useIndex = e.use;
    return e.copy;
}

void CTabLeiXingLiang::StampCopies() {
    m_OrdinaryBeam.m_nKind = 0;
    m_OrdinaryBeam.m_nBeamType = 0;
    m_DeepBeam.m_nKind = 0;
    m_DeepBeam.m_nBeamType = 1;
    m_CompositeBeam.m_nKind = 1;
    m_Slab.m_nKind = 2;
    m_Slab.m_nSlabType = 0;
    m_CompositeSlab.m_nKind = 3;
    m_PileCap.m_nKind = 4;
}

int CTabLeiXingLiang::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 2, {0, 70, 129}, {ui::kMsgDataChanged, ui::kMsgRefresh}))
        return 1;
    CLiangJMData& d = *m_pData;
    int row = 1;
    AddText(row, 1, "构件类型");
    // kKinds names kinds 0 to 3, so kind 4 is shown as fixed text and cannot be picked or left
    // here.
    if (d.m_nKind == 4) AddText(row, 2, "桩帽");
    else AddInt(row, 2, &d.m_nKind, 4, kKinds, nullptr, nullptr, 0);
    if (d.m_nKind == 0) {
        ++row;
        AddText(row, 1, "梁类型");
        AddInt(row, 2, &d.m_nBeamType, 2, kBeamTypes, nullptr, nullptr, 0);
    }


    int use = -1;
    CLiangJMData* copy = CopyOf(d.m_nKind, d.m_nBeamType == 1, &use);
    if (m_nFirstFill == 1) {
        StampCopies();
        if (copy) {
            *copy = d;
            // The loaded kind's data is already its own: switching away and
            // back must bring it back, not the starting values.
            m_nFirstUse[use] = 2;
        }
        ++m_nFirstFill;
    } else if (copy) {
        *copy = d;
        StampCopies();
    }
    m_nHangNum = row;
    return 1;
}

void CTabLeiXingLiang::SwitchTo(int kind, bool deep) {
    int use = -1;
    CLiangJMData* copy = CopyOf(kind, deep, &use);
    if (!copy) return;
    *m_pData = *copy;
    // The copy is loaded first because the starting values cover just some fields; the rest, the
    // kind number among them, come from the copy.
    if (m_nFirstUse[use] == 1) {
        ApplyStartingValues(*m_pData, use);
        ++m_nFirstUse[use];
    }
    if (kind == 4) m_pData->m_bYYL = 0;
}

// The cells were given pointers into m_pData, so the new choice is read from there. Row 2 exists
// for kind 0 alone, hence the fixed 0 in its call.
void CTabLeiXingLiang::AfterDataChange(int row, int column) {
    if (!m_pData || column != 2) return;
    if (row == 1) SwitchTo(m_pData->m_nKind, m_pData->m_nSlabType != 0);
    else if (row == 2) SwitchTo(0, m_pData->m_nBeamType != 0);
}
