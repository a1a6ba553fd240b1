/*
 * Enumerates bar arrangements from fixed diameter and spacing lists, keeps those whose area lies
 * within an allowed percentage of the requirement, and picks one for longitudinal bars, stirrups
 * or slabs. The FindAll functions filter and rank through Candidates and leave the result in the
 * selector's m_Items. The ByAs functions run them again and again while RunTrials widens
 * m_fPercent, until the list holds a usable entry. The selector is thus input and working state at
 * once: a search overwrites its m_fAs, m_fPercent and m_Items. For spacing forms the edition in
 * G_guifan also decides which diameter lists apply.
 */
#include "sectiondesign/bar_select.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <numbers>

#include <calcframe/globals.h>
#include <winport/encoding.h>

namespace {

using namespace sectiondesign::barlists;

// Replaces a requirement near zero, because Candidates::Add divides by the requirement.
constexpr float kSmallestRequirement = 0.00001f;
constexpr std::size_t kMaxCandidates = 1000;
constexpr int kMaxPairCount = 500;
constexpr int kTrials = 100;
constexpr float kFirstDeviation = 5.0f;
constexpr float kDeviationStep = 5.0f;

// float → int toward zero, kept inside the int range.
int TruncToInt(float v) {
    // NaN compares false with both limits below, so it needs its own test before the cast.
    if (std::isnan(v)) return 0;
    // Casting a float outside the int range is undefined. The limits stay well inside that range,
    // so the q + 1 in XuanZongJin_FindAll cannot overflow.
    if (v < -2.0e9f) return -2000000000;
    if (v > 2.0e9f) return 2000000000;
    return static_cast<int>(v);
}

float FlooredRequirement(float required) {
    // A tiny negative requirement also becomes the positive minimum; larger negative values pass
    // through unchanged.
    return std::fabs(required) < kSmallestRequirement ? kSmallestRequirement : required;
}

bool OlderEdition() { return G_guifan == 89 || G_guifan == 96; }

// The arrangements that pass the deviation test, in generation order; the
// 1000th is overwritten by every later one.
class Candidates {
public:
    Candidates(float required, float allowed) : required_(required), allowed_(allowed) {}

