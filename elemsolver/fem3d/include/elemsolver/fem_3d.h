#pragma once
// CFem3D: the finite-element problem of a spatial structure of 3D beams
// (tag 70), thick triangular and quadrilateral shells (160, 164) and super
// elements (1). Six freedoms a node, mapped to Ux, Uy, Uz, Rx, Ry, Rz. It
// creates its elements by tag when a model file is read, binds them to
// their nodes, fixes the rotations no element holds (hinge treatment),
// warns about beams that cross without a common node, and draws the model,
// its loads and its results on a CDXF_3D.

#include <string>
#include <vector>

#include "elemsolver/fem_base.h"

#include "elemsolver_export.h"

class CDXF_3D;

class ELEMSOLVER_EXPORT CFem3D : public CFemBase {
public:
    CFem3D();

    // Binds the beams', triangles' and quadrilaterals' node numbers to the
    // nodes and lists each element once at each of its nodes; other
    // elements are skipped. 0 (level 201) on a number outside 1..N.
    int SetNodeInElement() override;
    // Reads count records, each created by its peeked tag (70, 160, 164,
    // 1); 0 (level 201) on another tag or a bad record.
    int LoadElement(int count, std::FILE* file) override;
    // The kernel's check, then the beams that cross without a common node:
    // a warning asked Yes/No (default Yes); any answer but Yes gives 0.
    int CheckData() override;

    // Fixes (kind 2, value 0) the three rotations of every node that no
    // element holds rigidly: a shell or super element at the node, or a
    // beam whose end at the node is not released. Each call first gives
    // back what the previous call fixed. Returns 1.
    int DealJiaoJie();
    // Empties the model (CFemBase::Clear) and forgets the hinge fixings.
    void Clear();

    // Sketch with supports; with a list, only those elements
    // (Draw_PartJianTu). Leaves the canvas state as it found it.
    int Draw_JianTu(CDXF_3D* dxf, std::vector<CFemElement*>* elements);
    // The elements of the list coloured by kind (shells by thickness / 0.5);
    // restores a canvas state its caller saved (Push_ENV) at its end.
    int Draw_PartJianTu(CDXF_3D* dxf, std::vector<CFemElement*>& elements);
    int Draw_HeZai(CDXF_3D* dxf);
    // Results combine the cases with the model's factors; a single case
    // whose factor is below 1e-5 in magnitude is drawn with factor 1.
    int Draw_Disp(CDXF_3D* dxf, int unused, float scale, std::vector<CFemElement*>* elements);
    int Draw_NeiLi(int component, CDXF_3D* dxf, int unused);
    // The six reactions of every support node as text (millimetre position).
    int Draw_ZhiFanLi(CDXF_3D* dxf, int unused);
    // Stores the six reactions in each support node's m_fReaction and lists
    // the nodes in `nodes` (emptied first).
    int Get_ZhiFanLi(CDXF_3D* unused, int unusedCase, std::vector<CFemNode*>& nodes);

    // The mesh as a SAP2000 version 8 text model; 1, or 0 when the file
    // cannot be written.
    int WriteSAPTextModel_V8(const char* path);

private:
    // The crossing beams' warning text ("" when none cross).
    std::string CrossingWarning();
    // The model's displacements combined with its factors (see Draw_Disp).
    void CombineDisplacements();
    void DrawSupports(CDXF_3D& dxf, float size);

    // A rotation the hinge treatment fixed, with the support it replaced.
    struct HingeFixing {
        std::size_t node;  // index into m_nodes
        const CFemNode* at;
        int position;
        int kind;
        double value;
    };
    void ReleaseHingeFixings();
    std::vector<HingeFixing> m_hingeFixings;
};
