// The segment's axes, member lists, adds with their duplicate rules,
// deletes with their dependants, and the beams' construction methods.

#include "piermodel/pdqw_jiegouduan.h"

#include <algorithm>
#include <cmath>

#include <quaytables/point_sort.h>
#include <winport/encoding.h>

#include "piermodel/pdqw_mjstate.h"

namespace {

// Two members closer than these limits count as the same one in the adds' duplicate tests. Near()
// includes the limit itself, so for piles an offset difference up to 0.01 is refused.
constexpr double kPileTolerance = 0.01;
constexpr double kPointTolerance = 0.01;
constexpr double kBollardTolerance = 0.00001;
constexpr double kFenderTolerance = 0.001;

// Beam positions by the axis they lie on.
constexpr int kWzInnerHeng = 0, kWzInnerZong = 1, kWzFrontEdge = 2, kWzRearEdge = 3, kWzFirstHeng = 4,
              kWzLastHeng = 5;

// Destroys the member, since the list owns it, and moves the later ones down by one. There is no
// range check here, so the index must be tested first, and indices kept in other lists must be
// corrected by the caller.
template <class T>
void EraseAt(std::vector<std::unique_ptr<T>>& list, int i) {
    list.erase(list.begin() + i);
}

template <class T>
bool ValidIndex(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size());
}

// The list's indices, highest first, each once and within the list.
std::vector<int> DeleteOrder(const std::vector<int>& list, int size) {
    std::vector<int> order(list);
    // The sort must come first because std::unique only drops equal neighbours. Highest first
    // matters to the list deletes: removing a member shifts those above it, so the indices still
    // to come stay valid. With size 6, {2, 5, 2, 9} gives 5, 2.
    SortIntAry(order, 0);
    order.erase(std::unique(order.begin(), order.end()), order.end());
    order.erase(std::remove_if(order.begin(), order.end(), [size](int i) { return i < 0 || i >= size; }),
                order.end());
    return order;
}

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

}  // namespace

// Builds a default grid of 8 longitudinal and 8 transverse axes. The axis counts are set before
// the spacings are touched, because front() and back() need a list that is not empty.
CPDQWJieGouDuan::CPDQWJieGouDuan() {
    tag = 0;
    SetYZXNum(8);
    ZZX.m_aJianJu.front() = 1.8;
    ZZX.m_aJianJu.back() = 1.8;
    SetXZXNum(8);
    // Fills the whole list with 7.0 first; the two end spacings are then overwritten with 2.0, so
    // this order has to stay.
    std::fill(HZX.m_aJianJu.begin(), HZX.m_aJianJu.end(), 7.0);
    HZX.m_aJianJu.front() = 2.0;
    HZX.m_aJianJu.back() = 2.0;
    // DB keeps a raw pointer back to this object, so a segment that is copied or moved would need
    // the pointer set again.
    DB.pJGD = this;
}

CPDQWJieGouDuan::~CPDQWJieGouDuan() { ClearAllGouJian(); }

// The count is held twice, in yzxNum and in ZZX. Change it through here so that loops over yzxNum
// and positions read from ZZX agree; SetXZXNum does the same for the transverse axes.
void CPDQWJieGouDuan::SetYZXNum(int n) {
    yzxNum = n;
    ZZX.SetNum(n);
}

void CPDQWJieGouDuan::SetXZXNum(int n) {
    xzxNum = n;
    HZX.SetNum(n);
}

void CPDQWJieGouDuan::GetSize(double& dx, double& dy) const {
    dx = GetDX();
    dy = GetDY();
}

// The transverse axes are spaced along x, so their spacings add up to the length; GetDY takes the
// width from the longitudinal axes in the same way.
double CPDQWJieGouDuan::GetDX() const { return HZX.GetJianJuAll(); }

double CPDQWJieGouDuan::GetDY() const { return ZZX.GetJianJuAll(); }

// The limit counts GBK bytes, in which a Chinese character takes two, and not characters.
void CPDQWJieGouDuan::SetBH(const std::string& name) { BH = winport::CutToGbkBytes(name, kNameBytes); }

// The clears destroy the members of one list, so pointers returned earlier by its add become
// invalid. Unlike the deletes, they do not touch indices that other lists hold into it.
void CPDQWJieGouDuan::ClearDZX() { DZX.clear(); }
void CPDQWJieGouDuan::ClearZM() { ZM.clear(); }
void CPDQWJieGouDuan::ClearZ() { Z.clear(); }
void CPDQWJieGouDuan::ClearHL() { HL.clear(); }
void CPDQWJieGouDuan::ClearZL() { ZL.clear(); }
void CPDQWJieGouDuan::ClearBan() { BAN.clear(); }
void CPDQWJieGouDuan::ClearKCGJ() { KC.clear(); }
void CPDQWJieGouDuan::ClearXCZ() { XCZ.clear(); }
void CPDQWJieGouDuan::ClearHuXian() { HUXIAN.clear(); }

