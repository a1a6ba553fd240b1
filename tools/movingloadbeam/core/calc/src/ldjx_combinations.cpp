// The three load combinations and the load-position query.

#include <algorithm>

#include "movingloadbeam/ldjx_ji_suan.h"

namespace {

// Least share, in the sense of the extreme asked for, at which a load case counts as contributing
// in a load-position query; a case whose component is zero or rounding noise stays unmarked.
constexpr double kContributionTol = 1e-6;

}  // namespace

// The item counts come from combination 0 and are used for all three combinations, which must
// therefore be sized alike. Sections combine all three quantities; supports combine quantity 1
// only, so their other quantities stay as Reset leaves them.
int CLdjxJiSuan::CalCombinations() {
    CLdjxResult& r = Result();
    for (CLdjxCaseResult& c : r.m_combination) c.Reset();
    for (int k = 0; k < static_cast<int>(r.m_combination[0].m_section.size()); ++k)
        for (int q = 0; q < 3; ++q) CombineItem(0, k, q);
    for (int k = 0; k < static_cast<int>(r.m_combination[0].m_support.size()); ++k) CombineItem(1, k, 1);
    return 1;
}

int CLdjxJiSuan::CombineItem(int kind, int item, int q) {
    const CLdjxData& d = Data();
    CLdjxResult& r = Result();
    const int n = std::clamp(d.m_nKua, 0, kLdjxMaxSpans);
    for (int c = 0; c < 3; ++c) {
        const double dead = c == 0 ? d.m_fGammaG : 1.0;
        const double live = c == 0 ? d.m_fGammaQ : 1.0;
        const double machinery = c == 0 ? d.m_jiXie.m_fFactor : 1.0;
        CLdjxEnvelope& into = Items(r.m_combination[static_cast<std::size_t>(c)], kind)[static_cast<std::size_t>(item)];
        auto add = [&](int loadCase, double f) {
            // A case number outside the list, such as −1, adds nothing, so callers need not test
            // whether a load has a case.
            if (loadCase < 0 || loadCase >= static_cast<int>(r.m_cases.size())) return;
            into.AddScaled(Items(r.m_cases[static_cast<std::size_t>(loadCase)], kind)[static_cast<std::size_t>(item)], f, q, -1);
        };
        for (int i = 0; i < n; ++i) {
            if (d.m_bSelfWeight) add(d.m_nSelfCase[static_cast<std::size_t>(i)], dead);
            add(d.m_nDeadCase[static_cast<std::size_t>(i)], dead);
            if (d.m_bLiveArrange) add(d.m_nLiveCase[static_cast<std::size_t>(i)], live);
            const CLdjxKua& kua = d.m_kua[static_cast<std::size_t>(i)];
            for (int j = 0; j < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++j) {
                const CLdjxKuaLoad& load = kua.m_loads[static_cast<std::size_t>(j)];
                // Kind 1 is a permanent load and takes the dead factor unconditionally; other
                // kinds are live and enter case by case only when live loads are arranged.
                if (load.m_nKind == 1)
                    add(load.m_nCase, dead);
                else if (d.m_bLiveArrange)
                    add(load.m_nCase, live);
            }
        }
        // The single all-live case replaces the separate live cases above; the two branches
        // exclude each other, so live load is not counted twice.
        if (!d.m_bLiveArrange && d.m_nAllLiveCase >= 0) add(d.m_nAllLiveCase, live);
        add(d.m_jiXie.m_nCase, machinery);
    }
    return 1;
}

// Brings the item and section into range instead of rejecting them. With 3 spans, item 5 becomes
// support 3 for kind 1, as there is one support more than spans, but span 2 for a section. Side
// and extreme are left as given and must be 0 or 1, since they index the envelope directly.
int NormalizeQuery(CLdjxQuery& query, const CLdjxSections& sections) {
    if (query.m_nKind == 2) query.m_nKind = 0;
    const int n = sections.SpanCount();
    if (query.m_nKind == 1) {
        query.m_nQuantity = 1;
        query.m_nItem = std::clamp(query.m_nItem, 0, std::max(n, 0));
        query.m_nSection = 0;
        return 1;
    }
    if (n <= 0) {
        query.m_nItem = query.m_nSection = 0;
        return 1;
    }
    query.m_nItem = std::clamp(query.m_nItem, 0, n - 1);
    const int last = sections.CountIn(query.m_nItem) - 1;
    // A span without sections gives last = −1; the inner max keeps the clamp's bounds in order and
    // yields section 0.
    query.m_nSection = std::clamp(query.m_nSection, 0, std::max(last, 0));
    return 1;
}

