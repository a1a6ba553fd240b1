#pragma once
// Rectangular plate moments by coefficient tables, and the shears along the
// edges of a plate under a linearly varying pressure.
//
// Plate: sides lx (x) and ly (y), m. Edges 0 (y = 0) and 2 (y = ly) have
// length lx, edges 1 (x = lx) and 3 (x = 0) length ly; corner k lies between
// edges k - 1 and k. Mx spans in x (between edges 1 and 3), My in y. Per
// metre width, kN·m/m for q in kPa; span moments positive, support moments
// negative. Edge codes: 0 free, 1 simply supported, 2 fixed; corner flags:
// 1 on a point support.
//
// The coefficients (Poisson's ratio 0, four decimals) are the library's
// "PLATE" resources "plate_uniform" and "plate_triangular", read once. When
// a table text does not read, every look-up of that load fails (code 301).
// All plate arithmetic is single precision.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "caissonrebar_export.h"

// The results of one plate.
struct CAISSONREBAR_EXPORT Plate_force {
    float m_fOther[12] = {};   // the caller's; the look-ups leave them
    float m_fEdgeA[4] = {};    // cleared by the look-ups
    float m_fMfEnd1[4] = {};   // free edge: moment at its ends next to fixed edges
    float m_fM0[4] = {};       // fixed edge: support moment at its middle
    float m_fMf[4] = {};       // free edge: moment along it at its middle
    float m_fEdgeE[4] = {};    // cleared by the look-ups
    float m_fMfEnd2[4] = {};   // equal to m_fMfEnd1
    float m_fMx = 0.0f;
    float m_fMy = 0.0f;
};

// Uniform load. Case operations take the sides (a, b) as the caller turns
// the plate (Mx spans along a) and write their results in the listed order.
class CAISSONREBAR_EXPORT BEM_PLT {
public:
    // Four simply supported: Mx, My.
    void J4(float a, float b, float q, float mu, float& mx, float& my) const;
    // Three simply supported, the fourth (of length b) fixed: Mx, My, M0.
    void J3_G1(float a, float b, float q, float mu, float& mx, float& my, float& m0) const;
    // Opposite pairs simply supported and fixed (of length b): Mx, My, M0.
    void J2_G2_D(float a, float b, float q, float mu, float& mx, float& my, float& m0) const;
    // Two adjacent simply supported, two adjacent fixed: Mx, My, M0 of the
    // fixed edge of length b, M0 of the one of length a.
    void J2_G2_L(float a, float b, float q, float mu, float& mx, float& my, float& m0b, float& m0a) const;
    // One simply supported, three fixed: Mx, My, M0 of the two of length
    // b, M0 of the one of length a opposite the simply supported edge.
    void J1_G3(float a, float b, float q, float mu, float& mx, float& my, float& m0b, float& m0a) const;
    // Four fixed: Mx, My, M0 of the edges of length b, of length a.
    void G4(float a, float b, float q, float mu, float& mx, float& my, float& m0b, float& m0a) const;
    // Four free on four corner points: Mx, My, Mf of the edges of length
    // a, of length b.
    void Z4(float a, float b, float q, float& mx, float& my, float& mfa, float& mfb) const;
    // Three free, the edge of length a simply supported, the far corners on
    // points: Mx, My, Mf opposite the support, Mf of the two other edges.
    void Z3_J1(float a, float b, float q, float& mx, float& my, float& mfOpposite, float& mfSides) const;
    // Two adjacent free (their corner on a point), two simply supported:
    // Mx, My, Mf of the free edge of length a, of length b.
    void Z2_J2_L(float a, float b, float q, float& mx, float& my, float& mfa, float& mfb) const;
    // One free edge (length b), three simply supported: Mx, My, Mf.
    void Z1_J3(float a, float b, float q, float& mx, float& my, float& mf) const;
    // One free (length b), the opposite fixed, two simply supported: Mx,
    // My, Mf, M0.
    void Z1_J2D_G1(float a, float b, float q, float& mx, float& my, float& mf, float& m0) const;
    // One free (length b), the opposite simply supported, two fixed: Mx,
    // My, Mf, M0 of the fixed edges, end moment of the free edge.
    void Z1_J1_G2D(float a, float b, float q, float& mx, float& my, float& mf, float& m0, float& mEnd) const;
    // One free (length b), three fixed: Mx, My, Mf, M0 opposite, M0 of the
    // two beside the free edge, end moment of the free edge.
    void Z1_G3(float a, float b, float q, float& mx, float& my, float& mf, float& m0Opposite, float& m0Sides,
               float& mEnd) const;
    // Two adjacent free (their corner free), two adjacent fixed: M0 of the
    // fixed edge of length a, of length b (the longer takes P).
    void Z2_G2_L(float a, float b, float q, float& m0a, float& m0b) const;

    // Chooses the case from the edge codes and corner flags (an edge pair
    // more than twice the other span is released first, in edge[]), fills
    // force (m_fOther untouched) and clears values[4] and *extra. Failures
    // (201: corners that the case does not allow; 301: no case, or no
    // table) report "均布荷载查表时，此种支撑条件不能计算 !" and leave
    // the filled fields 0.
    void Cal_Plate_Force_Use_Table(float lx, float ly, int edge[4], int corner[4], float q, float mu,
                                   Plate_force* force, float values[4], float* extra) const;
};

