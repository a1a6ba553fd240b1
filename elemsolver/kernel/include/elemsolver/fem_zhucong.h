#pragma once
// A master-slave relation: the listed freedoms of the slave nodes follow the
// master node rigidly.

#include <vector>

#include "elemsolver/fem_object.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CFemZhuCongGuanXi : public CFemObject {
public:
    CFemZhuCongGuanXi() { m_nType = FEM_TYPE_ZHUCONG; }

    // Record (44 bytes and 4 per slave): tag, id, master, freedom count,
    // all six freedoms, slave count, slave numbers.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // 1 when the position is among the first m_nFreeNum of m_nFree.
    int bInclude_Freedom(int position) const;
    // Whether the node number is among the slaves.
    bool HasSlave(int nodeNumber) const;

    int m_nMaster = 1;             // 1-based node number
    std::vector<int> m_slaves;     // 1-based node numbers
    int m_nFreeNum = 6;            // entries of m_nFree that count
    int m_nFree[6] = {-1, -1, -1, -1, -1, -1};  // tied node positions
};
