// Load maxima shared by the plate elements.
#include "elemsolver/plate_element_common.h"

#include <cmath>

#include "elemsolver/plate_load_records.h"

namespace elemsolver::plates {

// Compares magnitudes after rounding to float, so the sign is lost: 5 followed by -7.5 leaves 7.5.
// A NaN fails the comparison and leaves the maximum as it was.
void KeepLarger(double& largest, double value) {
    const double rounded = std::fabs(static_cast<double>(static_cast<float>(value)));
    if (rounded > largest) largest = rounded;
}

// Tag and class must both match for a record to count. A line load varies linearly between q1 and
// q2, so its two ends bound it; no matching load gives 0.
double LargestAreaOrLineLoad(const CFemElement& element, int areaTag, int lineTag) {
    double largest = 0.0;
    for (const auto& load : element.m_loads) {
        if (load->m_nType == areaTag)
            if (auto* q = dynamic_cast<const CPlateAreaLoadRecord*>(load.get())) KeepLarger(largest, q->m_fQ);
        if (load->m_nType == lineTag)
            if (auto* q = dynamic_cast<const CPlateLineLoadRecord*>(load.get())) {
                KeepLarger(largest, q->m_fQ1);
                KeepLarger(largest, q->m_fQ2);
            }
    }
    return largest;
}

double LargestPointLoad(const CFemElement& element, int pointTag) {
    double largest = 0.0;
    for (const auto& load : element.m_loads)
        if (load->m_nType == pointTag)
            if (auto* p = dynamic_cast<const CPlatePointLoadRecord*>(load.get())) KeepLarger(largest, p->m_fP);
    return largest;
}

}  // namespace elemsolver::plates
