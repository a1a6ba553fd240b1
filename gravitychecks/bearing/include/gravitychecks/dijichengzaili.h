#pragma once
// Foundation bearing capacity of a gravity wharf under an inclined,
// eccentric load (JTS 147-1-2010, formulas 5.3.6-5 and 5.3.6-9).
//
// The loaded width at the foundation surface is cut into equal intervals;
// each gets the applied pressure of the trapezoidal load and a limit
// pressure of the soil: uniform soil (the first layer), layered soil
// (averaged over the stressed depth) or non-uniform soil (a logarithmic-
// spiral mechanism per interval, its centre searched on a grid).
//
// Units: m, kN/m (per metre of wharf), kPa, degrees where stored.
// Absolute coordinates: x across the wharf, z as elevations. The spiral
// works in local coordinates of the loaded surface: x grows to the left and
// z downward from the left end of the loaded width, so the local point
// (x, z) lies at (loadLeftX − x, loadLevel − z).

#include <vector>

#include <gravitymodel/geology.h>

#include "gravitychecks_export.h"

class CBase_SGT;
class CRTF;

namespace ui {
class Window;
}

// One soil strip above a spiral (all 0 after construction).
struct CDiJiCZL_TuTiao {
    double x1 = 0.0;  // local start point of the strip's base
    double z1 = 0.0;
    double x2 = 0.0;  // local end point of the strip's base
    double z2 = 0.0;
    double weight = 0.0;          // W with the surcharge on it, kN/m
    double frictionAngle = 0.0;   // φ of the layer at the start point, °
    double cohesion = 0.0;        // c of the layer at the start point, kPa
    double spiralConstant = 0.0;  // A of r = A·e^(−mθ) for the strip
    double angle = 0.0;           // polar angle of the end point about the centre, °
};

// One trial centre of the search (local) with its limit pressure.
struct CDiJiCZL_XRZR {
    double centerX = 0.0;
    double centerZ = 0.0;
    double pz = 0.0;
};

// One interval of the loaded width; positions from the width's left end.
class GRAVITYCHECKS_EXPORT CDiJiCZL_QuJian {
public:
    CDiJiCZL_QuJian() = default;
    CDiJiCZL_QuJian(const CDiJiCZL_QuJian&) = default;
    // Copies the ends, pressures, centre, strips and origins; the target
    // keeps its own trace and extremes.
    virtual CDiJiCZL_QuJian& operator=(const CDiJiCZL_QuJian& other);
    virtual ~CDiJiCZL_QuJian() = default;

    // The pressure bar of the interval, barHeight high on the loaded
    // surface (drawing units are metres × scale).
    void DrawMe(CBase_SGT* canvas, double barHeight, double scale) const;
    // The mechanism: the line from the spiral's start to its centre, the
    // centre's label, the trial centres' values and the strips.
    void Draw_TuTiao(CBase_SGT* canvas, double scale) const;

    double startX = 0.0;
    double endX = 0.0;
    double capacityPressure = 0.0;  // pz
    double appliedPressure = 0.0;   // pv at the middle
    double scaledPressure = 0.0;    // pv* = K*·pv
    double centerX = 0.0;           // spiral centre (local)
    double centerZ = 0.0;
    std::vector<CDiJiCZL_TuTiao> strips;
    std::vector<CDiJiCZL_XRZR> trace;
    double traceMax = 0.0;  // largest and smallest valid trial pz
    double traceMin = 0.0;
    double originX = 0.0;  // loadLeftX and loadLevel, for drawing
    double originZ = 0.0;
};

class GRAVITYCHECKS_EXPORT CDiJiCZL_Result {
public:
    CDiJiCZL_Result() = default;
    CDiJiCZL_Result(const CDiJiCZL_Result& other);
    virtual CDiJiCZL_Result& operator=(const CDiJiCZL_Result& other);
    virtual ~CDiJiCZL_Result() = default;

    // The sketch of all intervals: the pressure bars and one panel per
    // interval (mechanism and geology), in two columns.
    void Draw_FeiJunZhiJT(CBase_SGT* canvas, gravitymodel::CMTDiZhi* geology, double x, double y,
                          double scale) const;

    double capacitySum = 0.0;  // Pz = Σ pz·ΔB
    double spare = 0.0;
    double effectiveWidth = 0.0;   // Be
    double kStar = 0.0;            // K* = Pz/Vd
    double bearingCapacity = 0.0;  // Fk
    std::vector<CDiJiCZL_QuJian> intervals;
    double gammaH = 1.0;  // γh
    double horizontalForce = 1.0;  // Hk
    double surcharge = 0.0;        // qk
    double verticalForce = 0.0;    // Vk
    double cohesion = 0.0;         // ck (cuk without friction)
    double frictionAngle = 0.0;    // φk, °
    double unitWeight = 0.0;       // γk
    double factorNc = 0.0;
    double factorNq = 0.0;
    double factorNgamma = 0.0;
    double alpha = 0.0;  // °
    double lambda = 0.0;
    double deltaPrime = 0.0;  // δ', °
    double kappa = 0.0;
    double factorNs = 0.0;
    double depthZmax = 0.0;  // stressed depth of layered soil
    double delta = 0.0;      // load inclination of non-uniform soil, °

private:
    void Draw_OneFeiJunZhiJT(CBase_SGT* canvas, const CBase_SGT& bars, const gravitymodel::CMTDiZhi* geology, int i,
                             double scale) const;
    void Draw_QuJian(CBase_SGT* canvas, double scale) const;
    double GetMaxpv() const;
};

