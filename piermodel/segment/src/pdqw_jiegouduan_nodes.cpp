// The segment's nodes: axis positions, node indices, the one node function
// and the node arrays.

#include <algorithm>

#include "piermodel/pdqw_jiegouduan.h"

// Numbers the segment's nodes and turns a number back into a position. Grid crossings come first,
// running through the longitudinal axes of one transverse axis before the next, and the entries of
// DZX follow in list order. The numbers depend on xzxNum, yzxNum and the place in DZX, so a stored
// number must not outlive a change to any of them.
double CPDQWJieGouDuan::GetHZXPos(int i) const { return i <= 0 ? 0.0 : HZX.GetJianJu(0, i); }

double CPDQWJieGouDuan::GetZZXPos(int j) const { return j <= 0 ? 0.0 : ZZX.GetJianJu(0, j); }

int CPDQWJieGouDuan::GetJiaoDianIndex(int hzx, int zzx) const {
    if (hzx < 0 || hzx >= xzxNum || zzx < 0 || zzx >= yzxNum) return -1;
    // With yzxNum 4, crossing (2, 1) is node 2·4 + 1 = 9.
    return hzx * yzxNum + zzx;
}

int CPDQWJieGouDuan::GetDZXNodeIndex(int dzx) const {
    if (dzx < 0 || dzx >= static_cast<int>(DZX.size())) return -1;
    const CPDQWDuanZhouXian& p = *DZX[dzx];
    // A point whose axes are out of range gives −1 but still uses up its number, so the points
    // after it keep theirs.
    if (GetJiaoDianIndex(p.IDH, p.IDZ) < 0) return -1;
    return xzxNum * yzxNum + dzx;
}

int CPDQWJieGouDuan::GetZMNodeIndex(const CPDQWZhuangMao* cap) const {
    if (!cap) return -1;
    return cap->BD == 1 ? GetDZXNodeIndex(cap->DZXID) : GetJiaoDianIndex(cap->HZXID, cap->ZZXID);
}

bool CPDQWJieGouDuan::GetNodeXY(int node, double& x, double& y) const {
    if (node < 0 || xzxNum <= 0 || yzxNum <= 0) return false;
    const int grid = xzxNum * yzxNum;
    if (node < grid) {
        // Undoes GetJiaoDianIndex: node 9 with yzxNum 4 gives 9 / 4 = 2 and 9 % 4 = 1. A yzxNum of
        // 0 would divide by zero and is refused above.
        x = GetHZXPos(node / yzxNum);
        y = GetZZXPos(node % yzxNum);
        return true;
    }
    const int k = node - grid;
    if (GetDZXNodeIndex(k) < 0) return false;
    const CPDQWDuanZhouXian& p = *DZX[k];
    x = GetHZXPos(p.IDH) + (p.TYPE == 1 ? 0.0 : p.DIST);
    y = GetZZXPos(p.IDZ) + (p.TYPE == 1 ? p.DIST : 0.0);
    return true;
}

CPDQWZhuangMao* CPDQWJieGouDuan::GetZMOfZhuang(const CPDQWZhuang* pile) const {
    if (!pile || pile->ZMID < 0 || pile->ZMID >= static_cast<int>(ZM.size())) return nullptr;
    return ZM[pile->ZMID].get();
}

// The return value counts the crossings, not the DZX points appended after them; with 4 by 5 axes
// and all 0 it is 2·3 = 6, and places in the lists then differ from node numbers.
int CPDQWJieGouDuan::GetZhouXianJiaoDianAry(std::vector<double>& xs, std::vector<double>& ys, int all) const {
    xs.clear();
    ys.clear();
    int count = 0;
    for (int i = 0; i < xzxNum; ++i)
        for (int j = 0; j < yzxNum; ++j) {
            if (!all && (i == 0 || i == xzxNum - 1 || j == 0 || j == yzxNum - 1)) continue;
            xs.push_back(GetHZXPos(i));
            ys.push_back(GetZZXPos(j));
            ++count;
        }
    // Points keep their places in the node list; one without a node of the
    // current axes stands at its clamped axis positions.
    for (const auto& p : DZX) {
        xs.push_back(GetHZXPos(p->IDH) + (p->TYPE == 1 ? 0.0 : p->DIST));
        ys.push_back(GetZZXPos(p->IDZ) + (p->TYPE == 1 ? p->DIST : 0.0));
    }
    return count;
}

namespace {

int PointsOn(const std::vector<std::unique_ptr<CPDQWDuanZhouXian>>& points, int type, int idh, int idz,
             std::vector<int>& out) {
    out.clear();
    for (int k = 0; k < static_cast<int>(points.size()); ++k)
        if (points[k]->TYPE == type && points[k]->IDH == idh && points[k]->IDZ == idz) out.push_back(k);
    // Stable, so points with equal DIST stay in list order.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return points[a]->DIST < points[b]->DIST; });
    return static_cast<int>(out.size());
}

}  // namespace

int CPDQWJieGouDuan::GetDZXAryH(int hzx, int zzx, std::vector<int>& out) const {
    return PointsOn(DZX, 1, hzx, zzx, out);
}

// Takes the longitudinal axis first, the reverse of GetDZXAryH.
int CPDQWJieGouDuan::GetDZXAryZ(int zzx, int hzx, std::vector<int>& out) const {
    return PointsOn(DZX, 0, hzx, zzx, out);
}
