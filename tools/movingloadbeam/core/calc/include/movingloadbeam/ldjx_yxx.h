#pragma once
// Influence lines stored as nodal values of a beam line with one element
// per span, and the effect of point loads on them. The ordinate of a load
// at x is the beam line's interpolated deflection plus, on the element that
// holds the item's section, the local fixed-end field: of a unit
// dislocation at the section for a force quantity (discontinuous there: the
// side flag says where a load standing on the section acts), of a unit
// point load at the section for a displacement quantity. Loads are
// vertical: only the transverse component of a field counts.

#include <vector>

#include "movingloadbeam/ldjx_he_zai.h"
#include "movingloadbeam/ldjx_vec.h"

// The beam line: element lengths, node coordinates (node k starts element
// k), axial and bending stiffness per element.
class CLdjxYxxLiang {
public:
    // Resizes the arrays (new entries 0) and makes the node coordinates the
    // cumulative lengths from 0.
    void SetElementCount(int n);

    int m_nElements = 0;
    int m_nFlag = 1;
    std::vector<double> m_fLength;
    std::vector<double> m_fNode;
    std::vector<double> m_fEA;
    std::vector<double> m_fEI;
};

// One influence line: per element its six end ordinates (u, v, θ at the
// start node, then at the end node).
class CLdjxYxx {
public:
    void SetRecordCount(int n);
    // P × the deflection of element `element` (length L) at local x with
    // the side rule at its ends; 0 outside the records.
    int PointValue(int element, double L, double x, double P, double* result, int side) const;
    // P × the ordinate at global x (no local field); 0 more than 1e-6
    // before the first or beyond the last node.
    static int ValueAt(const CLdjxYxx& line, const CLdjxYxxLiang& beam, double x, double P, double* result, int side);

    int m_nRecords = 0;
    std::vector<CLdjxVec6> m_records;
};

// Left-side then right-side (u, v, θ) of the fixed-end field of a unit
// dislocation at b of an element of length L: type 0 axial gap, 1 shear,
// 2 rotation. Zeros for L ≤ 1e-6, b outside the element by more than 1e-6
// or another type.
int DislocationField(int type, double L, double b, CLdjxVec6& field);
// Displacement of a fixed-end element under a unit point load at c, the
// same on both sides: type 0 axial, 1 transverse. Zeros for L ≤ 0, c
// outside the element, a stiffness not above 0 or another type.
int PointLoadField(int type, double L, double c, double EA, double EI, CLdjxVec6& field);

// Transverse value at the load point xl of the dislocation field of a
// section at xs; a load on the section acts on the side given.
int LocalForceValue(int type, double L, double xs, double xl, double* result, int side);
int LocalForceValueScaled(int type, double L, double xs, double xl, double P, double* result, int side);
// The same for the point-load field (no side rule).
int LocalDispValue(int type, double L, double xs, double EA, double EI, double xl, double* result);
int LocalDispValueScaled(int type, double L, double xs, double EA, double EI, double xl, double P, double* result);

// One influence quantity: at a beam section (kind 0) or a support (kind 1),
// force or displacement, one component or all three.
class CLdjxYxxItem {
public:
    CLdjxYxxItem() : m_yxx(3) {}

    // The local part for a point load P at xl of the item's element; zeros
    // for a support item, no components or an element beyond the records.
    int LocalPointForce(double L, double xl, double P, CLdjxVec3* result, int side) const;
    int LocalPointDisp(double L, double EA, double EI, double xl, double P, CLdjxVec3* result) const;
    // The effect of P at global x on every result component; 0 (and zeros)
    // without a beam line.
    int EvalPointLoad(const CLdjxYxxLiang* beam, double x, double P, CLdjxVec3* result, int side) const;

    int m_nKind = 0;          // 0 beam section, 1 support
    int m_bDisp = 0;          // 0 force quantity, else displacement
    int m_nComponent = -1;    // −1 all three, else 0 axial, 1 transverse, 2 rotational
    int m_nElement = 0;       // element holding the section
    double m_fSpan = 1.0;
    double m_fSection = 0.0;  // metres from the element's start node
    int m_nResults = 3;
    int m_nReserved = 0;
    std::vector<CLdjxYxx> m_yxx;
    double m_fReserved[2] = {};
};

// Σ over the point loads (type 0: force p1 at p3) of the list; other types
// add nothing. Returns 1; 0 without an item or a result.
int EvalLoadList(const std::vector<CLdjxHeZai>& list, const CLdjxYxxLiang* beam, const CLdjxYxxItem* item,
                 CLdjxVec3* result, int side);