// Reads one extreme of combination 0, then marks the cases behind it by looking at each case's own
// vector for the same quantity, side and extreme. The results go to the query, and the active
// flags are written into the input data.
int CLdjxJiSuan::QueryLoadPosition() {
    CLdjxData& d = Data();
    CLdjxResult& r = Result();
    CLdjxQuery& query = r.m_query;
    NormalizeQuery(query, r.m_sections);
    const int kind = query.m_nKind;
    // Before any run there are no sections to query.
    if (kind == 0 && (query.m_nItem < 0 || query.m_nItem >= r.m_sections.SpanCount())) return 0;
    // Sections are stored in one flat list over all spans, so the span's first index is added; a
    // support's item number is its index already.
    const int item = kind == 0 ? r.m_sections.First(query.m_nItem) + query.m_nSection : query.m_nItem;
    const int q = query.m_nQuantity;
    const int s = query.m_nSide;
    const int e = query.m_nExtreme;
    // Extreme 0 gives −1 and extreme 1 gives +1, so one test serves both: for the minimum, a case
    // value of −3 becomes 3 and counts, while +3 becomes −3 and does not.
    const double sigma = 2.0 * e - 1.0;
    auto& combined = Items(r.m_combination[0], kind);
    if (item < 0 || item >= static_cast<int>(combined.size())) return 0;
    query.m_result = combined[static_cast<std::size_t>(item)].m_v[q][s][e];

    const int cases = static_cast<int>(r.m_cases.size());
    query.m_nCases = cases;
    query.m_nCaseIndex.resize(static_cast<std::size_t>(cases));
    for (int k = 0; k < cases; ++k) query.m_nCaseIndex[static_cast<std::size_t>(k)] = k;
    // Flags and vectors are cleared on every query, so a case left unmarked below reads as no
    // contribution with a zero vector.
    query.m_bContributes.assign(static_cast<std::size_t>(cases), 0);
    query.m_caseVector.assign(static_cast<std::size_t>(cases), CLdjxVec3{});
    auto vectorOf = [&](int c) -> const CLdjxVec3& {
        return Items(r.m_cases[static_cast<std::size_t>(c)], kind)[static_cast<std::size_t>(item)].m_v[q][s][e];
    };
    auto mark = [&](int c) {
        if (c < 0 || c >= cases) return;
        query.m_bContributes[static_cast<std::size_t>(c)] = 1;
        query.m_caseVector[static_cast<std::size_t>(c)] = vectorOf(c);
    };
    auto counts = [&](int c) { return c >= 0 && c < cases && sigma * vectorOf(c).m_f[q] > kContributionTol; };
    const int n = std::clamp(d.m_nKua, 0, kLdjxMaxSpans);
    for (int j = 0; j < n; ++j) {
        const std::size_t sj = static_cast<std::size_t>(j);
        mark(d.m_nSelfCase[sj]);
        d.m_bSelfActive[sj] = 1;
        mark(d.m_nDeadCase[sj]);
        d.m_bDeadActive[sj] = 1;
        // A live case is marked only if it pushes towards the extreme; otherwise its flag is set
        // to 0, which also clears the answer of an earlier query.
        d.m_bLiveActive[sj] = counts(d.m_nLiveCase[sj]) ? 1 : 0;
        if (d.m_bLiveActive[sj]) mark(d.m_nLiveCase[sj]);
        CLdjxKua& kua = d.m_kua[sj];
        for (int l = 0; l < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++l) {
            CLdjxKuaLoad& load = kua.m_loads[static_cast<std::size_t>(l)];
            load.m_bActive = 0;
            if (load.m_nKind == 1 || counts(load.m_nCase)) {
                mark(load.m_nCase);
                load.m_bActive = 1;
            }
        }
    }
    if (counts(d.m_jiXie.m_nCase)) {
        mark(d.m_jiXie.m_nCase);
        d.m_jiXie.m_bActive = 1;
    }
    if (!d.m_bLiveArrange && d.m_nAllLiveCase >= 0) d.SetCaseActive(d.m_nAllLiveCase, 1);
    return 1;
}
