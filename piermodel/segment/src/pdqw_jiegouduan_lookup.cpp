// The segment's neighbourhood lookups: the caps and berthing members at
// nodes and beams, the beams meeting at a node, around a slab and under a
// beam, and a beam's visible ends in plan.

#include <cmath>

#include "piermodel/pdqw_jiegouduan.h"
#include "segment_supports.h"

namespace {

// Ends on short-axis points never match, even when their index happens to equal the axis number.
bool StartsAt(const CPDQWLiang& b, int axis) { return b.DZXS == 0 && b.IDS == axis; }
bool EndsAt(const CPDQWLiang& b, int axis) { return b.DZXE == 0 && b.IDE == axis; }

}  // namespace

CPDQWZhuangMao* CPDQWJieGouDuan::GetZhuangMao(int zzx, int hzx) const {
    for (const auto& c : ZM)
        if (c->BD == 0 && c->ZZXID == zzx && c->HZXID == hzx && GetZMNodeIndex(c.get()) >= 0) return c.get();
    return nullptr;
}

CPDQWZhuangMao* CPDQWJieGouDuan::GetZhuangMao(int dzx) const {
    for (const auto& c : ZM)
        if (c->BD == 1 && c->DZXID == dzx && GetZMNodeIndex(c.get()) >= 0) return c.get();
    return nullptr;
}

void CPDQWJieGouDuan::GetZMOfLiang(const CPDQWLiang* beam, int heng, CPDQWZhuangMao** start,
                                   CPDQWZhuangMao** end) const {
    *start = *end = nullptr;
    if (!beam) return;
    // A point end needs only its DZX index. For an axis end the beam's own axis supplies one
    // coordinate and the end index the other, and `heng` decides which is which.
    const auto capAt = [&](int isPoint, int index) {
        if (isPoint) return GetZhuangMao(index);
        return heng ? GetZhuangMao(index, beam->ZXID) : GetZhuangMao(beam->ZXID, index);
    };
    *start = capAt(beam->DZXS, beam->IDS);
    *end = capAt(beam->DZXE, beam->IDE);
}

CPDQWKCGJ* CPDQWJieGouDuan::GetKCGJ(int hid, int pos) const {
    for (const auto& k : KC)
        if (k->HID == hid && k->POS == pos) return k.get();
    return nullptr;
}

void CPDQWJieGouDuan::GetKCGJOfBL(const CPDQWLiang* beam, CPDQWKCGJ** start, CPDQWKCGJ** end) const {
    *start = *end = nullptr;
    if (!beam || (beam->WZ != 2 && beam->WZ != 3) || KCTYPE == 1) return;
    // Beams with WZ 2 belong to members with POS 1, those with WZ 3 to members with POS 0.
    const int edge = beam->WZ == 2 ? 1 : 0;
    if (beam->DZXS == 0) *start = GetKCGJ(beam->IDS, edge);
    if (beam->DZXE == 0) *end = GetKCGJ(beam->IDE, edge);
}

CPDQWZhuangMao* CPDQWJieGouDuan::GetZMOfKCGJ(const CPDQWKCGJ* kc) const {
    if (!kc) return nullptr;
    // The caps are sought on the first axis inside the edge. With yzxNum = 6 that is axis 1 for a
    // nonzero POS and axis 4 for zero.
    const int row = kc->POS != 0 ? 1 : yzxNum - 2;
    for (const auto& c : ZM) {
        // This test has to stay ahead of the DZX accesses below, which use the cap's point index
        // directly.
        if (GetZMNodeIndex(c.get()) < 0) continue;
        const bool onPoint = c->BD == 1;
        const int t = onPoint ? DZX[c->DZXID]->IDH : c->HZXID;
        const int l = onPoint ? DZX[c->DZXID]->IDZ : c->ZZXID;
        // TYPE 0 needs a cap on its own axis. TYPE 1 fills a bay, so HID = 2 accepts a cap at 2 or
        // 3, whichever comes first in the list.
        const bool bay = kc->TYPE == 0 ? t == kc->HID : (kc->TYPE == 1 && (t == kc->HID || t == kc->HID + 1));
        if (bay && l == row) return c.get();
    }
    return nullptr;
}

