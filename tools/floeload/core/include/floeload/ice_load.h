#pragma once
// Standard ice forces on a port structure: the crushing force of level ice
// on a pile or pier, for river ports also the impact of an isolated floe,
// the pressure of a drifting floe and the governing value of an ice run;
// or the horizontal and vertical force on a sloped structure. Also the
// sea-ice tables (design thickness, compressive and flexural strength by
// sea area and return period) from which the input values are picked.
// Forces in kN, lengths in m, strengths in kPa.

#include <string>

namespace floeload {

inline constexpr int kSeaAreaCount = 12;
inline constexpr int kReturnPeriodCount = 7;

enum StructureType { kPileOrPier = 0, kSlopedStructure = 1 };
enum PortType { kSeaPort = 0, kRiverPort = 1 };
enum FaceShape { kSquareFace = 0, kCircularFace = 1, kAngularFace = 2 };

// The sea areas and return periods as the lists show them.
extern const char* const kSeaAreaText[kSeaAreaCount];
extern const char* const kReturnPeriodText[kReturnPeriodCount];

// The sea-ice tables, indexed by sea area × 7 + return period: design ice
// thickness (cm), standard uniaxial compressive strength (MPa) and
// standard flexural strength (kPa).
extern const double kDesignIceThickness[kSeaAreaCount * kReturnPeriodCount];
extern const double kCompressiveStrength[kSeaAreaCount * kReturnPeriodCount];
extern const double kFlexuralStrength[kSeaAreaCount * kReturnPeriodCount];

// The parameter block, copied whole between the calculation and the
// selection dialog.
struct CBingHeZaiParam {
    int nStructureType = kPileOrPier;
    int nPortType = kSeaPort;
    double dH = 0.29;  // single-layer level ice thickness
    double dI = 1.35;  // local crushing coefficient (from B/H)
    int nFaceShape = kSquareFace;
    double dWedgeAngle = 45.0;  // degrees, angular face
    double dM = 1.0;            // face shape coefficient (from shape and angle)
    double dK = 0.32;           // contact condition coefficient
    double dB = 1.0;            // projected width facing the ice
    double dSigmaC = 2000.0;    // uniaxial compressive strength
    double dV = 0.1;            // ice drift speed, m/s
    double dA = 100.0;          // plan area of a floe, m²
    double dSlopeI = 0.3;       // river bed slope
    double dVmax = 0.1;         // maximum water flow speed, m/s
    double dLm = 30.0;          // mean floe length along the flow
    double dVwMax = 22.0;       // maximum wind speed, m/s
    double dSigmaF = 600.0;     // flexural strength
    double dKSlope = 0.5;       // coefficient of the sloped structure
    double dSlopeAngle = 30.0;  // slope to horizontal, degrees
    int nSeaArea = 7;           // 塘沽
    int nReturnPeriod = 3;      // 20 years
};

// H, σc and σf of the block's sea area and return period, taken from the
// tables (cm to m, MPa to kPa); an area or period outside the tables
// changes nothing.
void TakeSeaIceValues(CBingHeZaiParam& param);

// I from r = B / H: 4.0 up to 0.1 (and for an r that does not compare),
// linear down to 2.5 at 1, √(5/r + 1) up to 6, 1.35 beyond.
double GetJiYaXiShuI(double B, double H);
// m: square 1.0, circular 0.9; angular by the wedge angle, 0.54 up to 45°,
// 0.77 from 120°, in between interpolated in single precision.
double GetXingZhuangXiShuM(int shape, double wedgeAngle);

class CBingHeZaiJiSuan {
public:
    virtual ~CBingHeZaiJiSuan() = default;

    // The results of the current structure and port type; the other
    // branch's results keep their values. I and m are stored back.
    void JiSuan();
    // The row text and the fault of the first input the current branch
    // cannot calculate with (H ≤ 0; B ≤ 0 for piles; Lm ≤ 0 for river
    // ports; a value that is not finite), as a message; "" when none.
    std::string InputFault() const;
    // The governing force of an ice run on a pile or pier (river port):
    // min(max(FZ, Fq), FI).
    double GoverningIceRunForce() const;
    // The result text with "\r\n" line ends.
    std::string ResultText() const;

    CBingHeZaiParam m_Param;
    double m_dFI = 0;  // crushing force
    double m_dFZ = 0;  // isolated floe impact force
    double m_dFq = 0;  // drifting floe pressure
    double m_dFh = 0;  // horizontal force on a slope
    double m_dFv = 0;  // vertical force on a slope
};

}  // namespace floeload

namespace floeload {

// Row texts of the parameter grid that the input check names.
inline constexpr const char* kRowH = "单层平整冰计算厚度H(m)";
inline constexpr const char* kRowB = "桩、墩迎冰面投影宽度B(m)";
inline constexpr const char* kRowWedge = "棱角形的迎冰面夹角(°)";
inline constexpr const char* kRowK = "冰和桩、墩间的接触条件系数k";
inline constexpr const char* kRowSigmaC = "冰的单轴抗压强度标准值(kPa)";
inline constexpr const char* kRowV = "流冰速度V(m/s)";
inline constexpr const char* kRowVmax = "最大水流速Vmax(m/s)";
inline constexpr const char* kRowA = "流冰块平面面积A(m2)";
inline constexpr const char* kRowVwMax = "最大风速Vw.max(m/s)";
inline constexpr const char* kRowLm = "流冰块平均长度Lm(m)";
inline constexpr const char* kRowSlopeI = "河道坡降i";
inline constexpr const char* kRowKSlope = "系数K";
inline constexpr const char* kRowSlopeAngle = "斜面与水平面夹角(°)";
inline constexpr const char* kRowSigmaF = "冰弯曲强度标准值(kPa)";

}  // namespace floeload
