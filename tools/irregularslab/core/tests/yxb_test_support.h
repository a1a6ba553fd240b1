#pragma once
// Helpers of the irregular slab tests: fixtures, memory files and the full
// slab of the fixture "yxb_full.dat" (three openings, every arc kind,
// uniform, concentrated and line loads, concrete, changed figure settings).

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include <calcframe/text_file.h>

#include "irregularslab/yxb_data.h"

namespace yxbtest {

inline std::string FixturePath(const std::string& name) { return std::string(YXB_FIXTURES) + "/" + name; }

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Saved(CYxbData& data) {
    auto f = calcframe::TextFile::ToMemory();
    data.SaveData(f.get());
    return f->Bytes();
}

inline int LoadBytes(CYxbData& data, std::string bytes) {
    auto f = calcframe::TextFile::FromBytes(std::move(bytes));
    return data.LoadData(f.get());
}

struct Corner {
    float x, y;
    int kind = 0;          // kind of the edge that starts here
    float radius = 0.5f;
    int edgeRestraint = 0;
    int cornerRestraint = 0;
};

inline void SetPolygon(CYxbQuYu& region, int number, std::initializer_list<Corner> corners) {
    region.m_nNo = number;
    region.m_nCornerCount = static_cast<int>(corners.size());
    region.m_aBian.assign(corners.size(), CYxbBian());
    std::size_t i = 0;
    for (const Corner& c : corners) {
        CYxbBian& e = region.m_aBian[i++];
        e.m_ptStart = CFPoint(c.x, c.y);
        e.m_nKind = c.kind;
        e.m_fRadius = c.radius;
        e.m_nEdgeRestraint = c.edgeRestraint;
        e.m_nStartRestraint = c.cornerRestraint;
    }
    region.Relink();
    region.m_ZuoBiao.FromQuYu(region);
}

// A valid slab: a 12 × 10 boundary (a convex and a concave arc edge), three
// openings (one with the two big arc kinds), one load of each kind.
inline CYxbData FullSlab() {
    CYxbData d;
    FillYxbDescriptor(&d);
    d.m_nThickness = 180;
    d.m_fElementLength = 0.25f;
    d.m_nOpenings = 3;
    d.SetPolygonCount();
    SetPolygon(d.m_QuYu[0], 0,
               {{0, 0, 2, 20, 1, 1}, {12, 0, 3, 15, 2, 0}, {12, 10, 0, 0.5f, 0, 2}, {0, 10, 0, 0.5f, 1, 0}});
    SetPolygon(d.m_QuYu[1], 1, {{2, 4, 1, 0.8f}, {3, 4}, {3, 5, 4, 0.8f}, {2, 5}});
    SetPolygon(d.m_QuYu[2], 2, {{5, 5}, {6, 5}, {6, 6}, {5, 6}});
    SetPolygon(d.m_QuYu[3], 3, {{8, 2}, {9, 2}, {9, 3}});
    CYxbHeZai& h = d.m_HeZai;
    h.m_fDead = 5;
    h.m_nJunZaiCount = 1;
    h.ResizeJunZai();
    SetPolygon(h.m_aJunZai[0].m_QuYu, -1, {{7, 6}, {9, 6}, {9, 8}, {7, 8}});
    h.m_aJunZai[0].m_nKind = 1;
    h.m_aJunZai[0].m_fValue = 3;
    h.m_nJiZhongCount = 1;
    h.ResizeJiZhong();
    h.m_aJiZhong[0].m_Point = CFPoint(4, 8);
    h.m_aJiZhong[0].m_fValue = 20;
    h.m_nXianZaiCount = 1;
    h.ResizeXianZai();
    h.m_aXianZai[0].m_ptStart = CFPoint(1, 1);
    h.m_aXianZai[0].m_ptEnd = CFPoint(4, 1);
    h.m_aXianZai[0].m_fQ1 = 2;
    h.m_aXianZai[0].m_fQ2 = 4;
    h.RenumberJiZhong();
    h.RenumberXianZai();
    d.m_SheJi.m_nCaiLiao = 0;
    d.m_SheJi.m_nConGrade = 35;
    d.m_FigureSet.m_aTitleFactor[1] = 1.5f;
    d.m_FigureSet.m_aDim[4] = 0;
    d.m_FigureSet.m_nCornerNo = 1;
    return d;
}

}  // namespace yxbtest
