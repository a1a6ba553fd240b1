// The segment's data checks. They only read the segment; every message
// begins with "错误：" (an error) or "警告：" (a warning).

#include <cmath>
#include <cstdlib>

#include <quaytables/double_rect.h>

#include "piermodel/pdqw_jiegouduan.h"

namespace {

// Add() reads the kind of message from this text, so it must stand at the very start, ahead of the
// caller's prefix.
constexpr const char* kError = "错误：";
constexpr const char* kWarning = "警告：";
constexpr double kLevelTolerance = 1e-5;
constexpr double kGridPointTolerance = 1e-5;

// Selections of FormRect.
constexpr int kShortAxisCaps = 0, kCapsOnTransverse = 1, kCapsOnLongitudinal = 2, kLongAxisCaps = 3, kAllCaps = 4;

void Add(std::vector<CPDQWCheckMsg>& msgs, const std::string& text) {
    CPDQWCheckMsg m;
    // rfind with position 0 matches only at the beginning. Tag 0 marks an error and 1 everything
    // else.
    m.tag = text.rfind(kError, 0) == 0 ? 0 : 1;
    m.text = text;
    msgs.push_back(m);
}

std::string Label(int longitudinal) { return CPDQWZhouXian::GetBHZ(longitudinal, 0); }

}  // namespace

void CPDQWJieGouDuan::GetZMName(const CPDQWZhuangMao* cap, std::string& name) const {
    name.clear();
    if (!cap) return;
    // An index outside DZX fails this test and the cap is named by its long axes instead, so DZX
    // is not read out of range.
    if (cap->BD == 1 && cap->DZXID >= 0 && cap->DZXID < static_cast<int>(DZX.size())) {
        const CPDQWDuanZhouXian& p = *DZX[cap->DZXID];
        if (p.TYPE != 0)
            name = "横轴(" + std::to_string(p.IDH) + ")上短轴线桩帽";
        else
            name = "纵轴(" + Label(p.IDZ) + ")上短轴线桩帽";
        return;
    }
    name = "桩帽(" + std::to_string(cap->HZXID) + "-" + Label(cap->ZZXID) + ")";
}

int CPDQWJieGouDuan::CheckZhuangMao(const std::string& prefix, std::vector<CPDQWCheckMsg>& msgs) const {
    msgs.clear();
    // A work list of caps not yet matched. A cap is taken out when found, which shortens later
    // searches and leaves ZM itself untouched.
    std::vector<const CPDQWZhuangMao*> left;
    for (const auto& c : ZM) left.push_back(c.get());
    // The first and last axes in both directions are left out, as no cap is required there. With 8
    // axes, 1 to 6 are looked at.
    for (int j = 1; j <= xzxNum - 2; ++j)
        for (int i = 1; i <= yzxNum - 2; ++i) {
            auto it = left.begin();
            while (it != left.end() && !((*it)->BD == 0 && (*it)->HZXID == j && (*it)->ZZXID == i)) ++it;
            if (it != left.end())
                left.erase(it);
            else
                Add(msgs, std::string(kWarning) + prefix + "横轴(" + std::to_string(j) + ")和纵轴(" + Label(i) +
                              ")交点处无桩帽!");
        }
    return static_cast<int>(msgs.size());
}

// Fills three parallel lists: entry n of caps, rects and names belongs to the same cap. Skipped
// caps are left before the first push, which keeps them in step. key is read only for the two
// single-axis selections, and an unknown selection gives empty lists.
void CPDQWJieGouDuan::FormRect(std::vector<CPDQWZhuangMao*>& caps, std::vector<quaytables::CDoubleRect>& rects,
                               std::vector<std::string>& names, int selection, int key) const {
    caps.clear();
    rects.clear();
    names.clear();
    for (const auto& c : ZM) {
        const bool onShort = c->BD == 1;
        bool take = false;
        switch (selection) {
        case kShortAxisCaps: take = onShort; break;
        case kCapsOnTransverse: take = !onShort && c->HZXID == key; break;
        case kCapsOnLongitudinal: take = !onShort && c->ZZXID == key; break;
        case kLongAxisCaps: take = !onShort; break;
        case kAllCaps: take = true; break;
        default: break;
        }
        double x = 0, y = 0;
        // A cap without a node of the current axes has no rectangle.
        if (!take || !GetNodeXY(GetZMNodeIndex(c.get()), x, y)) continue;
        // The rectangle is centred on the node and then shifted by the offset, with L along x and
        // B along y. For a node at x = 9, L = 2 and XOFF = 0.5 it runs from 8.5 to 10.5.
        const double x1 = x - c->L / 2 + c->XOFF, y1 = y - c->B / 2 + c->YOFF;
        caps.push_back(c.get());
        rects.emplace_back(x1, y1, x1 + c->L, y1 + c->B);
        std::string name;
        GetZMName(c.get(), name);
        names.push_back(name);
    }
}

