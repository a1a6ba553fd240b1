// One span and one span load.

#include <algorithm>

#include "movingloadbeam/ldjx_kua.h"

// Resets and copies a span and its loads, and gives the span's section values in metres whichever
// way the section was entered.
void CLdjxKuaLoad::SetDefault() { *this = CLdjxKuaLoad{}; }

void CLdjxKua::SetDefault() { *this = CLdjxKua{}; }

void CLdjxKua::GetSection(double* area, double* inertia) const {
    double a = 0.0;
    double i = 0.0;
    if (m_nSection == 0) {
        // From mm to m: 300 x 600 gives 0.18. The inertia factor is 1/12 times 1e-12, so the same
        // section gives 0.0054.
        a = static_cast<double>(m_fB) * m_fH * 1e-6;
        i = static_cast<double>(m_fH) * m_fH * m_fH * m_fB * 8.333333e-14;
    } else {
        // These factors turn cm² and cm⁴ into m² and m⁴: 1800 gives 0.18 and 540000 gives 0.0054.
        a = static_cast<double>(m_fA) * 0.0001;
        i = static_cast<double>(m_fI) * 1e-8;
    }
    // Either pointer may be null when only the other value is wanted, as GetArea does.
    if (area) *area = a;
    if (inertia) *inertia = i;
}

double CLdjxKua::GetArea() const {
    double a = 0.0;
    GetSection(&a, nullptr);
    return a;
}

void CLdjxKua::Copy(const CLdjxKua& other) {
    if (&other == this) return;
    m_fL = other.m_fL;
    m_nSection = other.m_nSection;
    m_fB = other.m_fB;
    m_fH = other.m_fH;
    m_fA = other.m_fA;
    m_fI = other.m_fI;
    m_nRightSupport = other.m_nRightSupport;
    m_fK = other.m_fK;
    m_nLoads = other.m_nLoads;
    // Only the loads in use are copied, within the slots; later slots keep their old contents.
    const int used = std::clamp(other.m_nLoads, 0, kLdjxSpanLoadSlots);
    std::copy_n(other.m_loads.begin(), used, m_loads.begin());
}
