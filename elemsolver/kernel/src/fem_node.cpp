/*
 * Stores a node with its constraints, equation numbers, displacements and loads, and sets and
 * checks its constraints. A record is the fixed fields, a load count and that many load records,
 * in the same order for LoadData and SaveData. The arrays per freedom are stored at full length,
 * however many freedoms the node uses.
 */
#include "elemsolver/fem_node.h"

#include "elemsolver/record_io.h"

using namespace elemsolver;

namespace {
// Type 4 + ID 4 + case 2 + six doubles 48 = 58. It must follow any change to the record
// CFemNodeLoad writes.
constexpr long long kNodeLoadRecordBytes = 58;
}

CFemNode::CFemNode(char dofCount) : m_nFreeNum(dofCount) { m_nType = FEM_TYPE_NODE; }

CFemNode::~CFemNode() = default;

int CFemNode::LoadData(std::FILE* file) {
    std::uint8_t dofCount = 0;
    std::int32_t loadCount = 0;
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadUInt8(file, dofCount) ||
        !ReadInt32(file, m_nCoord) || !ReadDouble(file, m_x) || !ReadDouble(file, m_y) ||
        !ReadDouble(file, m_z) || !ReadInt32(file, m_nFlag) ||
        !ReadInt32s(file, m_nYueShu, kFemMaxNodeFreedoms) ||
        !ReadDoubles(file, m_fYueShu, kFemMaxNodeFreedoms) ||
        !ReadInt32s(file, m_nEq, kFemMaxNodeFreedoms) ||
        !ReadDoubles(file, m_fDisp, kFemMaxNodeFreedoms) || !ReadInt32(file, loadCount) ||
        !CountFits(file, loadCount, kNodeLoadRecordBytes))
        return 0;
    m_nFreeNum = static_cast<char>(dofCount);
    // Loads are added to those the node already holds, and a failed read keeps the ones read so
    // far.
    for (std::int32_t i = 0; i < loadCount; ++i) {
        auto load = std::make_unique<CFemNodeLoad>();
        if (!load->LoadData(file)) return 0;
        m_loads.push_back(std::move(load));
    }
    return 1;
}

int CFemNode::SaveData(std::FILE* file) {
    if (!SaveBase(file) || !WriteInt32(file, m_nNum) ||
        !WriteUInt8(file, static_cast<std::uint8_t>(m_nFreeNum)) || !WriteInt32(file, m_nCoord) ||
        !WriteDouble(file, m_x) || !WriteDouble(file, m_y) || !WriteDouble(file, m_z) ||
        !WriteInt32(file, m_nFlag) || !WriteInt32s(file, m_nYueShu, kFemMaxNodeFreedoms) ||
        !WriteDoubles(file, m_fYueShu, kFemMaxNodeFreedoms) ||
        !WriteInt32s(file, m_nEq, kFemMaxNodeFreedoms) ||
        !WriteDoubles(file, m_fDisp, kFemMaxNodeFreedoms) ||
        !WriteInt32(file, static_cast<std::int32_t>(m_loads.size())))
        return 0;
    for (const auto& load : m_loads)
        if (!load->SaveData(file)) return 0;
    return 1;
}

int CFemNode::IsZhiZuo() {
    // The count may come from a file, so the array length bounds it as well.
    for (int i = 0; i < m_nFreeNum && i < kFemMaxNodeFreedoms; ++i)
        if (m_nYueShu[i] != YUESHU_FREE) return 1;
    return 0;
}

int CFemNode::AddYueShu(int position, FEM_YUESHU kind, double value) {
    if (position < 0 || position >= m_nFreeNum || position >= kFemMaxNodeFreedoms) return 0;
    // A constraint gives way only to a kind of higher value; an equal kind returns 0 and the first
    // value stays.
    if (m_nYueShu[position] >= kind) return 0;
    m_nYueShu[position] = kind;
    m_fYueShu[position] = value;
    return 1;
}
