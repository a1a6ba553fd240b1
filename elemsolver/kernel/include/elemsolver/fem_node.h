#pragma once
// A node: coordinates, supports, loads, equation numbers and displacements.
// Every per-freedom array is indexed by node position (0 to n-1), which the
// model's freedom map turns into a global freedom.

#include <memory>
#include <vector>

#include "elemsolver/fem_loads.h"
#include "elemsolver/fem_object.h"

#include "elemsolver_export.h"

class CFemElement;

class ELEMSOLVER_EXPORT CFemNode : public CFemObject {
public:
    explicit CFemNode(char dofCount);
    ~CFemNode() override;
    CFemNode(const CFemNode&) = delete;
    CFemNode& operator=(const CFemNode&) = delete;

    // Record (193 bytes and 58 per load): tag, id, number, uint8 freedom
    // count, coordinate system, x, y, z, reserved integer, six kinds, six
    // values, six equation numbers, six displacements, load count, loads.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // 1 when any of the first n support kinds is not free.
    virtual int IsZhiZuo();

    // Sets the support of one position; 0 (nothing changed) when the
    // position is outside 0..n-1 or its present kind is not smaller.
    int AddYueShu(int position, FEM_YUESHU kind, double value);

    int m_nNum = 1;         // 1-based position in the model
    char m_nFreeNum;        // n, freedoms of the node
    int m_nFlag = 0;        // reserved integer, stored in the file
    int m_nCoord = 0;       // 0 global axes, k the k-th coordinate system
    double m_x = 0.0, m_y = 0.0, m_z = 0.0;
    int m_nYueShu[kFemMaxNodeFreedoms] = {};          // FEM_YUESHU per position
    double m_fYueShu[kFemMaxNodeFreedoms] = {};       // spring or displacement
    std::vector<std::unique_ptr<CFemNodeLoad>> m_loads;  // owned
    std::vector<CFemElement*> m_elements;             // users; empty: isolated
    int m_nEq[kFemMaxNodeFreedoms] = {-1, -1, -1, -1, -1, -1};  // -1: none
    double m_fDisp[kFemMaxNodeFreedoms] = {};         // global axes

    // Kept for the model drivers; not stored in the file.
    int m_nKey[3] = {};                               // integer keys
    int m_nIsolated = 0;                              // isolated mark
    double m_fReaction[kFemMaxNodeFreedoms] = {};     // reactions
    std::vector<double> m_caseValues;                 // per load case; owned
    double m_fZOffset = 0.0;                          // vertical offset
    double m_fTol = 0.01;                             // coincidence tolerance
};