// Looks for the first overlapping pair within one set and stops there. first receives the index of
// the pair's earlier cap in caps, not in ZM, and is left unchanged if there is no overlap. Caps
// with BV set take no part.
int CPDQWJieGouDuan::IsChongDieRect(const std::vector<CPDQWZhuangMao*>& caps,
                                    const std::vector<quaytables::CDoubleRect>& rects, int* first) const {
    for (std::size_t a = 0; a < caps.size(); ++a) {
        if (caps[a]->BV) continue;
        for (std::size_t b = a + 1; b < caps.size(); ++b) {
            if (caps[b]->BV || !rects[a].IntersectRect(rects[b])) continue;
            if (first) *first = static_cast<int>(a);
            return 1;
        }
    }
    return 0;
}

int CPDQWJieGouDuan::IsChongDieRect(const std::vector<CPDQWZhuangMao*>& capsA,
                                    const std::vector<quaytables::CDoubleRect>& rectsA,
                                    const std::vector<CPDQWZhuangMao*>& capsB,
                                    const std::vector<quaytables::CDoubleRect>& rectsB, std::vector<int>& hits) const {
    // Collects the caps of set B that overlap something in set A. The break after a hit keeps an
    // index from being entered twice.
    hits.clear();
    for (std::size_t b = 0; b < capsB.size(); ++b) {
        if (capsB[b]->BV) continue;
        for (std::size_t a = 0; a < capsA.size(); ++a)
            if (!capsA[a]->BV && rectsA[a].IntersectRect(rectsB[b])) {
                hits.push_back(static_cast<int>(b));
                break;
            }
    }
    return hits.empty() ? 0 : 1;
}

int CPDQWJieGouDuan::CheckZMPos(std::vector<std::string>& texts) const {
    int result = 1;
    for (const auto& c : ZM) {
        if (c->BV) continue;
        // The offset may reach half the cap's size, so that the cap still covers its node. With B
        // = 2, a YOFF of 1 passes and 1.1 does not. XOFF goes with L and YOFF with B.
        if (std::fabs(c->YOFF) > c->B / 2 || std::fabs(c->XOFF) > c->L / 2) {
            std::string name;
            GetZMName(c.get(), name);
            texts.push_back(std::string(kError) + name + "不能偏移出轴线");
            result = 0;
        }
    }
    return result;
}

// Compares caps along one axis at a time, then the short-axis caps with each other, and finally
// those with the long-axis caps. Texts are added to what the caller already has.
int CPDQWJieGouDuan::CheckZMOverlap(std::vector<std::string>& texts) const {
    int result = 1;
    std::vector<CPDQWZhuangMao*> caps;
    std::vector<quaytables::CDoubleRect> rects;
    std::vector<std::string> names;
    int first = 0;
    for (int k = 1; k <= xzxNum - 1; ++k) {
        FormRect(caps, rects, names, kCapsOnTransverse, k);
        // Only the first pair is reported, so an axis gives at most one text however many of its
        // caps overlap.
        if (IsChongDieRect(caps, rects, &first)) {
            texts.push_back(std::string(kError) + "横轴线" + std::to_string(caps[first]->HZXID) + "上的桩帽出现重叠");
            result = 0;
        }
    }
    for (int k = 1; k <= yzxNum - 1; ++k) {
        FormRect(caps, rects, names, kCapsOnLongitudinal, k);
        if (IsChongDieRect(caps, rects, &first)) {
            texts.push_back(std::string(kError) + "纵轴线" + Label(caps[first]->ZZXID) + "上的桩帽出现重叠");
            result = 0;
        }
    }
    std::vector<CPDQWZhuangMao*> shortCaps;
    std::vector<quaytables::CDoubleRect> shortRects;
    std::vector<std::string> shortNames;
    // Kept in separate lists because they are needed again below, while caps and rects are
    // refilled with the long-axis caps.
    FormRect(shortCaps, shortRects, shortNames, kShortAxisCaps, 0);
    if (IsChongDieRect(shortCaps, shortRects, &first)) {
        texts.push_back(std::string(kError) + "短轴线上的桩帽其他短轴线上的桩帽出现重叠");
        result = 0;
    }
    FormRect(caps, rects, names, kLongAxisCaps, 0);
    std::vector<int> hits;
    if (IsChongDieRect(caps, rects, shortCaps, shortRects, hits)) {
        // hits are indices into the second set passed, so the names must come from shortNames.
        for (int b : hits) texts.push_back(std::string(kError) + shortNames[b] + "与长轴线上的桩帽出现重叠");
        result = 0;
    }
    return result;
}

