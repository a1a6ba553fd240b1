// Spans: copy, record lines, load points and the division into elements.

#include "elasticbedbeam/djl_kua.h"

#include <cmath>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/geo_arrays.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>

// Divides spans into elements and copies, saves and loads their records together with the loads on
// them. The two name lists are indexed by m_nSupport and m_nConnect. CalcDivision first calls
// AddLoadPoints, so that sections fall where loads begin, end or act, and then DivideKua for the
// regular spacing. SaveData and LoadData must keep the same order of lines: restraint, basic
// values, section, load count, loads.
const std::array<std::string, 4> G_strZhiChengName = {"自由", "固定", "铰支", "弹簧"};
const std::array<std::string, 2> G_strLianJieName = {"固接", "铰接"};

// n comes in as the greatest count allowed and goes out as the count used, with s as the matching
// length. With n = 1000 and L = 6, s = 0.5 gives 12 elements, s = 0.001 gives 1000 of 0.006, and s
// = 2 gives the minimum of 5, each 1.2 long.
int DivideKua(float L, int& n, float& s) {
    if (s - L > -1e-6f) s = L;
    // In double before any conversion: a zero or tiny length gives an
    // infinite or huge count, which takes the finest division.
    const double m = std::floor(std::ceil(static_cast<double>(L) / s) + 0.01);
    // Written as a negation so that a NaN count also lands here.
    if (!(m <= n)) {
        s = L / static_cast<float>(n);
    } else if (m >= 5) {
        n = static_cast<int>(m);
    } else {
        n = 5;
        s = 0.2f * L;
    }
    return 1;
}

// The loads are cloned, so the two spans share none. m_aPos is not copied; CalcDivision builds it
// again.
void CDJLKua::CopyFrom(const CDJLKua& o) {
    if (&o == this) return;
    m_nConnect = o.m_nConnect;
    m_nSupport = o.m_nSupport;
    m_fSpring = o.m_fSpring;
    m_fLen = o.m_fLen;
    m_fSegLen = o.m_fSegLen;
    m_cJieMian = o.m_cJieMian;
    m_cJieMian.CalAI();
    m_fK = o.m_fK;
    m_fKuaRes = o.m_fKuaRes;
    m_aHeZai.clear();
    for (const auto& load : o.m_aHeZai) m_aHeZai.push_back(std::make_unique<CDJLHeZai>(*load));
}

int CDJLKua::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Puts("##    梁端部约束\n");
    f->Printf("%d,%d,%f\n", m_nConnect, m_nSupport, m_fSpring);
    f->Puts("##    梁基本信息\n");
    f->Printf("%f,%f,%f,%f\n", m_fLen, m_fK, m_fKuaRes, m_fSegLen);
    f->Puts("##    梁截面信息\n");
    m_cJieMian.SaveData(f);
    f->Puts("##    梁上荷载信息\n");
    f->Printf("%d\n", static_cast<int>(m_aHeZai.size()));
    for (const auto& load : m_aHeZai) load->SaveData(f);
    return 1;
}

int CDJLKua::LoadData(calcframe::TextFile* f, std::string* fault) {
    std::string line;
    if (!f || !fgets_skip_comment(line, kDjlLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%d,%d,%f", &m_nConnect, &m_nSupport, &m_fSpring);
    if (!fgets_skip_comment(line, kDjlLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f", &m_fLen, &m_fK, &m_fKuaRes, &m_fSegLen);
    if (!m_cJieMian.LoadData(f)) return 0;
    if (!fgets_skip_comment(line, kDjlLineBytes, f)) return 0;
    int count = 0;
    calcframe::vsscanf(line, "%d", &count);
    // A load takes one line, so a count above the lines left cannot be met and is refused before
    // the old loads are dropped.
    const int most = DjlLinesLeft(*f);
    if (count < 0 || count > most) {
        if (fault) *fault = calcframe::CountOutOfRangeText(*f, count, 0, most);
        return 0;
    }
    m_aHeZai.clear();
    for (int i = 0; i < count; ++i) {
        if (!fgets_skip_comment(line, kDjlLineBytes, f)) return 0;
        auto load = std::make_unique<CDJLHeZai>();
        load->ParseLine(line);
        m_aHeZai.push_back(std::move(load));
    }
    return 1;
}

void CDJLKua::AddLoadPoints() {
    const float L = m_fLen;
    if (!(L > 0.0f)) return;  // relative positions need a length
    for (const auto& load : m_aHeZai) {
        const CDJLHeZai& q = *load;
        switch (q.m_nType) {
        case CDJLHeZai::kForceForm:
        case CDJLHeZai::kMomentForm:
            AddOneX2Array(m_aPos, q.m_fX1 / L, 0, 1e-5f);
            break;
        case CDJLHeZai::kTrapezoidForm:
            if (std::fabs(q.m_fP1) > 1e-5f) {
                AddOneX2Array(m_aPos, q.m_fX1 / L, 0, 1e-5f);
                // The load mirrors about midspan: L = 6 and X1 = 1.5 give 0.25 and 0.75.
                AddOneX2Array(m_aPos, 1.0f - q.m_fX1 / L, 0, 1e-5f);
            }
            break;
        case CDJLHeZai::kPartialForm:
            if (std::fabs(q.m_fP1) > 1e-5f || std::fabs(q.m_fP2) > 1e-5f) {
                AddOneX2Array(m_aPos, q.m_fX1 / L, 0, 1e-5f);
                // X2 is a length measured from X1, not a position.
                AddOneX2Array(m_aPos, (q.m_fX1 + q.m_fX2) / L, 0, 1e-5f);
            }
            break;
        default:
            break;
        }
    }
}