void CPDQWJieGouDuan::ClearAllGouJian() {
    ClearDZX();
    ClearZM();
    ClearZ();
    ClearHL();
    ClearZL();
    ClearBan();
    ClearKCGJ();
    ClearXCZ();
    ClearHuXian();
}

// ---- adds ----

CPDQWZhuangMao* CPDQWJieGouDuan::AddZhuangMao(int zzx, int hzx, const CPDQWZhuangMao* tpl) {
    // One cap per crossing of long axes. A refused add returns null and changes nothing.
    for (const auto& c : ZM)
        if (c->ZZXID == zzx && c->HZXID == hzx) return nullptr;
    auto cap = std::make_unique<CPDQWZhuangMao>();
    if (tpl) *cap = *tpl;
    // Set after the template copy, which may bring another cap's kind and axes. BD 0 means the cap
    // is placed by ZZXID and HZXID, BD 1 by DZXID.
    cap->BD = 0;
    cap->ZZXID = zzx;
    cap->HZXID = hzx;
    cap->tag = static_cast<int>(ZM.size());
    ZM.push_back(std::move(cap));
    NZM = static_cast<int>(ZM.size());
    return ZM.back().get();
}

// Places the cap on a short-axis point: dzx is an index into DZX, which DeleteDZX keeps in step
// when points are removed.
CPDQWZhuangMao* CPDQWJieGouDuan::AddZhuangMao(int dzx, const CPDQWZhuangMao* tpl) {
    for (const auto& c : ZM)
        if (c->DZXID == dzx) return nullptr;
    auto cap = std::make_unique<CPDQWZhuangMao>();
    if (tpl) *cap = *tpl;
    cap->BD = 1;
    cap->DZXID = dzx;
    cap->tag = static_cast<int>(ZM.size());
    ZM.push_back(std::move(cap));
    NZM = static_cast<int>(ZM.size());
    return ZM.back().get();
}

CPDQWDuanZhouXian* CPDQWJieGouDuan::AddDuanZhouXian(int type, int idz, int idh, double dist) {
    // Tested before any beam is removed, so a refused duplicate leaves the beams as they were.
    for (const auto& p : DZX)
        if (p->TYPE == type && p->IDZ == idz && p->IDH == idh && Near(p->DIST, dist, kPointTolerance))
            return nullptr;
    // The beams on the stretch the point splits go; they are entered again
    // with the point as a node.
    const auto onStretch = [&](int point) {
        return ValidIndex(DZX, point) && DZX[point]->IDZ == idz && DZX[point]->IDH == idh;
    };
    // Tells whether a beam lies on the stretch from axis lower to axis upper. DZXS or DZXE of 0
    // means that end is an axis index, otherwise it is an index into DZX, so the ends must be told
    // apart before comparing. A beam between two axes is matched by its start alone.
    const auto crosses = [&](const CPDQWLiang& b, int lower, int upper) {
        if (b.DZXS == 0 && b.DZXE == 0) return b.IDS == lower;
        if (b.DZXS == 0) return b.IDS == lower || onStretch(b.IDE);
        if (b.DZXE == 0) return b.IDE == upper || onStretch(b.IDS);
        return onStretch(b.IDS) || onStretch(b.IDE);
    };
    // A type 0 point lies on longitudinal axis idz between transverse axes idh and idh + 1. For
    // idz 2 and idh 3, the beams on axis 2 between axes 3 and 4 go. Type 1 swaps the roles.
    if (type == 0) {
        // Runs backwards because DeleteLiang closes the gap, which would make a forward loop skip
        // the next beam.
        for (int i = static_cast<int>(ZL.size()) - 1; i >= 0; --i)
            if (ZL[i]->ZXID == idz && crosses(*ZL[i], idh, idh + 1)) DeleteLiang(i, 0);
    } else if (type == 1) {
        for (int i = static_cast<int>(HL.size()) - 1; i >= 0; --i)
            if (HL[i]->ZXID == idh && crosses(*HL[i], idz, idz + 1)) DeleteLiang(i, 1);
    }
    auto point = std::make_unique<CPDQWDuanZhouXian>();
    point->TYPE = type;
    point->IDZ = idz;
    point->IDH = idh;
    point->DIST = dist;
    point->tag = static_cast<int>(DZX.size());
    DZX.push_back(std::move(point));
    NDZX = static_cast<int>(DZX.size());
    return DZX.back().get();
}

