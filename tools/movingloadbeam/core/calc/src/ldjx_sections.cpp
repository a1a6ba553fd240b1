// Section sampling of the spans and the influence model's items.

#include <algorithm>
#include <limits>

#include <calcframe/numerics/clamp_to_int.h>
#include <calcframe/geo_arrays.h>

#include "movingloadbeam/ldjx_data.h"
#include "movingloadbeam/ldjx_result.h"

// Fills the sections of each span as positions from its left end: an even division plus the places
// where loads stand, begin or end. m_first gives each span's offset in the flat result tables, so
// spans with 7 and 5 sections start at 0 and 7, with m_nTotal at 12.
void CLdjxSections::Build(const CLdjxData& data) {
    const int n = std::max(0, std::min(data.m_nKua, kLdjxMaxSpans));
    const float division = data.m_jiXie.m_fDivLen;
    m_x.assign(static_cast<std::size_t>(n), {});
    m_first.assign(static_cast<std::size_t>(n), 0);
    m_nTotal = 0;
    for (int i = 0; i < n; ++i) {
        const CLdjxKua& kua = data.m_kua[static_cast<std::size_t>(i)];
        const float L = kua.m_fL;
        int d = 4;
        if (division > 0.001f) d = calcframe::ClampToInt(L / division, 1, std::numeric_limits<int>::max());
        // An even number of parts puts a section at mid-span: L = 5 with a division of 1 gives 5,
        // raised to 6, so 7 sections with the fourth at 2.5.
        const int m = d % 2 == 0 ? d : d + 1;
        std::vector<float>& x = m_x[static_cast<std::size_t>(i)];
        for (int j = 0; j <= m; ++j) x.push_back(L * static_cast<float>(j) / static_cast<float>(m));
        for (int k = 0; k < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++k) {
            const CLdjxKuaLoad& q = kua.m_loads[static_cast<std::size_t>(k)];
            if (q.m_nType == 0 || q.m_nType == 1) AddOneX2Array(x, q.m_fP[2]);
            // Type 5 covers a stretch and needs a section at each end: a start of 1.5 and a length
            // of 2 add 1.5 and 3.5.
            if (q.m_nType == 5) {
                AddOneX2Array(x, q.m_fP[2]);
                AddOneX2Array(x, q.m_fP[2] + q.m_fP[3]);
            }
        }
        // Has to come before the counting below; load positions off the span would otherwise
        // become sections with no beam under them.
        std::erase_if(x, [L](float p) { return p < 0.0f || p > L; });
        m_first[static_cast<std::size_t>(i)] = m_nTotal;
        m_nTotal += static_cast<int>(x.size());
    }
}

int CLdjxYxxModel::PrepareYxxItems(const CLdjxGeometry& geometry, const CLdjxSections& sections, int machineryCases) {
    const int n = geometry.m_nKua;
    m_fLength = geometry.m_fL;
    SetElementCount(n);
    for (int k = 0; k <= n; ++k) m_fNode[static_cast<std::size_t>(k)] = geometry.m_fX[static_cast<std::size_t>(k)];
    std::fill(m_fEA.begin(), m_fEA.end(), 1.0);
    std::fill(m_fEI.begin(), m_fEI.end(), 1.0);

    const int s = sections.Count();
    m_nLines = 3 * s + n + 1;
    // One before the first ID, so IDs start at 0 and index m_unit directly. Section f takes 3f to
    // 3f + 2 and support k takes 3s + k; 30 sections on 3 spans fill 0 to 93.
    m_nNextId = -1;
    m_unit.assign(static_cast<std::size_t>(m_nLines), CLdjxHeZai{});
    m_section.assign(static_cast<std::size_t>(s), CLdjxYxxItem{});
    m_support.assign(static_cast<std::size_t>(n) + 1, CLdjxYxxItem{});
    m_sectionPos.assign(static_cast<std::size_t>(s), CLdjxZuiBuLi{});
    m_supportPos.assign(static_cast<std::size_t>(n) + 1, CLdjxZuiBuLi{});
    // Two extremes times two sides for each machinery case.
    const std::size_t entries = 4 * static_cast<std::size_t>(std::max(machineryCases, 0));

    auto record = [&](CLdjxZuiBuLi& pos, int quantities) {
        pos.m_nQuantities = quantities;
        pos.m_nFirstId = m_nNextId + 1;
        m_nNextId += quantities;
        pos.m_nLastId = m_nNextId;
        pos.m_placements.assign(static_cast<std::size_t>(quantities), std::vector<CLdjxPlacement>(entries));
    };
    for (int a = 0; a < n; ++a) {
        for (int j = 0; j < sections.CountIn(a); ++j) {
            const std::size_t f = static_cast<std::size_t>(sections.First(a) + j);
            CLdjxYxxItem& item = m_section[f];
            item.m_nKind = 0;
            item.m_nComponent = -1;
            item.m_nElement = a;
            item.m_fSpan = geometry.m_fL[static_cast<std::size_t>(a)];
            item.m_fSection = sections.X(a, j);
            item.m_nResults = 3;
            item.m_yxx.assign(3, CLdjxYxx{});
            for (CLdjxYxx& line : item.m_yxx) line.SetRecordCount(n);
            record(m_sectionPos[f], 3);
            for (int q = 0; q < 3; ++q) {
                CLdjxHeZai& unit = m_unit[static_cast<std::size_t>(m_sectionPos[f].m_nFirstId + q)];
                unit.m_nKua = a;
                // The unit types must follow each other in the order N, V, M for this sum to match
                // the line's quantity.
                unit.m_nType = kLdjxUnitAxial + q;
                unit.m_fP[0] = static_cast<float>(item.m_fSection);
            }
        }
    }
    for (int k = 0; k <= n; ++k) {
        CLdjxYxxItem& item = m_support[static_cast<std::size_t>(k)];
        item.m_nKind = 1;
        item.m_nComponent = 1;
        // Index of the support's stub in the model's member list, after the n spans. Being at
        // least n, it also tells the sweep that no wheel stands on this item.
        item.m_nElement = n + k;
        item.m_fSection = 0.0;
        item.m_nResults = 1;
        item.m_yxx.assign(1, CLdjxYxx{});
        item.m_yxx[0].SetRecordCount(n);
        record(m_supportPos[static_cast<std::size_t>(k)], 1);
        CLdjxHeZai& unit = m_unit[static_cast<std::size_t>(m_supportPos[static_cast<std::size_t>(k)].m_nFirstId)];
        unit.m_nKua = n + k;
        unit.m_nType = kLdjxUnitAxial;
        unit.m_fP[0] = 0.0f;
    }
    return 1;
}
