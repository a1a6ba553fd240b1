#pragma once
// The variable loads of one deck slab: the machines of the use and the
// construction period, corner loads, user loads, search steps and the
// mobile-machinery cases; and the slab calculation data that holds them.

#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "piercalc/deck_load_items.h"
#include "piercalc/gz_js_base_gj.h"
#include "piercalc/machines.h"
#include "piercalc_export.h"

// A mobile-machinery case: one or two machines of a period, how two are
// combined, and the action points when they stand fixed.
class PIERCALC_EXPORT CLJGK {
public:
    static constexpr int kMaxPoints = 100;

    CLJGK();
    CLJGK(const std::string& name, int machineCount, int machine1, int machine2);
    CLJGK(const CLJGK& other);
    CLJGK& operator=(const CLJGK& other);

    void SetValue(const std::string& name, int number, int machineCount, int machine1, int machine2, int fifth);
    // Every field; the point lists sized to the point count (machine 2's
    // only with two machines, else emptied).
    void CopyData(const CLJGK& other);
    // The given points for machine 1 (and machine 2 with two machines);
    // the point count.
    int CopyPts(std::vector<CLJPt> points);

    // The case record: refuses a point count outside 0 … kMaxPoints or
    // beyond the lines left (0, unchanged).
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    int m_nNo = 0;
    std::string m_strName;
    int m_nJXNum = 1;
    int m_nSet5 = 0;
    int m_nJX1 = -1;
    int m_nJX2 = -1;
    std::string m_strJX1;
    std::string m_strJX2;
    int m_nPtNum = 0;
    int m_nCurJX = 0;   // the point list shown: 0 machine 1, 1 machine 2
    int m_nCurPt = -1;
    std::vector<CLJPt> m_aPt1;
    std::vector<CLJPt> m_aPt2;
    int m_bDingDian = 0;  // fixed positions
    int m_bDiaoTou = 0;   // turning searched too
    int m_nHeBing = 0;    // 0 series, 1 parallel, 2 both
};

class PIERCALC_EXPORT CBanHeZai {
public:
    static constexpr int kMaxMachines = 50;
    static constexpr int kMaxCases = 100;
    static constexpr int kMaxUserLoads = 1000;

    CBanHeZai();
    CBanHeZai(const CBanHeZai& other);
    // Every field but the two unstored integers and the case marks.
    CBanHeZai& operator=(const CBanHeZai& other);
    virtual ~CBanHeZai() = default;

    // The text block (mark 1). Load refuses counts beyond their bounds or
    // the lines left, a record refused or a line missing (0, unchanged).
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // Removes later cases with the same pair of machines in either order;
    // the counts follow the lists. 1.
    int FilterLJGK();
    // The name of machine a, else of machine b, else "" (period 1: the
    // construction period).
    std::string GetGK_Name(int a, int b, int period) const;
    // Two default machines "Jx-1", "Jx-2" per period; counts unchanged. 1.
    int InitJXHZ();
    // No cases. 1.
    int InitLJGK();

    float m_fBan1 = 10.0f;
    float m_fBan2 = 10.0f;
    int m_bJX_SGQ = 0;  // construction-period machines entered
    int m_bJX = 0;      // use-period machines entered
    int m_nCurJX = 0;
    int m_nCurJX_SGQ = 0;
    int m_nJXNum = 2;
    int m_nJXNum_SGQ = 2;
    std::vector<CJiXie> m_aJX;
    std::vector<CJiXie> m_aJX_SGQ;
    int m_nSetA = 0;
    int m_nSetB = 0;
    CXiangJiaoHZ m_XJ_Use;  // working copies made by the corner-load grid
    CXiangJiaoHZ m_FC_Use;
    float m_fXJStep_Use = 0.5f;
    float m_fFCStep_Use = 0.5f;
    int m_bXJFC = 0;  // both corner-load inputs shown
    int m_bXJ = 0;
    int m_bFC = 0;
    CXiangJiaoHZ m_XJ;  // containers
    CXiangJiaoHZ m_FC;  // hatch covers
    float m_fBan3 = 10.0f;
    int m_nSel = -1;
    int m_nZDYNum = 0;
    std::vector<CHeZai_ZDY> m_aZDY;
    // Containers, hatch covers, use-period machines along and across,
    // construction-period machines along and across.
    float m_fStep[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    int m_nCurGK = 0;
    int m_nCurGK_SGQ = 0;
    int m_nGKNum = 0;
    int m_nGKNum_SGQ = 0;
    std::vector<CLJGK> m_aGK;
    std::vector<CLJGK> m_aGK_SGQ;
    int m_nUnused[2] = {0, 0};
    int m_nBanSize = 1;  // 0 geometric size, 1 bending span, 2 shear span
    std::vector<int> m_aGKMark;
    std::vector<int> m_aGKMark_SGQ;
};

// The slab calculation data: the member data with the slab's load set. The
// caller's subclass supplies the path records and the model read.
class PIERCALC_EXPORT CJsBase_Ban : public CGzJsBase_GJ {
public:
    CJsBase_Ban() { IniBaseData(); }
    CJsBase_Ban(const CJsBase_Ban&) = default;
    CJsBase_Ban& operator=(const CJsBase_Ban&) = default;
    ~CJsBase_Ban() override = default;

    int IniBaseData() { return 1; }
    // The member record only; the load set keeps its own.
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;
    using CGzJsBase_GJ::LoadData;
    using CGzJsBase_GJ::SaveData;

    CBanHeZai m_BanHeZai;
};
