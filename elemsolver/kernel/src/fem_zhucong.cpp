/*
 * Stores the relation that ties slave nodes to a master node, and answers which freedoms and nodes
 * it covers. The freedom list takes six places in the record, of which the first m_nFreeNum count.
 */
#include "elemsolver/fem_zhucong.h"

#include <algorithm>

#include "elemsolver/record_io.h"

using namespace elemsolver;

int CFemZhuCongGuanXi::LoadData(std::FILE* file) {
    std::int32_t count = 0;
    if (!LoadBase(file) || !ReadInt32(file, m_nMaster) || !ReadInt32(file, m_nFreeNum) ||
        !ReadInt32s(file, m_nFree, 6) || !ReadInt32(file, count) || !CountFits(file, count, 4))
        return 0;
    // The count has been checked against the bytes left, at 4 per number, before memory is taken.
    // The old list is replaced only after a full read.
    std::vector<int> slaves(static_cast<std::size_t>(count));
    if (!ReadInt32s(file, slaves.data(), count)) return 0;
    m_slaves = std::move(slaves);
    return 1;
}

int CFemZhuCongGuanXi::SaveData(std::FILE* file) {
    return SaveBase(file) && WriteInt32(file, m_nMaster) && WriteInt32(file, m_nFreeNum) &&
                   WriteInt32s(file, m_nFree, 6) &&
                   WriteInt32(file, static_cast<std::int32_t>(m_slaves.size())) &&
                   WriteInt32s(file, m_slaves.data(), static_cast<int>(m_slaves.size()))
               ? 1
               : 0;
}

int CFemZhuCongGuanXi::bInclude_Freedom(int position) const {
    // Keeps the search inside the six entries: a count of 9 searches 6, and -1 searches none.
    const int count = std::clamp(m_nFreeNum, 0, 6);
    return std::find(m_nFree, m_nFree + count, position) != m_nFree + count ? 1 : 0;
}

bool CFemZhuCongGuanXi::HasSlave(int nodeNumber) const {
    return std::find(m_slaves.begin(), m_slaves.end(), nodeNumber) != m_slaves.end();
}
