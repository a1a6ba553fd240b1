// The ice force formulas, the input check and the result text.

#include "floeload/ice_load.h"

#include <vector>
#include <cmath>

#include <calcframe/numerics/interpolation.h>
#include <calcframe/typed_format.h>

namespace floeload {

namespace {

// Turns the parameter block into forces, a fault message or a result text. JiSuan() derives the
// two coefficients, stores them in the block and computes the forces of the current branch;
// GoverningIceRunForce() and ResultText() only read what it stored, so it has to run first.
// InputFault() follows the same branches and is meant to be asked before JiSuan(), which checks
// nothing itself.
constexpr double kRadiansPerDegree = 0.017453292519943295;

// One input to check: the row name for the message, its value, and whether zero and below are
// refused too.
struct NamedValue {
    const char* row;
    double value;
    bool mustBePositive;
};

}  // namespace

// With B = 1.0 and H = 0.29, r is about 3.448 and the result is √(1.45 + 1) ≈ 1.565.
double GetJiYaXiShuI(double B, double H) {
    const double r = B / H;
    if (!(r > 0.1)) return 4.0;  // also an r that does not compare (0/0)
    if (r <= 1.0) return 4.0 - (r - 0.1) * 1.6666666666666667;
    if (r <= 6.0) return std::sqrt(5.0 / r + 1.0);
    return 1.35;
}

// A shape that is neither square nor circular is handled as angular.
double GetXingZhuangXiShuM(int shape, double wedgeAngle) {
    if (shape == kSquareFace) return 1.0;
    if (shape == kCircularFace) return 0.9;
    if (wedgeAngle <= 45.0) return 0.54;
    if (wedgeAngle >= 120.0) return 0.77;
    // Angles at or beyond the ends have returned already, so 100° is looked up between the 90° and
    // 120° nodes and lands between 0.69 and 0.77.
    static const float kAngles[5] = {45.0f, 60.0f, 75.0f, 90.0f, 120.0f};
    static const float kFactors[5] = {0.54f, 0.59f, 0.64f, 0.69f, 0.77f};
    return liner_inter(kAngles, kFactors, 5, static_cast<float>(wedgeAngle));
}

void CBingHeZaiJiSuan::JiSuan() {
    CBingHeZaiParam& p = m_Param;
    if (p.nStructureType == kPileOrPier) {
        p.dI = GetJiYaXiShuI(p.dB, p.dH);
        p.dM = GetXingZhuangXiShuM(p.nFaceShape, p.dWedgeAngle);
        m_dFI = p.dI * p.dM * p.dK * p.dB * p.dH * p.dSigmaC;
        if (p.nPortType == kRiverPort) {
            // The default values give FZ ≈ 20.4 kN and Fq ≈ 80.1 kN, so the governing force is
            // min(80.1, 290.5) = 80.1 kN.
            m_dFZ = 2.22 * p.dH * p.dV * std::sqrt(p.dI * p.dK * p.dA * p.dSigmaC);
            // The wind speed enters to the first power.
            m_dFq = p.dA * (0.5 * p.dVmax * p.dVmax * p.dH / p.dLm + 9.2 * p.dH * p.dSlopeI +
                            0.005 * p.dVmax * p.dVmax + 0.00002 * p.dVwMax);
        }
    } else if (p.nStructureType == kSlopedStructure) {
        const double alpha = p.dSlopeAngle * kRadiansPerDegree;
        // Fh is derived from Fv, hence the order. The defaults give Fv = 0.5·600·0.29² = 25.23 kN
        // and Fh = 25.23·tan 30° ≈ 14.57 kN.
        m_dFv = p.dKSlope * p.dSigmaF * p.dH * p.dH;
        m_dFh = m_dFv * std::tan(alpha);
    }
}

std::string CBingHeZaiJiSuan::InputFault() const {
    const CBingHeZaiParam& p = m_Param;
    std::vector<NamedValue> values{{kRowH, p.dH, true}};
    if (p.nStructureType == kPileOrPier) {
        values.push_back({kRowB, p.dB, true});
        // The wedge angle matters only for an angular face, so a bad value left from another shape
        // does not block the calculation.
        if (p.nFaceShape == kAngularFace) values.push_back({kRowWedge, p.dWedgeAngle, false});
        values.push_back({kRowK, p.dK, false});
        values.push_back({kRowSigmaC, p.dSigmaC, false});
        if (p.nPortType == kRiverPort) {
            values.push_back({kRowV, p.dV, false});
            values.push_back({kRowVmax, p.dVmax, false});
            values.push_back({kRowA, p.dA, false});
            values.push_back({kRowVwMax, p.dVwMax, false});
            values.push_back({kRowLm, p.dLm, true});
            values.push_back({kRowSlopeI, p.dSlopeI, false});
        }
    } else {
        values.push_back({kRowKSlope, p.dKSlope, false});
        values.push_back({kRowSlopeAngle, p.dSlopeAngle, false});
        values.push_back({kRowSigmaF, p.dSigmaF, false});
    }
    for (const NamedValue& v : values) {
        // Tested before the sign, because a NaN compares false with zero and would pass the second
        // test.
        if (!std::isfinite(v.value)) return std::string(v.row) + "不是有效的数值!";
        if (v.mustBePositive && v.value <= 0) return std::string(v.row) + "必须大于零!";
    }
    return {};
}

double CBingHeZaiJiSuan::GoverningIceRunForce() const {
    const double larger = m_dFZ > m_dFq ? m_dFZ : m_dFq;  // Fq on a tie
    return larger < m_dFI ? larger : m_dFI;
}

// An unknown structure type gives an empty text.
std::string CBingHeZaiJiSuan::ResultText() const {
    const CBingHeZaiParam& p = m_Param;
    std::string text;
    if (p.nStructureType == kPileOrPier) {
        text += calcframe::FormatTyped(
            "极限挤压冰力标准值：\r\n   FI = I·m·k·B·H·σc\r\n      = %.3f×%.3f×%.3f×%.3f×%.3f×%.1f\r\n      = %.3f(kN)\r\n",
            p.dI, p.dM, p.dK, p.dB, p.dH, p.dSigmaC, m_dFI);
        if (p.nPortType == kRiverPort) {
            text += "\r\n对于河港：\r\n";
            text += calcframe::FormatTyped("孤立冰撞击力标准值：FZ = %.3f(kN)\r\n", m_dFZ);
            text += calcframe::FormatTyped("流冰块冰压力标准值：Fq = %.3f(kN)\r\n", m_dFq);
            text += calcframe::FormatTyped("冰排对桩、墩产生的冰压力标准值 = %.3f(kN)\r\n", GoverningIceRunForce());
        }
    } else if (p.nStructureType == kSlopedStructure) {
        text += calcframe::FormatTyped("水平冰力标准值：Fh = %.3f(kN)\r\n", m_dFh);
        text += calcframe::FormatTyped("竖向冰力标准值：Fv = %.3f(kN)\r\n", m_dFv);
    }
    return text;
}

}  // namespace floeload
