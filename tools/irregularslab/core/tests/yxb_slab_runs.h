#pragma once
// Slabs the calculation tests solve: squares and rectangles by restraint,
// the example slabs of the fixture folders, and a headless calculation with
// the work path set to a private folder.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <toolframe/tool_entry_run.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_ji_suan.h"
#include "irregularslab/yxb_result.h"
#include "yxb_test_support.h"

namespace yxbtest {

class SlabFolder {
public:
    SlabFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yxb-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~SlabFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    SlabFolder(const SlabFolder&) = delete;
    SlabFolder& operator=(const SlabFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// An a × b rectangle of one restraint on every edge and corner, elastic
// (E 30 000 MPa, the given ν), 120 mm thick, the default loads, its edges
// divided into `divisions` pieces.
inline CYxbData Rectangle(float a, float b, int restraint, float poisson, int divisions) {
    CYxbData d;
    FillYxbDescriptor(&d);
    SetPolygon(d.m_QuYu[0], 0,
               {{0, 0, 0, 0.5f, restraint, restraint},
                {a, 0, 0, 0.5f, restraint, restraint},
                {a, b, 0, 0.5f, restraint, restraint},
                {0, b, 0, 0.5f, restraint, restraint}});
    for (CYxbBian& e : d.m_QuYu[0].m_aBian) e.m_nDivisions = divisions;
    d.m_SheJi.m_nCaiLiao = 1;
    d.m_SheJi.m_fE = 30000;
    d.m_SheJi.m_fPoisson = poisson;
    d.m_SheJi.m_fG = CYxbSheJiCanShu::ShearModulusOf(30000, poisson);
    return d;
}

// A slab returned by value keeps the coordinate texts of its polygons
// whether its move is elided or not (CYxbData's move takes the regions
// whole).
inline CYxbData CircleSlab() {
    CYxbData d = Rectangle(6, 6, kYxbSimple, 0.3f, 16);
    SetPolygon(d.m_QuYu[0], 0,
               {{3, 0, 3, 3, kYxbSimple, kYxbSimple},
                {6, 3, 1, 3, kYxbSimple, kYxbSimple},
                {3, 6, 1, 3, kYxbSimple, kYxbSimple},
                {0, 3, 3, 3, kYxbSimple, kYxbSimple}});
    for (CYxbBian& e : d.m_QuYu[0].m_aBian) e.m_nDivisions = 16;
    return d;
}

inline CYxbData FeaturesSlab() {
    CYxbData d;
    FillYxbDescriptor(&d);
    d.m_nThickness = 200;
    d.m_fElementLength = 0.5f;
    d.m_nOpenings = 2;
    d.SetPolygonCount();
    SetPolygon(d.m_QuYu[0], 0,
               {{0, 0, 0, 0.5f, kYxbFixed, kYxbFixed},
                {20, 0, 3, 15, kYxbSimple, kYxbFixed},
                {20, 12, 0, 0.5f, kYxbSimple, kYxbSimple},
                {0, 12, 0, 0.5f, kYxbFree, kYxbSimple}});
    SetPolygon(d.m_QuYu[1], 1, {{4, 4}, {6, 4}, {6, 6}, {4, 6}});
    SetPolygon(d.m_QuYu[2], 2, {{12, 7}, {14, 7}, {14, 9}, {12, 9}});
    d.m_fElementLength = 0.5f;
    d.DivideEdges();
    CYxbHeZai& h = d.m_HeZai;
    h.m_nJunZaiCount = 1;
    h.ResizeJunZai();
    SetPolygon(h.m_aJunZai[0].m_QuYu, -1, {{8, 2}, {11, 2}, {11, 5}, {8, 5}});
    h.m_aJunZai[0].m_nKind = 1;
    h.m_aJunZai[0].m_fValue = 10;
    h.m_nJiZhongCount = 1;
    h.ResizeJiZhong();
    h.m_aJiZhong[0].m_Point = CFPoint(16, 6);
    h.m_aJiZhong[0].m_fValue = 50;
    h.m_nXianZaiCount = 1;
    h.ResizeXianZai();
    h.m_aXianZai[0].m_ptStart = CFPoint(2, 9);
    h.m_aXianZai[0].m_ptEnd = CFPoint(9, 9);
    h.m_aXianZai[0].m_fQ1 = 5;
    h.m_aXianZai[0].m_fQ2 = 8;
    h.RenumberJiZhong();
    h.RenumberXianZai();
    d.m_SheJi.m_nCaiLiao = 0;
    d.m_SheJi.m_nConGrade = 30;
    return d;
}

// The example slabs: "square" (6 m, simply supported: the closed-form
// case), "rect" (8 × 5 m, simply supported), "clamped" (6 m, fixed),
// "circle" (a disc of radius 3 m of four quarter arcs about (3, 3) — the
// entered kind reads by the chord direction —, simply supported),
// "features" (concrete, 20 × 12 m with a convex arc edge, a fixed and a
// free edge, two openings and a load of every kind). Empty for another name.
inline CYxbData ExampleSlab(const std::string& name) {
    if (name == "square") return Rectangle(6, 6, kYxbSimple, 0.3f, 24);
    if (name == "rect") return Rectangle(8, 5, kYxbSimple, 0.3f, 24);
    if (name == "clamped") return Rectangle(6, 6, kYxbFixed, 0.3f, 24);
    if (name == "circle") return CircleSlab();
    if (name == "features") return FeaturesSlab();
    return CYxbData();
}

struct SlabRun {
    explicit SlabRun(CYxbData slab) : guard(folder.Path().c_str()), data(std::move(slab)) {
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
    int Calculate() { return calc.JiSuan(); }

    SlabFolder folder;
    toolframe::WorkPathGuard guard;
    CYxbData data;
    CYxbResult result;
    CYxbJiSuan calc;
};

}  // namespace yxbtest
