#pragma once
// The reinforcement chosen for one flexural member section: the
// longitudinal bars of up to four edges, the tendons of the bottom and the
// top, the side bars, the stirrups and three further bar records, with the
// two stores of document texts. It reads the member's section data through
// a pointer the owner sets and keeps alive; without one, the operations
// that read the section change nothing and return their neutral value.
//
// Edges: 0 bottom bars, 1 upper bars, 2 top bars of the cast-in-place
// layer (composite kinds), 3 further top bars of a composite beam with a
// bottom cross beam. `which` of the provided-steel operations selects the
// tendon edges of a prestressed member: 0 bottom ordinary bars with top
// tendons, 1 bottom tendons with top ordinary bars, 2 tendons at both.

#include <string>

#include <calcframe/var_store.h>
#include <sectiondesign/bar_records.h>
#include <sectiondesign/liang_jm_data.h>

#include "sectiondesign_export.h"

namespace calcframe {
class TextFile;
}

class SECTIONDESIGN_EXPORT CLiangXuanJinRes {
public:
    CLiangXuanJinRes() = default;
    CLiangXuanJinRes(const CLiangXuanJinRes&) = default;
    int operator=(const CLiangXuanJinRes& other);
    // Whether the two are the same reinforcement for the user.
    int operator==(const CLiangXuanJinRes& other) const;

    // Web height of the shear checks.
    float Get_hw() const;
    // Messages of the bar-text checks, empty when all is well.
    std::string CheckDataOK() const;
    // The edge notation of three row notations (bottom-bar grade).
    std::string GetOneEdgeszPJ(const std::string& row1, const std::string& row2, const std::string& row3) const;
    // The stand-by diameter that tells a second bar kind of diameter d.
    static int SetVirtualD(int d, int& virtualD);
    // Group texts of edges 0 and 1 from their row texts.
    int ResetInputZJ();
    // Equivalent bar diameter of an edge for the crack-width check.
    float GetDengXiaD(int edge) const;

    // Document texts and provided areas by member kind.
    int Get_vs(int which);
    int Get_A_as(float area, int which);

    // Warnings for ratios above 3 % per edge and 5 % in all.
    int Get_ChaoPeiJin(const float* ratios, int count);
    int Get_A_as_Beam(int which);
    int Get_A_as_DieHeBeam(int which);
    int Get_A_as_Board(float area, int which);
    int Get_A_as_DieHeBoard(float area, int which);
    int Get_A_as_ShenBeam(int which);
    int Get_A_as_ZhuangMao();
    int Get_vs_Beam(int which);
    int Get_vs_DieHeBeam(int which);
    int Get_vs_Board(int which);
    int Get_vs_DieHeBoard(int which);
    int Get_vs_ShenBeam(int which);
    int Get_vs_ZhuangMao();

    // The records inside a result file. Load: 0 for a null file or a
    // record cut short, and the object unchanged.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    static constexpr int kEdges = 4;

    CLiangJMData* m_pJMData = nullptr;  // set by the owner, not owned
    float m_fTolerance = 0.000001f;
    float m_fTolerance2 = -0.000001f;
    CZongJinOneEdge m_OneEdge[kEdges];
    CZongJinOneEdge m_BotYYL;  // tendons at the bottom
    CZongJinOneEdge m_TopYYL;  // tendons at the top
    CYaoJin m_YaoJin;          // side bars; deep beams: horizontal distributed bars
    CGuJin m_GuJin;
    CYiYuanJin m_YiYuanJin[3];
    CVarStore m_ZJVars;  // longitudinal-bar texts
    CVarStore m_GJVars;  // stirrup and side-bar texts

private:
    bool HasPrestress() const;
    void Get_vs_YYL(int which);
    void Get_A_as_YYL(float area, int which);
    void Get_A_as_YYL(float area, CZongJinOneEdge& tendons);
    // Stirrups and side bars by the common rules.
    void StirrupsFromText();
    void SideBarsFromText();
    // Tendon ratios over the section measure, added to the bottom and top
    // ratios handed on.
    void AddTendonRatios(double sectionArea, float& bottom, float& top);
    void SlabEdge(int edge, int grade, double thickness);
    void SetEdgeVar(const char* key, const std::string& caption, int edge, const char* unit);
    void SetStirrupVar();
    void SetSideBarVar();
};
