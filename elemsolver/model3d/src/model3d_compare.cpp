/*
 * Compares a key with an item, points by position with a tolerance of 0.01 per axis and lines by
 * their two node ids, and converts node coordinates to float.
 */
#include "elemsolver/model3d_compare.h"

#include <algorithm>
#include <cmath>

namespace {

int CompareIdPair(int k0, int k1, int i0, int i1) {
    if (k0 != i0) return k0 > i0 ? 1 : -1;
    if (k1 != i1) return k1 > i1 ? 1 : -1;
    return 0;
}

}  // namespace

CFPoint GetNodeFPoint(const CJsNode3D* node) {
    return CFPoint(static_cast<float>(node->m_fx), static_cast<float>(node->m_fy), static_cast<float>(node->m_fz));
}

// Height is ignored. Nearness is tested before the flags, so a double node and a plain node at one
// plan position are equal; elsewhere double nodes sort first.
int CompareFlaggedPointXY(CJsNode3D* key, CJsNode3D* item) {
    if (std::fabs(key->m_fx - item->m_fx) < 0.01 && std::fabs(key->m_fy - item->m_fy) < 0.01) return 0;
    if (key->m_bDoubleNode == 1 && item->m_bDoubleNode == 0) return -1;
    if (key->m_bDoubleNode == 0 && item->m_bDoubleNode == 1) return 1;
    return ComparePlanXY(key->m_fx, key->m_fy, item->m_fx, item->m_fy);
}

int ComparePointXYZ(CTriPointN* key, CTriPointN* item) {
    const double k[3] = {key->x, key->y, key->z}, i[3] = {item->x, item->y, item->z};
    bool same = true;
    for (int a = 0; a < 3; ++a) same = same && std::fabs(k[a] - i[a]) < 0.01;
    if (same) return 0;
    // The first axis beyond the tolerance decides, in the order x, y, z.
    for (int a = 0; a < 3; ++a) {
        // Key (1.000, 5, 0) against item (1.005, 2, 0): x is within tolerance, y decides, result
        // 1.
        if (k[a] > i[a] + 0.01) return 1;
        if (std::fabs(k[a] - i[a]) >= 0.01) return -1;
    }
    return -1;
}

int CompareJsLineNodes(CJsLine3D* key, CJsLine3D* item) {
    return CompareIdPair(key->m_nNodeID[0], key->m_nNodeID[1], item->m_nNodeID[0], item->m_nNodeID[1]);
}

int CompareLineNodePair(CJsLine3D* key, CJsLine3D* item) {
    const auto [k0, k1] = std::minmax(key->m_nNodeID[0], key->m_nNodeID[1]);
    const auto [i0, i1] = std::minmax(item->m_nNodeID[0], item->m_nNodeID[1]);
    return CompareIdPair(k0, k1, i0, i1);
}