    // Taking the full capacity here means push_back in Add does not reallocate, so a lack of
    // memory shows up before the enumeration starts and the FindAll functions can return 0 with an
    // empty list.
    bool Reserve() {
        try {
            work_.reserve(kMaxCandidates);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    void Add(float provided, int d1, int n1, int s1, int d2, int n2, int s2) {
        // Percentage relative to the requirement, negative when too little is provided: 1050 for a
        // required 1000 gives 5.0, and 950 gives -5.0.
        const float deviation = (provided - required_) / required_ * 100.0f;
        // The limit itself fails, so a deviation of 5.0 is rejected at an allowed 5. Written as a
        // negation, the test also rejects NaN.
        if (!(std::fabs(deviation) < allowed_)) return;
        CXuanJinItem item;
        item.m_nD1 = d1, item.m_nN1 = n1, item.m_nS1 = s1;
        item.m_nD2 = d2, item.m_nN2 = n2, item.m_nS2 = s2;
        item.m_fAs = provided;
        item.m_fDeviation = deviation;
        if (work_.size() < kMaxCandidates)
            work_.push_back(item);
        else
            work_.back() = item;
    }

    // Best first (equal deviations in generation order), under-provision
    // only when asked for; a second group without bars is dropped.
    void MoveTo(std::vector<CXuanJinItem>& out, int includeUnder, bool spacingForm) {
        // The sort must be stable, since the order of generation decides between equal deviations
        // and callers take the first suitable entry.
        std::stable_sort(work_.begin(), work_.end(), [](const CXuanJinItem& a, const CXuanJinItem& b) {
            return std::fabs(a.m_fDeviation) < std::fabs(b.m_fDeviation);
        });
        // Iterates over copies, because the second group may be cleared. Entries are appended, so
        // the caller has to empty the list first.
        for (CXuanJinItem item : work_) {
            if (item.m_fDeviation < 0.0f && !includeUnder) continue;
            // Spacing forms leave both counts at 0, so there the second diameter tells whether a
            // second group exists. Counted forms carry the second diameter even when its count
            // came out as 0, so there the count decides.
            const bool single = spacingForm ? item.m_nD2 == 0 : item.m_nN2 == 0;
            if (single) item.m_nD2 = item.m_nN2 = item.m_nS2 = 0;
            out.push_back(item);
        }
    }

private:
    float required_;
    float allowed_;
    std::vector<CXuanJinItem> work_;
};

// The bounds of a selector and its diameter test.
struct DiameterRange {
    float b1, b2;
    int rangeMode;
    bool Passes(int d) const {
        const float fd = static_cast<float>(d);
        // Mode 0 accepts just the two bounds themselves. Other modes accept the closed interval
        // between them, in either order: bounds 25 and 16 let 16, 20 and 25 pass.
        if (rangeMode == 0) return fd == b1 || fd == b2;
        return std::min(b1, b2) <= fd && fd <= std::max(b1, b2);
    }
};

std::span<const int> CountedList(int grade) {
    if (grade == 1) return kL9;
    if (grade == 4) return kL14;
    return kL15;
}

std::span<const int> SpacingFormList(int grade, std::span<const int> grade1, std::span<const int> other,
                                     std::span<const int> grade4, bool byEdition) {
    if (grade == 1) return grade1;
    // The grade 4 list applies only when the caller asks for the edition rule and the edition is
    // neither 89 nor 96. Callers that pass false can therefore hand over an empty grade4 span.
    if (byEdition && !OlderEdition() && grade == 4) return grade4;
    return other;
}

// Runs `trial` with the allowed deviation 5, 10, … until it finds bars, at
// most 100 times; the last value stays in `allowed`.
bool RunTrials(float& allowed, const std::function<bool()>& trial) {
    // The caller's own deviation is overwritten. Trial t, counted from 0, runs with 5 + 5t, so the
    // hundredth uses 500 percent.
    allowed = kFirstDeviation;
    for (int t = 0; t < kTrials; ++t) {
        // Widening before the trial instead of after it keeps the successful value in `allowed`.
        if (t > 0) allowed += kDeviationStep;
        if (trial()) return true;
    }
    return false;
}

int StirrupEnumeration(CXuanGuJin& sel, int includeUnder, std::span<const int> diameters,
                       std::span<const int> spacings) {
    sel.m_Items.clear();
    // The requirement is spread over m_fLength, to match the candidates' area divided by spacing.
    const float required = FlooredRequirement(sel.m_fAs / sel.m_fLength);
    Candidates found(required, sel.m_fPercent);
    if (!found.Reserve()) return 0;
    // Spacings vary fastest, which fixes the order among equal deviations. Two legs of diameter 8
    // at spacing 100 provide 50.27 / 100 * 2 = 1.005.
    for (int d : diameters)
        for (int s : spacings) found.Add(BarArea(static_cast<float>(d)) / static_cast<float>(s) * sel.m_nLegs, d, 0, s, 0, 0, 0);
    found.MoveTo(sel.m_Items, includeUnder, true);
    return 1;
}

int SlabEnumeration(CXuanBanJin& sel, int includeUnder, std::span<const int> diameters,
                    std::span<const int> spacings) {
    sel.m_Items.clear();
    const float required = FlooredRequirement(sel.m_fAs);
    const DiameterRange range{sel.m_fD1, sel.m_fD2, sel.m_nRangeMode};
    Candidates found(required, sel.m_fPercent);
    if (!found.Reserve()) return 0;
    for (std::size_t i = 0; i < diameters.size(); ++i) {
        const int di = diameters[i];
        if (!range.Passes(di)) continue;
        const float ai = BarArea(static_cast<float>(di));
        // Starting at i visits a pair of diameters once instead of in both orders, and j == i
        // stands for a single diameter.
        for (std::size_t j = i; j < diameters.size(); ++j) {
            const int dj = diameters[j];
            if (!range.Passes(dj)) continue;
            const float aj = BarArea(static_cast<float>(dj));
            for (int s : spacings) {
                // Areas are per 1000 of width. Diameter 10 at 200 gives 78.54 * 1000 / 200 =
                // 392.7; a pair has both diameters at the same spacing s, so 10 and 12 at 200 give
                // 958.2.
                if (j == i)
                    found.Add(ai * 1000.0f / static_cast<float>(s), di, 0, s, 0, 0, 0);
                else
                    found.Add((ai + aj) * 1000.0f / static_cast<float>(s), di, 0, s, dj, 0, s);
            }
        }
    }
    found.MoveTo(sel.m_Items, includeUnder, true);
    // Returns 1 for an empty list too; 0 means that the memory could not be reserved.
    return 1;
}

// The stirrup or slab enumeration of one stage, by edition.
template <class Selector, class Plain, class ByEdition>
bool SpacingStage(Selector& sel, std::span<const int> spacings, Plain plain, ByEdition byEdition) {
    // The two calls differ in their lists and in the extra grade 4 list. Both pass 0 for
    // includeUnder, so under-provided arrangements do not reach a selection.
    if (OlderEdition())
        plain(sel, 0, std::span<const int>(kS4), std::span<const int>(kS11), spacings);
    else
        byEdition(sel, 0, std::span<const int>(kS7), std::span<const int>(kL15), std::span<const int>(kS13), spacings);
    // The list is tested rather than the return code, which is 1 even when nothing passed.
    return !sel.m_Items.empty();
}

// The first single-diameter candidate of a slab list: the outputs hold one
// group, and a pair's first group alone provides far less.
const CXuanJinItem* FirstSingle(const CXuanBanJin& sel) {
    // The list is already ranked, so the first single-diameter entry is also the closest one.
    for (const CXuanJinItem& item : sel.m_Items)
        if (item.m_nD2 == 0) return &item;
    return nullptr;
}

// Both stages of the slab selection; the stage that served in `stage`.
int SlabByAs(CXuanBanJin& sel, float As, int* d, int* s, int* stage, std::span<const int> first,
             std::span<const int> second) {
    *d = 0;
    *s = 0;
    sel.m_fAs = As;
    int stageNo = 0;
    // The second spacing list gets its turn after the first has failed at all 100 deviations, and
    // RunTrials then starts again from 5.
    for (std::span<const int> spacings : {first, second}) {
        ++stageNo;
        const bool found = RunTrials(sel.m_fPercent, [&] {
            SpacingStage(sel, spacings, XuanBanJin_FindAll, XuanBanJin_FindAllByGuiFan);
            const CXuanJinItem* best = FirstSingle(sel);
            // A list made up of pairs alone counts as a failure, so the deviation widens further.
            if (!best) return false;
            *d = best->m_nD1;
            *s = best->m_nS1;
            return true;
        });
        // Written before the result is tested, so after a failed selection it holds 2 while d and
        // s are still 0.
        if (stage) *stage = stageNo;
        if (found) return 1;
    }
    return 0;
}

// Counted selection after the early exits: the first candidate that `take`
// accepts, widening the deviation.
template <class Take>
bool CountedTrials(CXuanZongJin& sel, float As, Take take) {
    // Has to be set before the trials, because XuanZongJin_FindAll reads the requirement from the
    // selector.
    sel.m_fAs = As;
    return RunTrials(sel.m_fPercent, [&] {
        XuanZongJin_FindAll(sel, 0);
        for (const CXuanJinItem& item : sel.m_Items)
            if (take(item)) return true;
        return false;
    });
}

void MoveSecondIntoFirst(int* n1, int* d1, int* n2, int* d2) {
    // Keeps callers from seeing an empty first group beside a filled second one. This arises when
    // both bars of a first group become corner bars: 2 of 25 with 3 of 20 leaves 0 and 3, which
    // turns into 3 of 20 and 0.
    if (*n1 == 0 && *n2 != 0) {
        *n1 = *n2;
        *d1 = *d2;
        *n2 = 0;
    }
}

std::string GradeMark(int grade, int symbolFont) {
    static constexpr char kLetters[] = {'d', 'D', 'T'};
    static constexpr unsigned char kSymbols[] = {0x82, 0x83, 0x8B};
    // Grades outside 1 to 3 have no mark. The string builders then leave `out` as it was and still
    // return 1.
    if (grade < 1 || grade > 3) return {};
    if (symbolFont) return winport::SymbolText(kSymbols[grade - 1]);
    return std::string(1, kLetters[grade - 1]);
}

}  // namespace

namespace sectiondesign::barlists {
float BarArea(float d) { return static_cast<float>(static_cast<double>(d) * d * std::numbers::pi / 4.0); }
}  // namespace sectiondesign::barlists

int CXuanJinItem::FormGenShuString(int grade, std::string& out, int symbolFont) const {
    const std::string mark = GradeMark(grade, symbolFont);
    if (mark.empty()) return 1;
    out = std::to_string(m_nN1) + mark + std::to_string(m_nD1);
    // Relies on MoveTo having zeroed the diameter of an empty second group. Grade 2 without the
    // symbol font gives, for example, 4D25+2D20.
    if (m_nD2 != 0) out += "+" + std::to_string(m_nN2) + mark + std::to_string(m_nD2);
    return 1;
}

int CXuanJinItem::FormJianJuString(int grade, std::string& out, int symbolFont) const {
    const std::string mark = GradeMark(grade, symbolFont);
    if (mark.empty()) return 1;
    out = mark + std::to_string(m_nD1) + "@" + std::to_string(m_nS1);
    if (m_nD2 != 0) out += "+" + mark + std::to_string(m_nD2) + "@" + std::to_string(m_nS2);
    return 1;
}

int XuanZongJin_FindAll(CXuanZongJin& sel, int includeUnder) {
    sel.m_Items.clear();
    const float required = FlooredRequirement(sel.m_fAs);
    const DiameterRange range{sel.m_fD1, sel.m_fD2, sel.m_nRangeMode};
    const std::span<const int> diameters = CountedList(sel.m_nGrade);
    Candidates found(required, sel.m_fPercent);
    if (!found.Reserve()) return 0;
    for (std::size_t i = 0; i < diameters.size(); ++i) {
        const int di = diameters[i];
        if (!range.Passes(di)) continue;
        const float ai = BarArea(static_cast<float>(di));
        // Two more than the whole number of bars that fit in the requirement. For 1000 and
        // diameter 20 the ratio is 3.18, so ni is 5 and the single-diameter loop tries 1 to 4
        // bars, the last being the first count above the requirement.
        const int ni = TruncToInt(required / ai + 2.0f);
        for (std::size_t j = i; j < diameters.size(); ++j) {
            const int dj = diameters[j];
            if (!range.Passes(dj)) continue;
            if (j == i) {
                // Small requirements make the lower end zero or negative, hence the test for n >=
                // 1.
                for (int n = ni - 4; n <= ni - 1; ++n)
                    if (n >= 1) found.Add(static_cast<float>(n) * ai, di, n, 0, 0, 0, 0);
                continue;
            }
            const float aj = BarArea(static_cast<float>(dj));
            // The cap of 500 bounds the work when the requirement is very large.
            for (int n1 = 1; n1 < ni && n1 <= kMaxPairCount; ++n1) {
                const float first = static_cast<float>(n1) * ai;
                const int q = TruncToInt((required - first) / aj);
                // Tries the counts on either side of the remainder. For 1000 with one bar of 20
                // and the rest in 25, 685.8 / 490.9 gives q = 1, so one bar falls short with 805
                // and two exceed it with 1296.
                for (int n2 : {q, q + 1}) found.Add(first + static_cast<float>(n2) * aj, di, n1, 0, dj, n2, 0);
            }
        }
    }
    found.MoveTo(sel.m_Items, includeUnder, false);
    return 1;
}

int XuanGuJin_FindAll(CXuanGuJin& sel, int includeUnder, std::span<const int> grade1, std::span<const int> other,
                      std::span<const int> spacings) {
    return StirrupEnumeration(sel, includeUnder, SpacingFormList(sel.m_nGrade, grade1, other, {}, false), spacings);
}

int XuanGuJin_FindAllByGuiFan(CXuanGuJin& sel, int includeUnder, std::span<const int> grade1,
                              std::span<const int> other, std::span<const int> grade4, std::span<const int> spacings) {
    return StirrupEnumeration(sel, includeUnder, SpacingFormList(sel.m_nGrade, grade1, other, grade4, true),
                              spacings);
}

int XuanBanJin_FindAll(CXuanBanJin& sel, int includeUnder, std::span<const int> grade1, std::span<const int> other,
                       std::span<const int> spacings) {
    return SlabEnumeration(sel, includeUnder, SpacingFormList(sel.m_nGrade, grade1, other, {}, false), spacings);
}

int XuanBanJin_FindAllByGuiFan(CXuanBanJin& sel, int includeUnder, std::span<const int> grade1,
                               std::span<const int> other, std::span<const int> grade4, std::span<const int> spacings) {
    return SlabEnumeration(sel, includeUnder, SpacingFormList(sel.m_nGrade, grade1, other, grade4, true), spacings);
}

int XuanZongJin_ByAs(CXuanZongJin& sel, float As, int* n1, int* d1, int* n2, int* d2, int dSmall) {
    *n1 = *n2 = 0;
    *d1 = TruncToInt(sel.m_fD1);
    *d2 = TruncToInt(sel.m_fD2);
    // One small bar is enough if its area is strictly larger than As. This exit and the next leave
    // the selector untouched, so m_Items may still hold an earlier result.
    if (BarArea(static_cast<float>(dSmall)) > As) {
        *n1 = 1, *d1 = dSmall;
        return 1;
    }
    // The outputs still hold the truncated bounds here; they also remain there, with zero counts,
    // when no candidate is found.
    const int dm = std::min(*d1, *d2);
    if (BarArea(static_cast<float>(dm)) > As) {
        *n1 = 1, *d1 = dm;
        return 1;
    }
    const bool found = CountedTrials(sel, As, [&](const CXuanJinItem& item) {
        *n1 = item.m_nN1, *d1 = item.m_nD1;
        *n2 = item.m_nN2, *d2 = item.m_nD2;
        return true;
    });
    MoveSecondIntoFirst(n1, d1, n2, d2);
    return found ? 1 : 0;
}

int XuanZongJin_ByAsJiaoJin(CXuanZongJin& sel, float As, int* dCorner, int* n1, int* d1, int* n2, int* d2,
                            int dSmall) {
    *n1 = *n2 = 0;
    *dCorner = *d1 = TruncToInt(sel.m_fD1);
    *d2 = TruncToInt(sel.m_fD2);
    // The two corner bars alone may cover As; then both counts stay 0.
    if (2.0f * BarArea(static_cast<float>(dSmall)) > As) {
        *dCorner = dSmall;
        return 1;
    }
    const int dm = std::min(*d1, *d2);
    if (2.0f * BarArea(static_cast<float>(dm)) > As) {
        *dCorner = dm;
        return 1;
    }
    const bool found = CountedTrials(sel, As, [&](const CXuanJinItem& item) {
        // Two bars of one group become the corner bars and leave its count. 3 of 20 with 2 of 16
        // gives corners of 20, one further 20 and two 16.
        if (item.m_nN1 >= 2) {
            *dCorner = item.m_nD1;
            *n1 = item.m_nN1 - 2, *n2 = item.m_nN2;
        } else if (item.m_nN2 >= 2) {
            *dCorner = item.m_nD2;
            *n1 = item.m_nN1, *n2 = item.m_nN2 - 2;
        } else {
            // One bar of each diameter cannot supply an equal pair of corners, so the next
            // candidate is tried.
            return false;
        }
        *d1 = item.m_nD1, *d2 = item.m_nD2;
        return true;
    });
    MoveSecondIntoFirst(n1, d1, n2, d2);
    return found ? 1 : 0;
}

int XuanZongJin_GenShu(CXuanZongJin& sel, float As, int* n) {
    const float area = BarArea(static_cast<float>(std::min(TruncToInt(sel.m_fD1), TruncToInt(sel.m_fD2))));
    // Takes the first count strictly above As, up to 100 bars of the smaller bound. For 800 and
    // diameter 16, four bars give 804.2. Beyond 100 bars the count is 0 and so is the return
    // value.
    for (int count = 1; count <= kTrials; ++count)
        if (static_cast<float>(count) * area > As) {
            *n = count;
            return 1;
        }
    *n = 0;
    return 0;
}

int XuanGuJin_ByAs(CXuanGuJin& sel, float required, int* d, int* s) {
    *d = 0;
    *s = TruncToInt(sel.m_fLength);
    // StirrupEnumeration divides this by m_fLength, so the value is the total over that length,
    // not a ratio.
    sel.m_fAs = required;
    for (std::span<const int> spacings : {std::span<const int>(kP5), std::span<const int>(kP30)}) {
        const bool found = RunTrials(sel.m_fPercent, [&] {
            // Stirrup candidates have a single group, so the front entry can be used directly,
            // without the search that slabs need.
            if (!SpacingStage(sel, spacings, XuanGuJin_FindAll, XuanGuJin_FindAllByGuiFan)) return false;
            *d = sel.m_Items.front().m_nD1;
            *s = sel.m_Items.front().m_nS1;
            return true;
        });
        if (found) return 1;
    }
    return 0;
}

int XuanBanJin_ByAs(CXuanBanJin& sel, float As, int* d, int* s) {
    return SlabByAs(sel, As, d, s, nullptr, kP5, kP30);
}

int XuanBanJin_ByAsStage(CXuanBanJin& sel, float As, int* d, int* s, int* stage) {
    // Same search as XuanBanJin_ByAs but with other spacing lists, and it reports which of them
    // served.
    return SlabByAs(sel, As, d, s, stage, kP3, kP27);
}
