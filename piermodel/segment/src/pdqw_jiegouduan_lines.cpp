// The ordered beams along an axis, the continuous-beam lines, the derived
// values (pile tops, beam supports, berthing heights, slab bearings) and
// the regeneration after the axis counts change.

#include "piermodel/pdqw_jiegouduan.h"

namespace {

// A node along an axis: a crossing axis or a short-axis point.
struct AxisNode {
    // When isPoint is 1, index is a position in DZX; when it is 0, index is the number of the
    // crossing axis. So {1, 3} is DZX[3] and {0, 3} is axis 3.
    int isPoint = 0;
    int index = 0;
};

bool Spans(const CPDQWLiang& b, AxisNode from, AxisNode to) {
    // Direction counts: a beam stored from axis 2 to axis 1 does not match the stretch from 1 to
    // 2.
    return b.DZXS == from.isPoint && b.IDS == from.index && b.DZXE == to.isPoint && b.IDE == to.index;
}

CPDQWLiang* FirstSpanning(const std::vector<CPDQWLiang*>& beams, AxisNode from, AxisNode to) {
    // If several beams cover the same stretch, the first in list order is taken.
    for (CPDQWLiang* b : beams)
        if (Spans(*b, from, to)) return b;
    return nullptr;
}

}  // namespace

int CPDQWJieGouDuan::GetHengLiangAry(int hzx, std::vector<CPDQWLiang*>& out) const {
    out.clear();
    std::vector<CPDQWLiang*> onAxis;
    for (const auto& b : HL)
        if (b->ZXID == hzx) onAxis.push_back(b.get());
    std::vector<int> points;
    for (int j = 0; j + 1 < yzxNum; ++j) {
        GetDZXAryH(hzx, j, points);
        AxisNode from{0, j};
        // A bay with n points has n + 1 stretches, hence the `<=`. Points 5 and 2 in bay 0 give
        // {0,0} to {1,5}, {1,5} to {1,2}, and {1,2} to {0,1}.
        for (std::size_t k = 0; k <= points.size(); ++k) {
            const AxisNode to = k < points.size() ? AxisNode{1, points[k]} : AxisNode{0, j + 1};
            // A stretch without a beam is left out, so positions in the result do not correspond
            // to bays.
            if (CPDQWLiang* b = FirstSpanning(onAxis, from, to)) out.push_back(b);
            from = to;
        }
    }
    return static_cast<int>(out.size());
}

int CPDQWJieGouDuan::GetZongLiangAry(int zzx, std::vector<CPDQWLiang*>& out) const {
    out.clear();
    std::vector<CPDQWLiang*> onAxis;
    for (const auto& b : ZL)
        if (b->ZXID == zzx) onAxis.push_back(b.get());
    std::vector<int> points;
    for (int i = 0; i + 1 < xzxNum; ++i) {
        GetDZXAryZ(zzx, i, points);
        AxisNode from{0, i};
        for (std::size_t k = 0; k <= points.size(); ++k) {
            const AxisNode to = k < points.size() ? AxisNode{1, points[k]} : AxisNode{0, i + 1};
            // Unlike GetHengLiangAry, an empty stretch keeps its place as a null entry. With
            // xzxNum = 4 and no points there are always three entries, and a caller must test each
            // one.
            out.push_back(FirstSpanning(onAxis, from, to));
            from = to;
        }
    }
    return static_cast<int>(out.size());
}