CPDQWZhuang* CPDQWJieGouDuan::AddZhuang(int zm, const CPDQWZhuang* tpl) {
    // The offsets come from the template, so two piles under the same cap are allowed when either
    // offset differs by more than the tolerance.
    const double xoff = tpl ? tpl->XOFF : 0, yoff = tpl ? tpl->YOFF : 0;
    for (const auto& p : Z)
        if (p->ZMID == zm && Near(p->XOFF, xoff, kPileTolerance) && Near(p->YOFF, yoff, kPileTolerance))
            return nullptr;
    auto pile = std::make_unique<CPDQWZhuang>();
    if (tpl) *pile = *tpl;
    // zm is the cap's index in ZM, not a pointer or a tag; DeleteZhuangMao renumbers it when caps
    // go.
    pile->ZMID = zm;
    pile->tag = static_cast<int>(Z.size());
    Z.push_back(std::move(pile));
    NZ = static_cast<int>(Z.size());
    return Z.back().get();
}

CPDQWLiang* CPDQWJieGouDuan::AddLiang(int zxid, int dzxs, int ids, int dzxe, int ide, int heng,
                                      const CPDQWLiang* tpl) {
    // heng chooses the transverse list when it is not zero and the longitudinal list otherwise.
    // Both directions share the duplicate rule: same axis and the same two ends in the same order,
    // so swapped ends count as a different beam.
    auto& list = heng ? HL : ZL;
    for (const auto& b : list)
        if (b->ZXID == zxid && b->DZXS == dzxs && b->IDS == ids && b->DZXE == dzxe && b->IDE == ide) return nullptr;
    auto beam = std::make_unique<CPDQWLiang>();
    beam->SetInfo(tpl);
    beam->ZXID = zxid;
    beam->DZXS = dzxs;
    beam->IDS = ids;
    beam->DZXE = dzxe;
    beam->IDE = ide;
    // The position follows from the axis and replaces whatever the template gave. With 8
    // transverse axes, axis 0 gives 4, axis 7 gives 5 and the rest give 0; with 8 longitudinal
    // axes the same cases give 2, 3 and 1.
    if (heng)
        beam->WZ = zxid == 0 ? kWzFirstHeng : (zxid == xzxNum - 1 ? kWzLastHeng : kWzInnerHeng);
    else
        beam->WZ = zxid == 0 ? kWzFrontEdge : (zxid == yzxNum - 1 ? kWzRearEdge : kWzInnerZong);
    list.push_back(std::move(beam));
    (heng ? NHL : NZL) = static_cast<int>(list.size());
    return list.back().get();
}

CPDQWBan* CPDQWJieGouDuan::AddBan(int zids, int zide, int hids, int hide, const CPDQWBan* tpl) {
    // True when two ranges share an end on the same side or one starts inside the other. Ranges
    // 1-3 and 2-4 overlap, while 1-2 and 2-3 only touch and are allowed.
    const auto overlaps = [](int s, int e, int os, int oe) { return s == os || e == oe || (os < s && s < oe) || (s < os && os < e); };
    for (const auto& b : BAN) {
        // A slab is compared with those that have the same pair of axes in one direction, and is
        // refused when the ranges in the other direction overlap.
        if (zids == b->ZIDS && zide == b->ZIDE && overlaps(hids, hide, b->HIDS, b->HIDE)) return nullptr;
        if (hids == b->HIDS && hide == b->HIDE && overlaps(zids, zide, b->ZIDS, b->ZIDE)) return nullptr;
    }
    auto slab = std::make_unique<CPDQWBan>();
    if (tpl) slab->SetInfo(tpl);
    // The slab finds its bounding beams through this pointer, so it must be set after SetInfo.
    slab->pJGD = this;
    slab->ZIDS = zids;
    slab->ZIDE = zide;
    slab->HIDS = hids;
    slab->HIDE = hide;
    BAN.push_back(std::move(slab));
    NB = static_cast<int>(BAN.size());
    return BAN.back().get();
}