int CPDQWJieGouDuan::CheckZMSize(std::vector<std::string>& texts) const {
    int result = 1;
    std::vector<CPDQWZhuangMao*> caps;
    std::vector<quaytables::CDoubleRect> rects;
    std::vector<std::string> names;
    FormRect(caps, rects, names, kAllCaps, 0);
    for (std::size_t c = 0; c < caps.size(); ++c) {
        if (caps[c]->BV) continue;
        bool crosses = false;
        for (int t = 0; t < xzxNum && !crosses; ++t)
            for (int l = 0; l < yzxNum && !crosses; ++l) {
                // A cap on long axes naturally covers its own crossing, so that one is left out. A
                // short-axis cap has none, and covering even one crossing counts against it. The
                // outermost axes are included here.
                if (caps[c]->BD == 0 && caps[c]->HZXID == t && caps[c]->ZZXID == l) continue;
                crosses = rects[c].PtInRect(GetHZXPos(t), GetZZXPos(l), kGridPointTolerance) != 0;
            }
        if (crosses) {
            texts.push_back(std::string(kWarning) + names[c] + "尺寸过大已跨越多根轴线");
            result = 0;
        }
    }
    return result;
}

// Runs the plan checks in order and returns 1 only if texts is empty at the end, so a warning
// alone also gives 0.
int CPDQWJieGouDuan::CheckZMPB(std::vector<std::string>& texts, int& errors, int* warnings) const {
    // A cap off its axis ends the check at once; errors and warnings then keep the values the
    // caller gave them.
    if (!CheckZMPos(texts)) return 0;
    CheckZMOverlap(texts);
    // The count must be taken between the two calls: what is in texts now counts as errors, and
    // what CheckZMSize adds counts as warnings.
    errors = static_cast<int>(texts.size());
    CheckZMSize(texts);
    if (warnings) *warnings = static_cast<int>(texts.size()) - errors;
    return texts.empty() ? 1 : 0;
}

int CPDQWJieGouDuan::CheckZhuang(const std::string& prefix, std::vector<CPDQWCheckMsg>& msgs) const {
    msgs.clear();
    std::vector<const CPDQWZhuang*> left;
    for (const auto& p : Z) left.push_back(p.get());
    // Walks ZM by index because ZMID is an index into it.
    for (int k = 0; k < static_cast<int>(ZM.size()); ++k) {
        const CPDQWZhuangMao& cap = *ZM[k];
        std::string name;
        GetZMName(&cap, name);
        auto it = left.begin();
        while (it != left.end() && (*it)->ZMID != k) ++it;
        if (it == left.end()) {
            Add(msgs, std::string(kError) + prefix + name + "下无桩!");
            // Without a pile there is nothing to measure, and it must not be dereferenced at the
            // end of the list.
            continue;
        }
        // Refers to the pile in Z, so it stays valid when its pointer is erased from the work list
        // on the next line.
        const CPDQWZhuang& pile = **it;
        left.erase(it);
        // The pile's offset is measured against half the cap's size, and a pile exactly on the
        // edge still passes.
        if (!(cap.L / 2 >= std::fabs(pile.XOFF) && cap.B / 2 >= std::fabs(pile.YOFF)))
            Add(msgs, std::string(kError) + prefix + name + "下桩超出范围");
    }
    return static_cast<int>(msgs.size());
}

int CPDQWJieGouDuan::CheckHengLiang(const std::string& prefix, std::vector<CPDQWCheckMsg>& msgs) const {
    msgs.clear();
    std::vector<CPDQWLXLXX> line;
    for (int i = 1; i <= xzxNum - 2; ++i) {
        GetHengLiangLXL(i, line);
        bool complete = !line.empty();
        // The first and last entries of the line are not examined, so a missing beam there is
        // accepted. An empty line counts as incomplete.
        for (std::size_t k = 1; complete && k + 1 < line.size(); ++k) complete = line[k].pLiang != nullptr;
        if (!complete)
            Add(msgs, std::string(kError) + prefix + "横轴(" + std::to_string(i) + ")上布置的横梁不完整!");
    }
    return static_cast<int>(msgs.size());
}