int CPDQWJieGouDuan::GetKCGJOfZM(const CPDQWZhuangMao* cap, CPDQWKCGJ** first, CPDQWKCGJ** second) const {
    *first = *second = nullptr;
    // The result is 1 on every path, so a caller must look at the two pointers to learn whether
    // anything was found.
    if (!cap || cap->BD == 1 || GetZMNodeIndex(cap) < 0) return 1;
    const auto onRow = [&](const CPDQWKCGJ& k) { return cap->ZZXID == (k.POS != 0 ? 1 : yzxNum - 2); };
    // Here a member lies between two axes, so a cap can touch two of them. For a cap on axis 3,
    // `first` is the member with HID 2 and `second` the one with HID 3.
    if (KCTYPE == 1) {
        for (const auto& k : KC) {
            if (!onRow(*k)) continue;
            if (k->HID == cap->HZXID) *second = k.get();
            if (k->HID + 1 == cap->HZXID) *first = k.get();
            if (*first && *second) break;
        }
    } else if (KCTYPE == 0) {
        // A member sits on an axis in this case, so there is at most one to report and `second`
        // stays null.
        for (const auto& k : KC)
            if (onRow(*k) && k->HID == cap->HZXID) {
                *first = k.get();
                break;
            }
    }
    return 1;
}

void CPDQWJieGouDuan::GetKCGJSPCLen(int i, double& left, double& right) const {
    // A side without a neighbour, an index out of range and a TYPE 1 member all give zero.
    left = right = 0;
    if (i < 0 || i >= static_cast<int>(KC.size()) || KC[i]->TYPE == 1) return;
    const CPDQWKCGJ& k = *KC[i];
    // The scan moves outwards from the member, so the first hit is the nearest neighbour on the
    // same edge.
    for (int h = k.HID - 1; h >= 0; --h)
        if (const CPDQWKCGJ* n = GetKCGJ(h, k.POS)) {
            // The clear gap is the axis distance less half of each width: 7 apart with T = 3 and T
            // = 2 leaves 7 - 1.5 - 1 = 4.5.
            left = HZX.GetJianJu(h, k.HID) - k.T / 2 - n->T / 2;
            break;
        }
    for (int h = k.HID + 1; h < xzxNum; ++h)
        if (const CPDQWKCGJ* n = GetKCGJ(h, k.POS)) {
            right = HZX.GetJianJu(k.HID, h) - k.T / 2 - n->T / 2;
            break;
        }
}

void CPDQWJieGouDuan::GetLiangSideJiaoDian(int hzx, int zzx, int heng, CPDQWLiang** lower,
                                           CPDQWLiang** higher) const {
    *lower = *higher = nullptr;
    const auto& list = heng ? HL : ZL;
    // The beams searched lie on `axis` and are tested for an end at `node`; the two indices change
    // roles with the direction.
    const int axis = heng ? hzx : zzx, node = heng ? zzx : hzx;
    for (const auto& p : list) {
        if (*lower && *higher) break;
        const CPDQWLiang& b = *p;
        if (b.ZXID != axis) continue;
        const double s = heng ? b.YS : b.XS, e = heng ? b.YE : b.XE;
        if (!*higher && StartsAt(b, node)) {
            // A beam that starts at the node normally runs towards larger coordinates. If it is
            // stored backwards, for example from 12 to 6, it lies on the lower side, so the result
            // depends on coordinates and not only on indices.
            if (s > e) {
                *lower = p.get();
                continue;
            }
            *higher = p.get();
        }
        if (!*lower && EndsAt(b, node)) {
            // The same reversal for a beam ending at the node: stored from 12 to 6, it lies on the
            // higher side.
            if (s > e) {
                *higher = p.get();
                continue;
            }
            *lower = p.get();
        }
    }
}