CPDQWKCGJ* CPDQWJieGouDuan::AddKCGJ(int hid, const CPDQWKCGJ* tpl, int type, int pos) {
    for (const auto& k : KC)
        if (k->HID == hid && k->TYPE == type && k->POS == pos) return nullptr;
    // Type 1 spans from axis hid to the next one, so the last axis cannot start it. This guards
    // the spacing lookup below.
    if (type == 1 && (hid < 0 || hid >= xzxNum - 1)) return nullptr;
    auto member = std::make_unique<CPDQWKCGJ>();
    member->SetInfo(tpl);
    member->HID = hid;
    member->POS = pos;
    if (type == 1) {
        member->TYPE = 1;
        member->T = HZX.GetJianJu(hid, hid + 1);
    } else {
        member->TYPE = 0;
    }
    KC.push_back(std::move(member));
    NKC = static_cast<int>(KC.size());
    return KC.back().get();
}

CPDQWXiChuanZhu* CPDQWJieGouDuan::AddXCZ(int zxid, const CPDQWXiChuanZhu* tpl, int pos) {
    const CPDQWXiChuanZhu blank;
    // A missing template is replaced by a default object, so the duplicate test and SetInfo both
    // see the same values.
    const CPDQWXiChuanZhu& t = tpl ? *tpl : blank;
    for (const auto& x : XCZ)
        if (x->ZXID == zxid && x->POS == pos && Near(x->XOFF, t.XOFF, kBollardTolerance) &&
            Near(x->Y, t.Y, kBollardTolerance))
            return nullptr;
    auto bollard = std::make_unique<CPDQWXiChuanZhu>();
    bollard->SetInfo(&t);
    bollard->ZXID = zxid;
    bollard->POS = pos;
    XCZ.push_back(std::move(bollard));
    NXCZ = static_cast<int>(XCZ.size());
    return XCZ.back().get();
}

CPDQWHuXian* CPDQWJieGouDuan::AddHuXian(int kc, const CPDQWHuXian* tpl) {
    // The member at kc is read below for its side, so a bad index must be refused first.
    if (!ValidIndex(KC, kc)) return nullptr;
    const double off = tpl ? tpl->OFF : 0;
    for (const auto& h : HUXIAN)
        if (h->KCGJ == kc && Near(h->OFF, off, kFenderTolerance)) return nullptr;
    auto fender = std::make_unique<CPDQWHuXian>();
    fender->SetInfo(tpl);
    fender->KCGJ = kc;
    // The side is taken from the member that carries it, not from the template.
    fender->POS = KC[kc]->POS;
    HUXIAN.push_back(std::move(fender));
    NHX = static_cast<int>(HUXIAN.size());
    return HUXIAN.back().get();
}

// ---- deletes ----

void CPDQWJieGouDuan::DeleteZhuangMao(int i) {
    if (!ValidIndex(ZM, i)) return;
    // Piles refer to caps by index. Those of cap i go with it and higher references drop by one:
    // after deleting cap 2, a pile with ZMID 5 has 4. Going backwards keeps k valid while piles
    // are erased.
    for (int k = static_cast<int>(Z.size()) - 1; k >= 0; --k) {
        if (Z[k]->ZMID == i)
            EraseAt(Z, k);
        else if (Z[k]->ZMID > i)
            --Z[k]->ZMID;
    }
    NZ = static_cast<int>(Z.size());
    EraseAt(ZM, i);
    NZM = static_cast<int>(ZM.size());
}

void CPDQWJieGouDuan::DeleteDZX(int i) {
    if (!ValidIndex(DZX, i)) return;
    // Caps placed by long axes do not use DZXID, so they are passed over. The others go through
    // DeleteZhuangMao, which also takes their piles and renumbers the rest.
    for (int k = static_cast<int>(ZM.size()) - 1; k >= 0; --k) {
        if (ZM[k]->BD != 1) continue;
        if (ZM[k]->DZXID == i)
            DeleteZhuangMao(k);
        else if (ZM[k]->DZXID > i)
            --ZM[k]->DZXID;
    }
    for (int heng : {1, 0}) {
        auto& list = heng ? HL : ZL;
        for (int k = static_cast<int>(list.size()) - 1; k >= 0; --k) {
            CPDQWLiang& b = *list[k];
            // Once DeleteLiang has run, b refers to a destroyed beam, so the loop must move on
            // before the end is looked at.
            if (b.DZXS == 1 && b.IDS == i) {
                DeleteLiang(k, heng);
                continue;
            }
            // Each end is renumbered only if it is an index into DZX; axis indices must not move
            // when a point goes. With i 2, a point end of 4 becomes 3.
            if (b.DZXS == 1 && b.IDS > i) --b.IDS;
            if (b.DZXE == 1 && b.IDE == i)
                DeleteLiang(k, heng);
            else if (b.DZXE == 1 && b.IDE > i)
                --b.IDE;
        }
    }
    // The point goes last, after the caps and beams that refer to it by index have been removed or
    // renumbered.
    EraseAt(DZX, i);
    NDZX = static_cast<int>(DZX.size());
}

