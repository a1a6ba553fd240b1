#pragma once
// What the two plate triangles share: three nodes with (Uz, Rx, Ry) mapped
// to global freedoms 2, 3, 4, a stiffness already in global axes, the
// fields and record layout, and the nodal results handed out node-major.
//
// Record: tag, id, element number (int32); E, μ, k, t (double); three
// node numbers (int32); load count (int32) and the loads. k, the
// foundation modulus slot, is stored and never read.
#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class CBase_SGT;

class ELEMSOLVER_EXPORT CElePlateTriangle : public CFemElement {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Largest |w| of the three nodes.
    double GetMaxDisp() override;
    int GetNodeFreeNum() override { return 3; }
    int GetNodeFreeMap(int* map) override;
    int GetEleLamda(double*) override { return 0; }
    virtual int GetNodeXY(double* x, double* y);

    // Values per node of GetNodeNeiLi.
    virtual int ValuesPerNode() const = 0;
    virtual int GetNodeNeiLi(double* out) = 0;
    // Each node's values averaged over the attached elements of this class
    // and tag; a node with none (node lists not filled, as in a model read
    // from a file) takes this element's own values.
    int GetNodeNeiLiEven(double* out);
    // The nodal values interpolated linearly at (px, py).
    int GetMidNeiLi(double* out, double px, double py);
    int GetMidNeiLiEven(double* out, double px, double py);
    // (w, θx, θy) interpolated linearly between the nodes.
    int GetMidWeiYi(double* out, double px, double py);
    // Largest |intensity| of the area and line loads, largest |P| of the
    // point loads; single precision, 0 without loads.
    double GetMaxFenBuLi();
    double GetMaxJiZhongLi();

    double m_fE = 0.0;
    double m_fMu = 0.0;
    double m_fK = 0.0;
    double m_fT = 1.0;
    int m_nNodeNum[3] = {0, 0, 0};

protected:
    // Class name in the unknown-load message and the three load tags.
    virtual const char* UnknownLoadFormat() const = 0;
    virtual int AreaTag() const = 0;
    virtual int LineTag() const = 0;
    virtual int PointTag() const = 0;
    // Draws the outline, loads and displacements common to both triangles;
    // returns false for the result kinds left to the element.
    bool DrawCommon(int kind, CBase_SGT& sgt, const float* sizes, float areaLabelHeight);
    // One label per node at the node at rest: component index of the
    // averaged results, written when height > 1.
    void DrawNodeValues(CBase_SGT& sgt, int index, const char* format, float height);
};
