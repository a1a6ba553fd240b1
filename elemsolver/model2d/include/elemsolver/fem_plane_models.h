#pragma once
// The plane problem models: CFemH2D (plates and grillages in plan: Uz, Rx,
// Ry) and CFemV2D (plane frames, springs and plane stress: Ux, Uy, Rz).
// Each creates its element families by type tag (plane_element_registry.h)
// when reading a model file, binds elements to their nodes, fixes the
// rotations no element holds (hinge treatment) and draws the model, its
// loads and its results.

#include "elemsolver/fem_base.h"
#include "elemsolver/plane_element_registry.h"

#include "elemsolver_export.h"

class CBase_SGT;

// What the two models share; not used on its own.
class ELEMSOLVER_EXPORT CFemPlane2D : public CFemBase {
public:
    // Rebuilds the node list of every element of a registered family from
    // its stored numbers and lists the element once at each of its nodes;
    // while a model file is appended, only the file's elements are bound
    // (the others stay as bound). 0 (level 201) on a number outside 1..N.
    int SetNodeInElement() override;
    // Reads count element records of the registered families; 0 (level
    // 201) on another tag. While a model file is appended, the new
    // elements' node numbers are shifted past the nodes held before.
    int LoadElement(int count, std::FILE* file) override;
    // Appends a model file (see SetNodeInElement and LoadElement).
    int LoadData(std::FILE* file) override;

    // Fixes (kind 2, value 0) the rotations of every node no element keeps
    // them at; never weakens a stronger support. Each call first gives back
    // what the previous call fixed (the support a node had before), so the
    // fixings follow the elements the model holds now. Returns 1.
    int DealJiaoJie();
    // Empties the model (CFemBase::Clear) and forgets the hinge treatment:
    // its fixings belonged to the nodes that went.
    void Clear();
    // The data check of the complete model: once DealJiaoJie has been
    // called, the hinge treatment is decided again (elements may have been
    // added since), then the base checks.
    int CheckData() override;

    int Draw_JianTu(CBase_SGT* sgt);
    int Draw_HeZai(CBase_SGT* sgt);
    // Results of the 0-based load case alone; a case outside the model's
    // cases draws nothing and gives 0.
    int Draw_Disp(CBase_SGT* sgt, int loadCase);
    int Draw_NeiLi(int kind, CBase_SGT* sgt, int loadCase);
    int Draw_ZhiFanLi(CBase_SGT* sgt, int loadCase);

protected:
    CFemPlane2D(PlaneModelKind kind, const char* name, const int freedomMap[3]);

    PlaneModelKind m_kind;
    const char* m_name;  // "CFemH2D" or "CFemV2D", for the messages

private:
    // Sets the model's displacements to those of one case; false when the
    // case lies outside the model's cases.
    bool SelectCase(int loadCase);
    const PlaneElementFamily* Family(CFemElement& element) const;
    void DrawNodeSupports(CBase_SGT& sgt, float size);

    // A rotation the hinge treatment fixed, with the support it replaced.
    struct HingeFixing {
        std::size_t node;  // index into m_nodes
        const CFemNode* at;
        int position;
        int kind;
        double value;
    };
    // Gives back the fixings of the last hinge treatment where a node still
    // holds them.
    void ReleaseHingeFixings();

    std::vector<HingeFixing> m_hingeFixings;
    bool m_hingeTreatment = false;  // DealJiaoJie was called
    // Set while LoadData appends a file: the nodes and elements held before.
    bool m_appending = false;
    std::size_t m_nodesBefore = 0;
    std::size_t m_elementsBefore = 0;
    std::vector<double> m_drawFactors;  // one per case, for result drawings
};

class ELEMSOLVER_EXPORT CFemH2D : public CFemPlane2D {
public:
    CFemH2D();
};

class ELEMSOLVER_EXPORT CFemV2D : public CFemPlane2D {
public:
    CFemV2D();
};