namespace {

// One line along an axis: `along` gives the node positions, `points` the
// short-axis points of a bay, `cross` the beams crossing at an axis node.
template <class Points, class Cross>
int BuildLine(const std::vector<CPDQWLiang*>& beams, bool alongY, double fixed, const CPDQWZhouXian& spacings,
              int bays, Points points, Cross cross, const std::vector<std::unique_ptr<CPDQWDuanZhouXian>>& dzx,
              std::vector<CPDQWLXLXX>& out) {
    // One record is reused and pushed by copy for each piece. Whatever is not reassigned carries
    // over from the previous piece, which is why the support pointers are cleared explicitly
    // below.
    CPDQWLXLXX r;
    double start = 0;
    const auto place = [&](double from, double to) {
        if (alongY) {
            r.X1 = r.X2 = fixed;
            r.Y1 = from;
            r.Y2 = to;
        } else {
            r.Y1 = r.Y2 = fixed;
            r.X1 = from;
            r.X2 = to;
        }
    };
    // The node and `start` describe the same place, once as an index and once as a distance along
    // the line. They have to advance together.
    AxisNode node{0, 0};
    CPDQWLiang* a = nullptr;
    CPDQWLiang* b = nullptr;
    // The beams crossing at node 0 are fetched before the loop. After that each bay's end pair
    // becomes the next bay's start pair, so each axis node is looked up once.
    cross(0, &a, &b);
    std::vector<int> bayPoints;
    for (int j = 0; j < bays; ++j) {
        r.pLiangS[0] = a;
        r.pLiangS[1] = b;
        const double y0 = start;
        const double next = y0 + spacings.GetJianJu(j, j + 1);
        CPDQWLiang* a2 = nullptr;
        CPDQWLiang* b2 = nullptr;
        cross(j + 1, &a2, &b2);
        points(j, bayPoints);
        for (std::size_t k = 0; k < bayPoints.size(); ++k) {
            const int p = bayPoints[k];
            // DIST counts from the axis that opens the bay, not from the previous point. With y0 =
            // 6 and DIST = 2.5 the piece ends at 8.5, and the next one starts there.
            const double end = y0 + dzx[p]->DIST;
            place(start, end);
            r.pLiang = FirstSpanning(beams, node, AxisNode{1, p});
            // Only the first piece of a bay starts at an axis node; the later ones start at a
            // point, where no crossing beams are recorded.
            if (k > 0) r.pLiangS[0] = r.pLiangS[1] = nullptr;
            r.pLiangE[0] = r.pLiangE[1] = nullptr;
            out.push_back(r);
            node = AxisNode{1, p};
            start = end;
        }
        // The last piece runs up to the next axis. In a bay without points it is the whole bay and
        // keeps the crossing beams at both ends.
        place(start, next);
        r.pLiang = FirstSpanning(beams, node, AxisNode{0, j + 1});
        r.pLiangE[0] = a2;
        r.pLiangE[1] = b2;
        // With points in the bay this piece starts at the last of them, so the pair set at the top
        // of the loop must not remain.
        if (!bayPoints.empty()) r.pLiangS[0] = r.pLiangS[1] = nullptr;
        out.push_back(r);
        node = AxisNode{0, j + 1};
        start = next;
        a = a2;
        b = b2;
    }
    return static_cast<int>(out.size());
}

}  // namespace

int CPDQWJieGouDuan::GetHengLiangLXL(int hzx, std::vector<CPDQWLXLXX>& out) const {
    out.clear();
    std::vector<CPDQWLiang*> beams;
    for (const auto& b : HL)
        if (b->ZXID == hzx) beams.push_back(b.get());
    // The line takes its fixed coordinate from the first beam, so an axis without beams yields no
    // line at all.
    if (beams.empty()) return 0;
    // A transverse beam runs along Y, so its bays are the spacings of ZZX. The 0 passed to
    // GetLiangSideJiaoDian asks for the longitudinal beams crossing it.
    return BuildLine(
        beams, true, beams.front()->XS, ZZX, yzxNum - 1,
        [&](int j, std::vector<int>& pts) { GetDZXAryH(hzx, j, pts); },
        [&](int j, CPDQWLiang** lo, CPDQWLiang** hi) { GetLiangSideJiaoDian(hzx, j, 0, lo, hi); }, DZX, out);
}

int CPDQWJieGouDuan::GetZongLiangLXL(int zzx, std::vector<CPDQWLXLXX>& out) const {
    out.clear();
    // With KCTYPE equal to 1 the first and last ZZX axes have no continuous line, even if beams
    // lie on them.
    if ((zzx == 0 || zzx == yzxNum - 1) && KCTYPE == 1) return 0;
    std::vector<CPDQWLiang*> beams;
    for (const auto& b : ZL)
        if (b->ZXID == zzx) beams.push_back(b.get());
    if (beams.empty()) return 0;
    // The mirror of the transverse case: the line runs along X over the HZX spacings, and the 1
    // asks for the crossing transverse beams.
    return BuildLine(
        beams, false, beams.front()->YS, HZX, xzxNum - 1,
        [&](int i, std::vector<int>& pts) { GetDZXAryZ(zzx, i, pts); },
        [&](int i, CPDQWLiang** lo, CPDQWLiang** hi) { GetLiangSideJiaoDian(i, zzx, 1, lo, hi); }, DZX, out);
}

