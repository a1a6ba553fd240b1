#pragma once
// The slab's loads: the slab-wide uniform dead and live loads, the load
// factors, and three lists of local loads (uniform over a region,
// concentrated at a point, linear along a segment), each a dead or a live
// load. Lengths m, forces kN.

#include <string>
#include <vector>

#include <calcframe/geo_types.h>

#include "yxbgeom/yxb_quyu.h"

namespace calcframe {
class TextFile;
}
class CBase_SGT;
class CYxbDrawSet;

// Load kinds (index = stored kind).
inline constexpr const char* kYxbHeZaiKindTexts[2] = {"恒载", "活载"};

// A uniform load over a region (kN/m²).
class CYxbJuBuJunZai {
public:
    int m_nNo = -1;
    CYxbQuYu m_QuYu;     // the loaded area, counter-clockwise; default the unit triangle
    int m_nKind = 0;
    float m_fValue = 0.0f;

    // The region's check under the load's name.
    int Check(const std::string& name) const;
    // `fault` as for the region (CYxbQuYu::LoadData).
    int LoadData(calcframe::TextFile* file, std::string* fault = nullptr);
    int SaveData(calcframe::TextFile* file) const;
};

// A concentrated load at a point (kN).
class CYxbJuBuJiZhong {
public:
    int m_nNo = -1;          // index in its list after renumbering
    int m_nReserved = -1;
    CFPoint m_Point;
    int m_nKind = 0;
    float m_fValue = 0.0f;

    int LoadData(calcframe::TextFile* file);
    int SaveData(calcframe::TextFile* file) const;
    // The mark of the row being edited: a filled disc at the point.
    int DrawMark(CBase_SGT* canvas, const CYxbDrawSet* set) const;
};

// A line load from the start to the end point, q1 to q2 (kN/m).
class CYxbJuBuXianZai {
public:
    int m_nNo = -1;          // index in its list after renumbering
    int m_nReserved[4] = {-1, -1, -1, -1};
    CFPoint m_ptStart;
    CFPoint m_ptEnd;
    int m_nKind = 0;
    float m_fQ1 = 0.0f;
    float m_fQ2 = 0.0f;

    // Always 1 (the load set warns of coinciding points).
    int Check(const std::string& name) const;
    int LoadData(calcframe::TextFile* file);
    int SaveData(calcframe::TextFile* file) const;
    // The mark of the row being edited: discs at both ends, the segment
    // thickened and a tapered arrow along it (with the load switch 1).
    int DrawMark(CBase_SGT* canvas, const CYxbDrawSet* set) const;
};

class CYxbHeZai {
public:
    float m_fDead = 4.0f;          // "均布恒载标准值(kN/m2)"
    float m_fLive = 2.0f;          // "均布活载标准值(kN/m2)"
    float m_fUnitWeight = 25.0f;   // "板容重(kN/m3)"
    float m_fDeadFactor = 1.2f;    // "恒载分项系数"
    float m_fLiveFactor = 1.4f;    // "活载分项系数"
    float m_fQuasiFactor = 0.5f;   // "活载准永久值系数"
    float m_fReserved1 = 100.0f;   // kept and saved
    float m_fReserved2 = 100.0f;   // kept and saved
    int m_nReserved = 0;           // kept and saved
    int m_nJunZaiCount = 0;        // requested counts of the three lists
    std::vector<CYxbJuBuJunZai> m_aJunZai;
    int m_nJiZhongCount = 0;
    std::vector<CYxbJuBuJiZhong> m_aJiZhong;
    int m_nXianZaiCount = 0;
    std::vector<CYxbJuBuXianZai> m_aXianZai;
    int m_nCurJunZai = 0;          // uniform load shown in the grids

    CYxbHeZai() = default;
    CYxbHeZai(const CYxbHeZai& other) { *this = other; }
    // The values, every local load, counts equal to the list sizes and the
    // current index.
    CYxbHeZai& operator=(const CYxbHeZai& other);
    // A move takes everything, the regions' coordinate input included.
    CYxbHeZai(CYxbHeZai&& other) noexcept = default;
    CYxbHeZai& operator=(CYxbHeZai&& other) noexcept = default;

    void SetDefault();
    // Each list to its requested count (loads kept, new ones default); the
    // current uniform load becomes 0 when it is not below the count.
    void ResizeJunZai();
    void ResizeJiZhong();
    void ResizeXianZai();
    // Counts to the list sizes, each load numbered by its index.
    void RenumberJiZhong();
    void RenumberXianZai();
    // The uniform loads' regions (0 at the first failure); line loads whose
    // points lie closer than 0.01 m are warned of. `name` is left holding
    // the last name built.
    int Check(std::string& name) const;

    // Sketch of the local loads (with the load switch on): the uniform
    // loads' regions in the load colour (the edge colour is left pointing
    // at it) with their values, concentrated loads as arrows, line loads as
    // their load diagrams. The dimension switch is off meanwhile. 0 for a
    // null canvas or settings, else 1.
    int Draw(CBase_SGT* canvas, CYxbDrawSet* set) const;

    // The load block. A negative count (or one the bytes left cannot hold)
    // ends the read with 0, what was read so far kept; `fault` as for the
    // regions (CYxbQuYu::LoadData).
    int LoadData(calcframe::TextFile* file, std::string* fault = nullptr);
    int SaveData(calcframe::TextFile* file) const;
};