void CPDQWJieGouDuan::DeleteZhuang(int i) {
    if (!ValidIndex(Z, i)) return;
    EraseAt(Z, i);
    NZ = static_cast<int>(Z.size());
}

void CPDQWJieGouDuan::DeleteLiang(int i, int heng) {
    auto& list = heng ? HL : ZL;
    if (!ValidIndex(list, i)) return;
    EraseAt(list, i);
    (heng ? NHL : NZL) = static_cast<int>(list.size());
}

void CPDQWJieGouDuan::DeleteBan(int i) {
    if (!ValidIndex(BAN, i)) return;
    EraseAt(BAN, i);
    NB = static_cast<int>(BAN.size());
}

void CPDQWJieGouDuan::DeleteKCGJ(int i) {
    if (!ValidIndex(KC, i)) return;
    // Fenders hold the index of the member that carries them, so they are removed or renumbered
    // before that member is erased.
    for (int k = static_cast<int>(HUXIAN.size()) - 1; k >= 0; --k) {
        if (HUXIAN[k]->KCGJ == i)
            EraseAt(HUXIAN, k);
        else if (HUXIAN[k]->KCGJ > i)
            --HUXIAN[k]->KCGJ;
    }
    NHX = static_cast<int>(HUXIAN.size());
    EraseAt(KC, i);
    NKC = static_cast<int>(KC.size());
}

void CPDQWJieGouDuan::DeleteXCZ(int i) {
    if (!ValidIndex(XCZ, i)) return;
    EraseAt(XCZ, i);
    NXCZ = static_cast<int>(XCZ.size());
}

void CPDQWJieGouDuan::DeleteHuXian(int i) {
    if (!ValidIndex(HUXIAN, i)) return;
    EraseAt(HUXIAN, i);
    NHX = static_cast<int>(HUXIAN.size());
}

// The list forms order the indices against the size before the first delete, then use the single
// delete, so dependants follow the same rules as there.
void CPDQWJieGouDuan::DeleteZhuangMao(const std::vector<int>& list) {
    for (int i : DeleteOrder(list, static_cast<int>(ZM.size()))) DeleteZhuangMao(i);
}
void CPDQWJieGouDuan::DeleteDZX(const std::vector<int>& list) {
    for (int i : DeleteOrder(list, static_cast<int>(DZX.size()))) DeleteDZX(i);
}
void CPDQWJieGouDuan::DeleteZhuang(const std::vector<int>& list) {
    for (int i : DeleteOrder(list, static_cast<int>(Z.size()))) DeleteZhuang(i);
}
void CPDQWJieGouDuan::DeleteLiang(const std::vector<int>& list, int heng) {
    for (int i : DeleteOrder(list, static_cast<int>((heng ? HL : ZL).size()))) DeleteLiang(i, heng);
}
void CPDQWJieGouDuan::DeleteBan(const std::vector<int>& list) {
    for (int i : DeleteOrder(list, static_cast<int>(BAN.size()))) DeleteBan(i);
}
void CPDQWJieGouDuan::DeleteKCGJ(const std::vector<int>& list) {
    for (int i : DeleteOrder(list, static_cast<int>(KC.size()))) DeleteKCGJ(i);
}
void CPDQWJieGouDuan::DeleteXCZ(const std::vector<int>& list) {
    for (int i : DeleteOrder(list, static_cast<int>(XCZ.size()))) DeleteXCZ(i);
}
void CPDQWJieGouDuan::DeleteHuXian(const std::vector<int>& list) {
    for (int i : DeleteOrder(list, static_cast<int>(HUXIAN.size()))) DeleteHuXian(i);
}

// Sets the construction method anew for the beams in both directions, so it has to be called again
// after beams are added or the rail axes change.
void CPDQWJieGouDuan::UpdateLiangSGFF(const CPDQWMJState* s1, const CPDQWMJState* s2) {
    for (auto& b : HL) b->SGFF = HLSG;
    // Either state may be null and then names no rail axis. A longitudinal beam gets GDLSG if it
    // lies on GDHQ or GDHH of at least one state, otherwise ZLSG.
    const auto onRail = [](const CPDQWMJState* s, int axis) { return s && (s->GDHQ == axis || s->GDHH == axis); };
    for (auto& b : ZL) b->SGFF = onRail(s1, b->ZXID) || onRail(s2, b->ZXID) ? GDLSG : ZLSG;
}