// Triangular load: q at edge 0 falling to 0 at edge 2 (a = lx, b = ly, the
// ratio ly / lx). No Poisson terms in the case operations.
class CAISSONREBAR_EXPORT TAB_PLT3 {
public:
    void J4(float a, float b, float q, float& mx, float& my) const;
    // Edge 2 fixed: Mx, My, M0 of edge 2.
    void J3_G1_S(float a, float b, float q, float& mx, float& my, float& m0) const;
    // Edge 0 fixed: Mx, My, M0 of edge 0.
    void J3_G1_X(float a, float b, float q, float& mx, float& my, float& m0) const;
    // Edges 0 and 2 fixed: Mx, My, M0 of edge 0, of edge 2.
    void J2_G2_D_SX(float a, float b, float q, float& mx, float& my, float& m0Edge0, float& m0Edge2) const;
    // Edge 2 simply supported, the others fixed: Mx, My, M0 of edges 1 and
    // 3, M0 of edge 0.
    void J1_G3_S(float a, float b, float q, float& mx, float& my, float& m0Sides, float& m0Edge0) const;
    // Edges 1 and 3 fixed: Mx, My, M0 of edges 1 and 3.
    void J2_G2_D_ZY(float a, float b, float q, float& mx, float& my, float& m0Sides) const;
    // Edge 0 simply supported, the others fixed: Mx, My, M0 of edges 1 and
    // 3, M0 of edge 2.
    void J1_G3_X(float a, float b, float q, float& mx, float& my, float& m0Sides, float& m0Edge2) const;
    // Four fixed: Mx, My, M0 of edges 1 and 3, then M0 of the loaded edge 0
    // and M0 of the unloaded edge 2 (a caller that takes edge 2 as the top
    // of a wall reads its top moment from the fifth result, its bottom
    // from the fourth).
    void G4(float a, float b, float q, float& mx, float& my, float& m0Sides, float& m0Edge0, float& m0Edge2) const;
    // Edge 2 free, the others simply supported: Mx, My, Mf of edge 2.
    void Z1_J3_S(float a, float b, float q, float& mx, float& my, float& mf) const;
    // Edge 2 free, the others fixed: Mx, My, M0 of edges 1 and 3, M0 of
    // edge 0, Mf of edge 2, end moment of edge 2.
    void Z1_G3_S(float a, float b, float q, float& mx, float& my, float& m0Sides, float& m0Edge0, float& mf,
                 float& mEnd) const;
    // Edge 2 free, edge 0 fixed, 1 and 3 simply supported: Mx, My, Mf, M0 of
    // edge 0.
    void Z1_J2_G1(float a, float b, float q, float& mx, float& my, float& mf, float& m0Edge0) const;
    // Edge 2 free, edge 0 simply supported, 1 and 3 fixed: Mx, My, M0 of
    // edges 1 and 3, Mf of edge 2, end moment of edge 2.
    void Z1_G2_J1(float a, float b, float q, float& mx, float& my, float& m0Sides, float& mf, float& mEnd) const;

    // As BEM_PLT's, for the triangular load (corner flags unused; failures
    // 201 "三角形荷载查表时，此种支撑条件不能计算 !", 301 without a table).
    // With all four edges supported after the release, Poisson terms are
    // added to Mx and My.
    void Cal_Plate_Force_Use_Table(float lx, float ly, int edge[4], int corner[4], float q, float mu,
                                   Plate_force* force, float values[4], float* extra) const;
};

// Shears along the edges of a plate (kN/m) under pressures q1 and q2 at
// the two edges of length lx: out[0], out[1] the edges of length ly, out[2]
// the q2 edge, out[3] the q1 edge.
class CAISSONREBAR_EXPORT CMTJGJSFunction {
public:
    virtual ~CMTJGJSFunction() = default;
    // Four fixed edges; 1.
    static int Cal_V_4G_Ban(double lx, double ly, double q1, double q2, double out[4]);
    // The q1 edge simply supported, the other three fixed; 1.
    static int Cal_V_3G1J_Ban(double lx, double ly, double q1, double q2, double out[4]);
};

namespace caissonrebar {

enum class PlateLoad { kUniform, kTriangular };

// One case's table: the abscissa and one coefficient column per result.
struct PlateTable {
    std::string name;
    std::string abscissa;
    std::vector<float> x;
    std::vector<std::vector<float>> columns;
};

// The cases of a load's table file in order: name, abscissa and number
// of result columns.
struct PlateCaseLayout {
    std::string_view name;
    std::string_view abscissa;
    std::size_t columns;
};
CAISSONREBAR_EXPORT std::span<const PlateCaseLayout> PlateLayout(PlateLoad load);

// The points of an abscissa by name (A21, A21b, A11, A22).
CAISSONREBAR_EXPORT std::span<const float> PlateAbscissa(std::string_view name);

// The shipped table of a case; null when the load's text did not read.
CAISSONREBAR_EXPORT const PlateTable* ShippedPlateTable(PlateLoad load, std::string_view name);

// Coefficient k of a table at a ratio, by CalcFrame's liner_inter
// (extrapolated beyond the abscissa).
CAISSONREBAR_EXPORT float Coefficient(const PlateTable& table, std::size_t k, float ratio);

// Reads the text of a table file: every case of the load in order, each
// as "table <case> <abscissa> <columns>" and one line per abscissa point
// (the point, then the coefficients), "//" and "##" comments between. A
// text that differs in any case, point, count or number gives false and no
// tables.
CAISSONREBAR_EXPORT bool ReadPlateTables(std::string_view bytes, PlateLoad load, std::vector<PlateTable>& tables);

}  // namespace caissonrebar
