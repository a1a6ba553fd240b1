#pragma once
// Load combinations of the members: a load as it enters a combination, one
// combination and the list of all, with their text records.

#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "piercalc_export.h"

class PIERCALC_EXPORT CLoadXX {
public:
    CLoadXX() = default;
    CLoadXX(const CLoadXX&) = default;
    CLoadXX& operator=(const CLoadXX&) = default;
    virtual ~CLoadXX() = default;

    // 1, or 0 for a null file, a missing line or a number not finite.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    std::string m_strName = "荷载";  // ends at a comma when read
    int m_nA = 0;
    int m_bActive = 1;
    float m_fK1 = 1.0f;
    float m_fK2 = 1.0f;
    int m_nB = 0;
    int m_nC = 0;
    int m_nD = 0;
};

class PIERCALC_EXPORT CLoadZH_One {
public:
    static constexpr int kMaxLoads = 1000;
    // Saved names hold at most this many GBK bytes, cut on a character.
    static constexpr std::size_t kNameBytes = 99;

    CLoadZH_One();
    CLoadZH_One(const CLoadZH_One&) = default;
    CLoadZH_One& operator=(const CLoadZH_One&) = default;
    virtual ~CLoadZH_One() = default;

    // The load list to the load count. 1.
    int ResetData_FromNumHeZai();
    // The name line is taken whole less the ",1" the writer appends; a
    // line shorter than that or a load count outside 0 … kMaxLoads or
    // beyond the lines left refuses the record (0, unchanged).
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    std::string m_strName = "荷载组合";
    float m_fK1 = 0.7f;
    float m_fK2 = 0.6f;
    float m_fK3 = 0.7f;
    int m_bActive = 0;
    int m_nE = 1;
    int m_nF = 1;
    int m_nLoadNum = 10;
    std::vector<CLoadXX> m_aLoad;
};

class PIERCALC_EXPORT CLoad_HZZH_All {
public:
    static constexpr int kMaxCombinations = 1000;

    CLoad_HZZH_All();

    // Two combinations "荷载组合1", "荷载组合2", the first active.
    void InitData();
    // Combination i; at i == count a default one is appended first; null
    // otherwise.
    CLoadZH_One* GetOneHZZH_One(int i);
    // The list to the count; only the combinations added are named by
    // their position. 1.
    int ResetData_FromNum_HZZH_One();
    // The active flag of load i in every combination that has a load i. 1.
    int ActiveHeZai_All_InHZZH(int i, int value);
    // Load refuses a count outside 0 … kMaxCombinations or beyond the lines
    // left, or any combination refused (0, unchanged).
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    std::vector<CLoadZH_One> m_aZH;
    int m_nNum = 0;
    int m_nG = 0;
    int m_nH = 1;
};