class GRAVITYCHECKS_EXPORT CDiJiChengZaiLiJiSuan {
public:
    // What a calculation takes: 1…10 000 intervals, a polar-angle step of
    // 0.001…360° and an effective width up to 1 000 m (the centre search
    // tries a centre every 2 m across and down the width, for each interval).
    static constexpr int kMaxIntervals = 10000;
    static constexpr double kMinSpiralStep = 0.001;
    static constexpr double kMaxSpiralStep = 360.0;
    static constexpr double kMaxWidth = 1000.0;

    CDiJiChengZaiLiJiSuan() = default;
    CDiJiChengZaiLiJiSuan(const CDiJiChengZaiLiJiSuan&) = default;
    CDiJiChengZaiLiJiSuan& operator=(const CDiJiChengZaiLiJiSuan&) = default;
    virtual ~CDiJiChengZaiLiJiSuan() = default;

    // Builds the intervals into result (a temporary one when null) and
    // returns Fk, also stored in result's bearingCapacity.
    double GetFk(CDiJiCZL_Result* result);
    // Design vertical force Vk × verticalFactor.
    double GetVd() const;
    // The effective width Be: spread through the bed, or the given width.
    double GetBe() const;

    // The report paragraph: the soil parameters and factors (uniform and
    // layered soil), the interval table and the sums.
    static void OutQjArrayJss(CRTF* writer, const CDiJiCZL_Result& result, int soilMode);
    // The strip table of one mechanism; x and h measured from (refX, refZ).
    static void OutTuTiaoJss(CRTF* writer, const std::vector<CDiJiCZL_TuTiao>& strips, double refX, double refZ);

    ui::Window* progressParent = nullptr;
    int soilMode = 0;  // 0 uniform, 1 layered, else non-uniform
    double loadLevel = 7.6;
    double loadLeftX = 3.2;
    int widthFromSpread = 0;
    double structureWidth = 0.0;
    double bedThickness = 0.0;
    double givenWidth = 12.4;
    int pressureFromSpread = 0;
    double basePressureRight = 0.0;
    double basePressureLeft = 0.0;
    double bedUnitWeight = 0.0;
    double pressureRight = 0.3;
    double pressureLeft = 0.4;
    double horizontalForce = 0.6;
    double verticalFactor = 1.0;
    double checkFactorA = 1.0;  // carried for the caller's comparison
    double checkFactorB = 2.0;  // carried for the caller's comparison
    int intervalCount = 8;
    double spiralStep = 5.0;  // °
    gravitymodel::CMTDiZhi geology;
    double surcharge = 0.0;

protected:
    double Getpv1() const;
    double Getpv2() const;
    double GetVk() const;
    // Load inclination arctan(Hk/Vk), radians.
    double GetDelt() const;
    static double Getgamah();
    // Below 0.001 (also not a number).
    static int IsFaiZero(double x);
    static double GetDeltJunZhi(double a, double b, double c, double d, double e, double fai);
    static double GetLamda(double a, double b, double c, double fai, double d);
    void FormQJArray(CDiJiCZL_Result& result);
    double GetFk(CDiJiCZL_Result& result);
    void PreGetpz_JunZhi(CDiJiCZL_Result& result) const;
    static double Getpz_JunZhi(double x, const CDiJiCZL_Result& result);
    void PreGetpz_MultyCeng(CDiJiCZL_Result& result) const;
    // Centre search for interval i: the best centre and its strips stay in
    // the interval; its limit pressure.
    double Getpz_FeiJunZhi(CDiJiCZL_Result& result, int i);
    // Limit pressure of interval i for the centre stored in it; −1 for an
    // invalid centre.
    double Getpz_FeiJunZhi_One(CDiJiCZL_Result& result, int i);
    // The strips of the spiral from the local point (spiralStartX, 0) about
    // the centre; 0 (strips emptied) when the spiral does not come up to
    // the surface within one turn.
    int FormTuTiaoArray(double spiralStartX, double centerX, double centerZ, std::vector<CDiJiCZL_TuTiao>& strips);

    // The geological section the spiral reads; built once per calculation.
    const gravitymodel::CMTDiZhiPouMian& Section();

private:
    gravitymodel::CMTDiZhiPouMian section_;
    bool sectionBuilt_ = false;
};