// ---- derived values ----

void CPDQWJieGouDuan::CalZhuangDingZB() {
    for (const auto& pile : Z) {
        const CPDQWZhuangMao* cap = GetZMOfZhuang(pile.get());
        double x = 0, y = 0;
        if (!cap || !GetNodeXY(GetZMNodeIndex(cap), x, y)) continue;
        // Pile tops are in metres, at the cap's node plus its offsets and at the cap's LEVEL. A
        // pile without a resolvable cap keeps its earlier coordinates.
        pile->CalXYZ(x + cap->XOFF, y + cap->YOFF, cap->LEVEL);
    }
}

namespace {

// Both ends from what was found; one value serves both; none changes nothing.
void TakeSupports(CPDQWLiang& beam, bool hasStart, double start, bool hasEnd, double end) {
    if (hasStart && hasEnd) {
        beam.ZS = start;
        beam.ZE = end;
    } else if (hasStart || hasEnd) {
        beam.ZS = beam.ZE = hasStart ? start : end;
    }
}

void TakeCapTops(CPDQWLiang& beam, const CPDQWZhuangMao* s, const CPDQWZhuangMao* e) {
    // The cap top is LEVEL + H, for example 2.1 + 1.5 = 3.6. The zero given for a missing cap is
    // never used, since its flag is false.
    TakeSupports(beam, s != nullptr, s ? s->LEVEL + s->H : 0, e != nullptr, e ? e->LEVEL + e->H : 0);
}

double BeamSeat(const CPDQWLiang& hl, int atHead) {
    // The level on which a longitudinal beam rests at one end of a transverse beam. GetH is scaled
    // by 0.001 to metres: GetH = 1200, DKS = 0.05 and ZS = 3.6 give 4.85 at the head.
    return hl.GetH() * 0.001 + (atHead ? hl.DKS + hl.ZS : hl.DKE + hl.ZE);
}

}  // namespace

void CPDQWJieGouDuan::CalLiangDiBG() {
    // Transverse beams come first because BeamSeat reads their ZS and ZE when longitudinal beams
    // rest on them. In the other order those would take levels from before this run.
    for (const auto& b : HL) {
        CPDQWZhuangMao* s = nullptr;
        CPDQWZhuangMao* e = nullptr;
        GetZMOfLiang(b.get(), 1, &s, &e);
        TakeCapTops(*b, s, e);
    }
    for (const auto& b : ZL) {
        if (XHL == 1) {
            CPDQWLiang* s = nullptr;
            CPDQWLiang* e = nullptr;
            int headS = 1, headE = 1;
            GetHLOfZL(b.get(), &s, headS, &e, headE);
            TakeSupports(*b, s != nullptr, s ? BeamSeat(*s, headS) : 0, e != nullptr, e ? BeamSeat(*e, headE) : 0);
        } else {
            CPDQWZhuangMao* s = nullptr;
            CPDQWZhuangMao* e = nullptr;
            GetZMOfLiang(b.get(), 0, &s, &e);
            TakeCapTops(*b, s, e);
        }
        // These two kinds of beam take a fixed level from the segment, so the assignment must
        // follow the support search and overwrite its result.
        if (b->WZ == 2) b->ZS = b->ZE = QBL;
        if (b->WZ == 3) b->ZS = b->ZE = HBL;
    }
    CalKCGJBG();
}

void CPDQWJieGouDuan::CalKCGJBG() {
    // The member's QBL and the segment's QBL are different fields. With H1 = 1, H2 = 0.5, cap H =
    // 1.5, LEVEL = 2 and a segment QBL of 3, the member gets 5 - 3 = 2. A member without a cap
    // keeps its old value.
    for (const auto& k : KC)
        if (const CPDQWZhuangMao* cap = GetZMOfKCGJ(k.get()))
            k->QBL = k->H2 + k->H1 + cap->H + cap->LEVEL - (k->POS != 0 ? QBL : HBL);
}

void CPDQWJieGouDuan::CalBanDaJieLen() {
    for (const auto& slab : BAN) {
        CPDQWLiang *zlS, *zlE, *hlS, *hlE;
        // The beams are passed on as found; the outer-edge ones that DrawBan drops are kept here.
        GetLiangOfBan(slab.get(), &zlS, &zlE, &hlS, &hlE);
        slab->CalDaJieLen(zlS, zlE, hlS, hlE, XHL);
    }
}