void CPDQWJieGouDuan::GetLiangOnDZX(int point, CPDQWLiang** starts, CPDQWLiang** ends) const {
    // An index out of range leaves both outputs as they were, so a caller should set them to null
    // beforehand, as GetLiangOnZM does.
    if (point < 0 || point >= static_cast<int>(DZX.size())) return;
    *starts = *ends = nullptr;
    const auto& list = DZX[point]->TYPE == 1 ? HL : ZL;
    for (const auto& b : list) {
        if (b->DZXS == 1 && b->IDS == point) *starts = b.get();
        if (b->DZXE == 1 && b->IDE == point) *ends = b.get();
        if (*starts && *ends) break;
    }
}

void CPDQWJieGouDuan::GetLiangOnZM(const CPDQWZhuangMao* cap, CPDQWLiang** zl1, CPDQWLiang** zl2,
                                   CPDQWLiang** hl1, CPDQWLiang** hl2) const {
    // A null cap leaves the outputs untouched, whereas a cap without a node sets them all to null.
    if (!cap) return;
    *zl1 = *zl2 = *hl1 = *hl2 = nullptr;
    if (GetZMNodeIndex(cap) < 0) return;
    if (cap->BD == 1) {
        // A cap on a point meets beams of one direction only, so just one of the two pairs can be
        // filled.
        const int type = DZX[cap->DZXID]->TYPE;
        if (type == 0)
            GetLiangOnDZX(cap->DZXID, zl1, zl2);
        else if (type == 1)
            GetLiangOnDZX(cap->DZXID, hl1, hl2);
        return;
    }
    GetLiangSideJiaoDian(cap->HZXID, cap->ZZXID, 1, hl1, hl2);
    GetLiangSideJiaoDian(cap->HZXID, cap->ZZXID, 0, zl1, zl2);
}

void CPDQWJieGouDuan::GetHLOfZL(const CPDQWLiang* zl, CPDQWLiang** hlStart, int& startAtHead,
                                CPDQWLiang** hlEnd, int& endAtHead) const {
    *hlStart = *hlEnd = nullptr;
    // The flags stay at 1 when nothing is found, so they mean something only beside a non-null
    // beam.
    startAtHead = endAtHead = 1;
    if (!zl) return;
    const auto find = [&](int t, CPDQWLiang** out, int& atHead) {
        for (const auto& b : HL) {
            if (b->ZXID != t) continue;
            // The flag records which end of the transverse beam lies on this axis. CalLiangDiBG
            // passes it to BeamSeat, which then reads that end's level.
            if (StartsAt(*b, zl->ZXID)) {
                *out = b.get();
                atHead = 1;
                return;
            }
            if (EndsAt(*b, zl->ZXID)) {
                *out = b.get();
                atHead = 0;
                return;
            }
        }
    };
    // An end on a short-axis point is not searched, so its beam stays null.
    if (zl->DZXS == 0) find(zl->IDS, hlStart, startAtHead);
    if (zl->DZXE == 0) find(zl->IDE, hlEnd, endAtHead);
}

void CPDQWJieGouDuan::GetZLOfHL(const CPDQWLiang* hl, CPDQWLiang** startOut, CPDQWLiang** startIn,
                                CPDQWLiang** endOut, CPDQWLiang** endIn) const {
    *startOut = *startIn = *endOut = *endIn = nullptr;
    if (!hl) return;
    const auto find = [&](int axis, CPDQWLiang** out, CPDQWLiang** in) {
        for (const auto& b : ZL) {
            if (b->ZXID != axis) continue;
            // `out` is the beam that starts at this node and `in` the one that ends there, so the
            // pair follows stored direction and not coordinates.
            if (StartsAt(*b, hl->ZXID)) *out = b.get();
            if (EndsAt(*b, hl->ZXID)) *in = b.get();
            if (*out && *in) return;
        }
    };
    if (hl->DZXS == 0) find(hl->IDS, startOut, startIn);
    if (hl->DZXE == 0) find(hl->IDE, endOut, endIn);
}

