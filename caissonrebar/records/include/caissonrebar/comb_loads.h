#pragma once
// The actions on one caisson member under one action combination, with the
// design and service sums of a load ordinate (kPa).

#include <string>
#include <string_view>
#include <vector>

#include <calcframe/text_file.h>

#include "caissonrebar_export.h"

// One action on the member.
class CAISSONREBAR_EXPORT CGRQWGJResultLoad {
public:
    // Longest action name, in GBK bytes.
    static constexpr std::size_t kNameBytes = 49;

    virtual ~CGRQWGJResultLoad() = default;

    // The name, cut to kNameBytes on a character boundary.
    void SetName(std::string_view name);

    // Load: 0 for a null file, a block cut short or one holding a number
    // that is not finite (the record unchanged); else 1, also for a version
    // of 0 or below (nothing more read).
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    std::string m_szName;
    int m_bMainAct = 0;  // the dominant variable action
    int m_nActKind = 0;  // 1 variable, 2 seismic, others permanent
    int m_nActType = 0;
    double m_dGamma = 1.0;
    double m_dPsiC = 1.0;
    double m_dPsiQ = 1.0;
    double m_dPsiF = 1.0;
    double m_dLoad[2] = {0.0, 0.0};
};

// The actions of one member under one combination.
class CAISSONREBAR_EXPORT CGRQWGJResultOneZH {
public:
    virtual ~CGRQWGJResultOneZH() = default;

    // Appends a copy; the new number of actions.
    int AddLoad(const CGRQWGJResultLoad& load);

    // Design value of ordinate 0 or 1 (any other gives 0).
    double GetSd_CZL(int ordinate) const;
    // Service value of ordinate 0 or 1: serviceCase 0 standard, 1 frequent,
    // 2 quasi-permanent combination.
    double GetSd_SY(int ordinate, int serviceCase) const;

    // Load: 0 for a null file, an action count the bytes left cannot hold,
    // a block cut short or a number that is not finite (the record
    // unchanged); else 1, also for a version of 0 or below.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int m_nKind = 0;  // MT_ACTCOMB_TYPE
    double m_dFactor = 1.0;
    std::vector<CGRQWGJResultLoad> m_Loads;
};