void CPDQWJieGouDuan::CalDerivedValues() {
    CalZhuangDingZB();
    CalLiangDiBG();
    CalBanDaJieLen();
}

// ---- regeneration ----

int CPDQWJieGouDuan::ReGenGouJinInfo(double x0, double y0) {
    // The highest valid axis indices: xzxNum = 5 gives h = 4. Members beyond them are removed and
    // the surviving beams and slabs are placed again; CalDerivedValues is not called in this
    // function.
    const int h = xzxNum - 1, v = yzxNum - 1;
    // Each deletion re-examines the entry that moved into its place.
    for (int i = 0; i < static_cast<int>(DZX.size());) {
        if (DZX[i]->IDH > h || DZX[i]->IDZ > v)
            DeleteDZX(i);
        else
            ++i;
    }
    for (int i = 0; i < static_cast<int>(ZM.size());) {
        const CPDQWZhuangMao& c = *ZM[i];
        if (c.BD == 0 && (c.HZXID > h - 1 || c.ZZXID > v))
            DeleteZhuangMao(i);
        else
            ++i;
    }
    const auto place = [&](CPDQWLiang& b, int startNode, int endNode) {
        double x = 0, y = 0;
        // A node that cannot be resolved leaves that end where it was. The origin is added in the
        // same unit as the node, without the drawing scale.
        if (GetNodeXY(startNode, x, y)) b.XS = x0 + x, b.YS = y0 + y;
        if (GetNodeXY(endNode, x, y)) b.XE = x0 + x, b.YE = y0 + y;
    };
    for (int heng : {1, 0}) {
        auto& list = heng ? HL : ZL;
        // The limits swap with the direction. For h = 4 and v = 3 a transverse beam may lie on
        // axes up to 4 with ends up to 3, a longitudinal beam the reverse.
        const int axisLimit = heng ? h : v, crossLimit = heng ? v : h;
        for (int i = 0; i < static_cast<int>(list.size());) {
            CPDQWLiang& b = *list[i];
            // An end on a short-axis point is not held against the limit, because its index is a
            // position in DZX and not an axis number.
            if (b.ZXID > axisLimit || (b.DZXS == 0 && b.IDS > crossLimit) || (b.DZXE == 0 && b.IDE > crossLimit)) {
                DeleteLiang(i, heng);
                continue;
            }
            const auto node = [&](int isPoint, int index) {
                if (isPoint) return GetDZXNodeIndex(index);
                // GetJiaoDianIndex takes the HZX index first. A transverse beam's own axis is an
                // HZX one, so its ZXID leads there and comes second for a longitudinal beam.
                return heng ? GetJiaoDianIndex(b.ZXID, index) : GetJiaoDianIndex(index, b.ZXID);
            };
            place(b, node(b.DZXS, b.IDS), node(b.DZXE, b.IDE));
            ++i;
        }
    }
    for (int i = 0; i < static_cast<int>(BAN.size());) {
        CPDQWBan& s = *BAN[i];
        if (s.HIDS > h || s.HIDE > h || s.ZIDS > v || s.ZIDE > v) {
            DeleteBan(i);
            continue;
        }
        double x = 0, y = 0;
        // The two stored corners are opposite ones: the start axes of both directions, then the
        // end axes of both.
        if (GetNodeXY(GetJiaoDianIndex(s.HIDS, s.ZIDS), x, y)) s.XS = x0 + x, s.YS = y0 + y;
        if (GetNodeXY(GetJiaoDianIndex(s.HIDE, s.ZIDE), x, y)) s.XE = x0 + x, s.YE = y0 + y;
        ++i;
    }
    // Fenders stay as they are, so the members go without DeleteKCGJ.
    for (int i = 0; i < static_cast<int>(KC.size());) {
        if (KC[i]->HID > h) {
            KC.erase(KC.begin() + i);
            // The erase is done directly on the list, so the count has to be updated by hand.
            NKC = static_cast<int>(KC.size());
        } else {
            ++i;
        }
    }
    for (int i = 0; i < static_cast<int>(XCZ.size());) {
        if (XCZ[i]->ZXID > h)
            DeleteXCZ(i);
        else
            ++i;
    }
    return 1;
}
