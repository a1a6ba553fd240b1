#pragma once
// Base of every element. The element classes implement the stiffness, the
// transformation and the drawing; the kernel assembles the upper triangle
// of the stiffness only, so it must be symmetric.

#include <memory>
#include <vector>

#include "elemsolver/fem_loads.h"
#include "elemsolver/fem_object.h"

#include "elemsolver_export.h"

class CFemNode;
class DXF;

class ELEMSOLVER_EXPORT CFemElement : public CFemObject {
public:
    CFemElement() { m_nType = FEM_TYPE_ELEMENT; }
    ~CFemElement() override;
    CFemElement(const CFemElement&) = delete;
    CFemElement& operator=(const CFemElement&) = delete;

    virtual double GetMaxDisp();
    // Nonzero for a super element, whose stiffness comes from get_ee_ij.
    virtual int IsSuperEle();
    // One stiffness entry by 1-based element freedoms; super elements only.
    virtual double get_ee_ij(int i, int j);
    // Nonzero for an element whose stiffness couples none of its freedoms:
    // a diagonal matrix in global axes (no GetEleLamda, no node axes of its
    // own). The numbering and the profile leave its nodes unconnected and
    // the symmetric and unsymmetric assemblies add its diagonal alone, so a
    // soil under every node of a beam costs what nodal springs cost.
    virtual int IsDiagonalStiff();
    // The diagonal of the stiffness, one entry per element freedom. The
    // base takes it from GetEleStiff. Returns 1.
    virtual int GetEleStiffDiagonal(double* d);
    // Element freedom displacements in local axes: lambda * u when
    // GetEleLamda gives lambda, else u (from GetGlobalDisp); returns 1.
    virtual int GetUe(double* out);
    // Freedoms per element node (m) and their global freedom indices.
    virtual int GetNodeFreeNum();
    virtual int GetNodeFreeMap(int* out);
    // Stiffness in local axes, (nodes * m) squared, row-major.
    virtual int GetEleStiff(double* K) = 0;
    // lambda with local = lambda * global, same size; 0 when the element
    // works in global axes (L is then not used).
    virtual int GetEleLamda(double* L) = 0;
    virtual int DrawDXF(int kind, DXF* dxf, float* sizes) = 0;

    // Nodes times GetNodeFreeNum().
    int GetNumFreedom();
    // Equation number of every element freedom: the node's number at the
    // first position p < n whose dofMap[p] is the freedom's global index,
    // -1 when none is. Returns the count written.
    int Get_ijk_fr(int* out, int n, const int* dofMap);
    // 0-based index of the node in the node list, or -1.
    int LinkNode(const CFemNode* node) const;
    // For each node and element freedom k, the node's displacement at
    // position k; returns 1.
    int GetGlobalDisp(double* out);
    // End forces in global axes: K * ue minus each load's equivalent loads
    // times its case factor, turned by lambda^T when the element has one.
    // 0, writing nothing, when no factors are set, a load's case lies
    // outside them or a load cannot be computed.
    int GetJieDianLi(double* out);
    // The model's load-case factors (not owned), set by Out_Disp.
    void SetCaseFactors(const double* factors, int count);

    const double* m_caseFactors = nullptr;  // one per load case, or null
    int m_nCaseCount = 0;                    // entries behind m_caseFactors
    int m_nNum = 0;                          // 1-based position in the model
    int m_nOwnerID = 0;                      // id of the owning member
    std::vector<CFemNode*> m_nodes;          // element order; not owned
    std::vector<std::unique_ptr<CFemEleLoad>> m_loads;  // owned
    int m_nDofFamily = 2;                    // for the element classes
    double m_fWork = 0.0;                    // working value of the drivers
};

// An element's GetNodeFreeMap, with room for six entries at least (the
// default map writes six): on the stack unless the element has more
// freedoms per node, since assembly asks for it once per element.
class NodeFreeMap {
public:
    explicit NodeFreeMap(CFemElement& element);
    // For a caller that has asked the element's GetNodeFreeNum already.
    NodeFreeMap(CFemElement& element, int count) : data_(local_) {
        if (count > kFemMaxNodeFreedoms) {
            heap_.resize(static_cast<std::size_t>(count));
            data_ = heap_.data();
        }
        element.GetNodeFreeMap(const_cast<int*>(data_));
    }
    NodeFreeMap(const NodeFreeMap&) = delete;
    NodeFreeMap& operator=(const NodeFreeMap&) = delete;
    int operator[](int k) const { return data_[k]; }
    const int* data() const { return data_; }

private:
    int local_[kFemMaxNodeFreedoms];
    std::vector<int> heap_;
    const int* data_;
};
