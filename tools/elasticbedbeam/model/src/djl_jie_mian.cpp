// Section sizes, checks, area and second moment, and the two text lines.

#include "elasticbedbeam/djl_jie_mian.h"

#include <string>
#include <vector>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>

// Holds a section's type and sizes and derives its area and second moment from them. The
// constructor and LoadData finish with CalAI, so the two values match the sizes at those points;
// after a size changes in another way, as in CheckData, CalAI has to run again to renew them. An
// inverted T is treated as two stacked rectangles and goes through CalZuHeJM.
const std::array<std::string, 4> G_strJieMianName = {"无", "矩形", "倒T形", "无"};

namespace {
constexpr int kJieMianLineBytes = 290;
}

// Stacks m rectangles from the bottom up and applies the parallel axis theorem about their common
// centroid. Widths 4 and 2 with heights 1 and 3 give A = 4 + 6 = 10, a centroid at (4 * 0.5 + 6 *
// 2.5) / 10 = 1.7 and I = 9.6 + 4.83 = 14.43.
int CalZuHeJM(const float* widths, const float* heights, int m, float* A, float* I) {
    std::vector<float> area(static_cast<std::size_t>(m > 0 ? m : 0));
    std::vector<float> own(area.size());
    std::vector<float> yc(area.size());
    float below = 0.0f;
    float sumA = 0.0f;
    float sumAy = 0.0f;
    for (std::size_t i = 0; i < area.size(); ++i) {
        const float w = widths[i];
        const float t = heights[i];
        area[i] = w * t;
        own[i] = w * t * t * t * 0.083333336f;
        yc[i] = t / 2.0f + below;
        below += t;
        sumA += area[i];
        sumAy += area[i] * yc[i];
    }
    // A stack without area would divide by zero here, so its centroid stays at 0.
    const float ybar = sumA != 0.0f ? sumAy / sumA : 0.0f;
    float sumI = 0.0f;
    for (std::size_t i = 0; i < area.size(); ++i) sumI += area[i] * (yc[i] - ybar) * (yc[i] - ybar) + own[i];
    *A = sumA;
    *I = sumI;
    return 1;
}

CDJLJieMian::CDJLJieMian() { CalAI(); }

int CDJLJieMian::CalAI() {
    m_fA = 0.0f;
    m_fI = 0.0f;
    if (m_nType == kRectangle) {
        m_fA = B() * H();
        m_fI = B() * H() * H() * H() / 12.0f;
    } else if (m_nType == kInvertedT) {
        const float widths[2] = {Bf(), B()};
        const float heights[2] = {Hf(), H() - Hf()};
        CalZuHeJM(widths, heights, 2, &m_fA, &m_fI);
    }
    return 1;
}

int CDJLJieMian::CheckData() {
    for (float& d : m_fDim)
        if (d < 0.0f) d = 0.0f;
    if (m_nType == kRectangle) {
        if (m_fDim[3] < 1.0f) m_fDim[3] = 1.0f;
        if (m_fDim[1] < 1.0f) m_fDim[1] = 1.0f;
    } else if (m_nType == kInvertedT) {
        if (m_fDim[1] < 1.0f) m_fDim[1] = 1.0f;
        if (m_fDim[2] < 1.0f) m_fDim[2] = 1.0f;
        // The height grows to hold flange and slope: Hf() = 250 and Dh() = 100 turn a height of
        // 300 into 350.
        if (Hf() + Dh() > H()) m_fDim[3] = Hf() + Dh();
    }
    return 1;
}

// For other types *w is read as the caller left it, so it must be set before the call.
int CDJLJieMian::GetDiKuan(float* w) const {
    if (m_nType == kRectangle) *w = B();
    else if (m_nType == kInvertedT) *w = Bf();
    if (*w < 1.0f) *w = 1.0f;
    return 1;
}

int CDJLJieMian::GetJMType(int* code) const {
    *code = m_nType == kRectangle ? 0 : (m_nType == kInvertedT ? 2 : 100);
    return 1;
}

int CDJLJieMian::GetTypeList(std::vector<std::string>& ids, std::vector<std::string>& names) const {
    ids = {"1", "2"};
    names = {G_strJieMianName[1], G_strJieMianName[2]};
    return 2;
}

int CDJLJieMian::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", m_nType);
    for (float d : m_fDim) f->Printf("%.f,", d);
    f->Puts("\n");
    return 1;
}

int CDJLJieMian::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!fgets_skip_comment(line, kJieMianLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%d", &m_nType);
    if (!fgets_skip_comment(line, kJieMianLineBytes, f)) return 0;
    std::string_view rest(line);
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.remove_suffix(1);
    // A line with fewer fields leaves the remaining sizes as they were.
    for (float& d : m_fDim) {
        const std::size_t comma = rest.find(',');
        calcframe::ScanField(rest.substr(0, comma), &d);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    CalAI();
    return 1;
}
