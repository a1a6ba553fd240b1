#pragma once
// Comparison callbacks of the drivers' search trees (0 equal, -1 the key
// sorts before the item, 1 after). They are tolerance rules, not a strict
// order; lookups depend on them exactly as written. Also the sorted array
// of relative positions and small helpers the drivers share.

#include <cmath>
#include <vector>

#include "elemsolver/braided_search_tree.h"

#include "elemsolver_export.h"

class CFemNode;
class CFemElement;
class CFemObject;
class CJsNode;
class CJsLine;

// An input point of one meshing run: x, y, z (the 2D drivers leave z at 0)
// and its number.
struct CTriPointN {
    double x = 0.0, y = 0.0, z = 0.0;
    int n = 0;
};

// Process-wide settings of the 3D driver's keyed node comparisons: the key
// tolerance (1) and the axis order 0..5 (0).
ELEMSOLVER_EXPORT extern int G_nNodeKeyTol;
ELEMSOLVER_EXPORT extern int G_nMeshDirection;

// Equal within 0.01 in x and y; else by x beyond 0.01, or by y when x
// agrees within 0.001.
ELEMSOLVER_EXPORT int CompareFemNodeXY(CFemNode* key, CFemNode* item);
// The same rule with 0.05 and 0.005.
ELEMSOLVER_EXPORT int CompareTriPointXY(CTriPointN* key, CTriPointN* item);
// By node count, then node numbers in list order, then element number.
ELEMSOLVER_EXPORT int CompareFemElementNodes(CFemElement* key, CFemElement* item);
// Tree ranks (BraidedSearchTree) with their orders for two comparisons:
// CompareFemElementNodes by the node count and the first two node numbers,
// in one exact number (OrderFirstRank: by that number, open where equal);
// CompareFemNodeXY by a copy of x and y, decided by the same rule.
ELEMSOLVER_EXPORT BraidedTreeRank RankFemElementNodes(CFemElement* element);
// The same rank from the node count and the first two node numbers.
BraidedTreeRank RankFemElementNumbers(std::size_t count, int first, int second);
ELEMSOLVER_EXPORT int OrderFirstRank(const BraidedTreeRank& key, const BraidedTreeRank& item);
ELEMSOLVER_EXPORT BraidedTreeRank RankFemNodeXY(CFemNode* node);
ELEMSOLVER_EXPORT int OrderFemNodeXYRank(const BraidedTreeRank& key, const BraidedTreeRank& item);
// The rule of CompareFemNodeXY on two (x, y): OrderFemNodeXYRank in a form
// a descent can inline.
inline int ComparePlanXY(double kx, double ky, double ix, double iy, double tol = 0.01, double xTol = 0.001) {
    // Integer arithmetic on the tests' outcomes, not branches: a descent's
    // answers follow no pattern a branch predictor could learn, and a
    // mispredicted step also drops the loads of the descents in flight
    // beside it.
    const double dx = std::fabs(kx - ix), dy = std::fabs(ky - iy);
    const int equal = static_cast<int>(dx < tol) & static_cast<int>(dy < tol);
    const int beyondX = static_cast<int>(kx > ix + tol);
    const int nearX = static_cast<int>(!(dx >= xTol));
    const int beyondY = static_cast<int>(ky > iy + tol);
    const int after = beyondX | (nearX & beyondY);
    return (1 - equal) * (2 * after - 1);
}
// The ranks are exact copies of x and y, so every answer is final.
struct FemNodeXYRankOrder {
    static constexpr bool kEqualIsFinal = true;
    int operator()(const BraidedTreeRank& key, const BraidedTreeRank& item) const {
        return ComparePlanXY(key.a, key.b, item.a, item.b);
    }
};
int CompareElementNumber(CFemElement* key, CFemElement* item);
// Equal within 0.01 in all three; else the first of x, y, z (z, x, y)
// beyond 0.01 decides, the key after when larger.
ELEMSOLVER_EXPORT int CompareFemNodeXYZ(CFemNode* key, CFemNode* item);
ELEMSOLVER_EXPORT int CompareFemNodeZXY(CFemNode* key, CFemNode* item);
// Keys NodeKey of the coordinates (Rounded) or the node's stored keys
// (Stored); equal within G_nNodeKeyTol (clamped to 1..5 for Rounded); else
// the first differing key in the order of G_nMeshDirection decides.
ELEMSOLVER_EXPORT int CompareFemNodeKeyRounded(CFemNode* key, CFemNode* item);
// The keyed rule on two key triples with the tolerance given.
ELEMSOLVER_EXPORT int CompareNodeKeys(const int key[3], const int item[3], int tol);
ELEMSOLVER_EXPORT int CompareFemNodeKeyStored(CFemNode* key, CFemNode* item);
// Not installed by a driver: by node count, then pairwise by
// CompareFemNodeXY; by object id.
int CompareElementNodeXY(CFemElement* key, CFemElement* item);
ELEMSOLVER_EXPORT int CompareObjectId(CFemObject* key, CFemObject* item);
// 2D model points by m_fx, m_fy with the rule of CompareFemNodeXY.
ELEMSOLVER_EXPORT int CompareJsNodeXY(CJsNode* key, CJsNode* item);
// 2D model lines by their point identifiers: in order (first, then
// second), or as an unordered pair.
ELEMSOLVER_EXPORT int CompareJsLineNodes(CJsLine* key, CJsLine* item);
ELEMSOLVER_EXPORT int CompareLineNodePair(CJsLine* key, CJsLine* item);
// The first line whose two point identifiers are a and b in either order,
// or null.
ELEMSOLVER_EXPORT CJsLine* FindJsLineByNodes(const std::vector<CJsLine*>& lines, int a, int b);

// The integer key of a coordinate, in hundredths rounded half away from
// zero: trunc(100 v + 0.5 sign v). The driver's stored keys are the same.
ELEMSOLVER_EXPORT int NodeKey(double v);

// Inserts value into the ascending (descending when nonzero) array unless
// an element lies within 1e-5 of it: 1 inserted, 0 refused.
ELEMSOLVER_EXPORT int AddOneDouble2SortedArray(std::vector<double>& array, double value, int descending);

double get_line_angle_f(float x1, float y1, float x2, float y2);
// Turns three node numbers cyclically until the smallest is first.
ELEMSOLVER_EXPORT void RotateMinFirst3(int* nodes);
// Four node numbers stay as they are.
void RotateMinFirst4(int* nodes);
// max(1, trunc((length + 0.005) / division)).
ELEMSOLVER_EXPORT int SegmentCount(float length, float division);