void CPDQWJieGouDuan::GetLiangOfBan(const CPDQWBan* slab, CPDQWLiang** zlS, CPDQWLiang** zlE, CPDQWLiang** hlS,
                                    CPDQWLiang** hlE) const {
    *zlS = *zlE = *hlS = *hlE = nullptr;
    if (!slab) return;
    // Local copies, so the slab itself is not changed. With xzxNum = 5 a slab from 0 to 4 is
    // searched as 1 to 3.
    int c = slab->HIDS, d = slab->HIDE;
    if (slab->WZ == 11 || slab->WZ == 12 || slab->WZ == 14) {
        if (c == 0) c = 1;
        if (d == xzxNum - 1) d = d - 1;
    }
    // The point a beam's start (else its end) lies on; `onPoint` false for
    // two axis ends, the point null when its index names none.
    const auto pointOf = [&](const CPDQWLiang& b, bool& onPoint) -> const CPDQWDuanZhouXian* {
        onPoint = b.DZXS == 1 || b.DZXE == 1;
        // A start on a point takes precedence; the end index is used only when the start lies on
        // an axis.
        const int k = b.DZXS == 1 ? b.IDS : b.IDE;
        return onPoint && k >= 0 && k < static_cast<int>(DZX.size()) ? DZX[k].get() : nullptr;
    };
    for (const auto& b : ZL) {
        if (*zlS && *zlE) break;
        int side = -1;
        bool onPoint = false;
        const CPDQWDuanZhouXian* p = pointOf(*b, onPoint);
        if (onPoint) {
            // On a longitudinal beam's point, IDH is compared with the bay and IDZ gives the axis,
            // which then decides the side of the slab.
            if (p && p->TYPE == 0 && p->IDH == c) side = p->IDZ;
        } else if (b->IDS == c) {
            side = b->ZXID;
        }
        // A negative side means that the beam is not in this slab's bay.
        if (side < 0) continue;
        if (side == slab->ZIDS) *zlS = b.get();
        else if (side == slab->ZIDE) *zlE = b.get();
    }
    for (const auto& b : HL) {
        if (*hlS && *hlE) break;
        int side = -1;
        bool onPoint = false;
        const CPDQWDuanZhouXian* p = pointOf(*b, onPoint);
        if (onPoint) {
            // The point's two indices change roles for transverse beams: IDZ is matched with the
            // bay and IDH gives the axis.
            if (p && p->TYPE == 1 && p->IDZ == slab->ZIDS) side = p->IDH;
        } else if (b->IDS == slab->ZIDS) {
            side = b->ZXID;
        }
        if (side < 0) continue;
        // The comparison uses the adjusted axes, so for an end slab the beam returned may lie on
        // the neighbouring axis.
        if (side == c) *hlS = b.get();
        else if (side == d) *hlE = b.get();
    }
}

void CPDQWJieGouDuan::GetLiangJiaoDian(const CPDQWLiang* beam, double& x1, double& y1, double& x2,
                                       double& y2) const {
    // A null beam leaves the four coordinates unchanged.
    if (!beam) return;
    const bool longitudinal = beam->WZ != 0 && beam->WZ != 4 && beam->WZ != 5;
    if (longitudinal && XHL == 1) {
        pier::segment::BeamSupports supports;
        // The supports are requested with false here, while the drawing functions pass true.
        pier::segment::ZongLiangBeams(*this, *beam, false, supports);
        beam->GetLRectPM_XHL(supports.start, supports.end, x1, y1, x2, y2);
    } else {
        pier::segment::CapSupports supports;
        if (longitudinal)
            pier::segment::ZongLiangCaps(*this, *beam, false, supports);
        else
            pier::segment::HengLiangCaps(*this, *beam, false, supports);
        beam->GetLRectPM(supports.start, supports.end, x1, y1, x2, y2);
    }
    // The rectangle comes back in drawing units and is returned in metres: 6500 becomes 6.5.
    x1 *= 0.001;
    y1 *= 0.001;
    x2 *= 0.001;
    y2 *= 0.001;
}