int CPDQWJieGouDuan::CheckBan(const std::string& prefix, std::vector<CPDQWCheckMsg>& msgs, double deckTop) const {
    msgs.clear();
    const int style = ZZX.m_bMaTouQianYan;
    for (const auto& slab : BAN) {
        CPDQWLiang *zlS, *zlE, *hlS, *hlE;
        GetLiangOfBan(slab.get(), &zlS, &zlE, &hlS, &hlE);
        // Transverse labels are taken one lower than the axis index, while longitudinal ones use
        // the index itself together with the numbering style of ZZX.
        const std::string ts = CPDQWZhouXian::GetBHH(slab->HIDS - 1), te = CPDQWZhouXian::GetBHH(slab->HIDE - 1);
        const std::string ls = CPDQWZhouXian::GetBHZ(slab->ZIDS, style),
                          le = CPDQWZhouXian::GetBHZ(slab->ZIDE, style);
        const std::string where = "(" + ts + "," + ls + "," + te + "," + le + ")";
        const bool noHeng = !hlS || !hlE, noZong = !zlS || !zlE;
        if (slab->WZ == 13 && noHeng) Add(msgs, std::string(kWarning) + prefix + "横梁区间板" + where + "两侧横梁不完整!");
        if ((slab->WZ == 1 || slab->WZ == 2) && noHeng)
            Add(msgs, std::string(kWarning) + prefix + "边板" + where + "两侧横梁不完整!");
        if ((slab->WZ == 3 || slab->WZ == 4) && noZong)
            Add(msgs, std::string(kWarning) + prefix + "边板" + where + "两侧纵梁不完整!");
        // The level at which the beams should carry the slab: deck top less the two thicknesses,
        // given in millimetres. With deckTop 5.0, HXJ 350 and HYZ 150 it is 4.5.
        const double expected = deckTop - (slab->HXJ + slab->HYZ) * 0.001;
        const auto wrong = [&](const CPDQWLiang* b, int end) {
            return std::fabs(b->GetYZDingBG(end) - expected) > kLevelTolerance;
        };
        // The null test must come before wrong(), which reads the beam. The start beam is asked
        // for its end 1 and the end beam for its end 0.
        if (zlS && wrong(zlS, 1)) Add(msgs, std::string(kError) + prefix + "纵轴" + ls + "(" + ts + "," + te + ")标高有误!");
        if (zlE && wrong(zlE, 0)) Add(msgs, std::string(kError) + prefix + "纵轴" + le + "(" + ts + "," + te + ")标高有误!");
        const auto reachesRear = [&](const CPDQWLiang* b) {
            // An end index is compared with the last longitudinal axis only when its flag is 0,
            // since otherwise it is a point index that could have the same value. Beams reaching
            // that axis are exempt from the level check.
            return (b->DZXS == 0 && b->IDS == yzxNum - 1) || (b->DZXE == 0 && b->IDE == yzxNum - 1);
        };
        // With XHL set, only the longitudinal beams are checked for level, so this must stay after
        // their checks and before the transverse ones.
        if (XHL) continue;
        if (hlS && !reachesRear(hlS) && wrong(hlS, 1))
            Add(msgs, std::string(kError) + prefix + "横轴" + ts + "(" + ls + "," + le + ")标高有误!");
        if (hlE && !reachesRear(hlE) && wrong(hlE, 0))
            Add(msgs, std::string(kError) + prefix + "横轴" + te + "(" + ls + "," + le + ")标高有误!");
    }
    return static_cast<int>(msgs.size());
}

// Applies only when KCTYPE is 0. It adds to msgs without clearing it, so the result is the growth
// since entry and not the total size.
int CPDQWJieGouDuan::CheckKCGJ(const std::string&, std::vector<CPDQWCheckMsg>& msgs) const {
    if (KCTYPE != 0) return 0;
    const std::size_t before = msgs.size();
    // The first and last transverse axes need no such member. For the others one is enough,
    // whatever its type or side.
    for (int c = 1; c <= xzxNum - 2; ++c) {
        bool named = false;
        for (const auto& k : KC) named = named || k->HID == c;
        if (!named) Add(msgs, std::string(kError) + "横轴" + CPDQWZhouXian::GetBHH(c - 1) + "上没有靠船构件!");
    }
    return static_cast<int>(msgs.size() - before);
}
