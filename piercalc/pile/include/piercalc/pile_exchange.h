#pragma once
// The internal forces of one load combination at one pile, as the bent
// calculation hands them to the pile calculation.

#include <memory>
#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "piercalc_export.h"

class PIERCALC_EXPORT CPaiJiaNeiLiData {
public:
    static constexpr int kValues = 19;
    static constexpr std::size_t kMaxNameBytes = 99;  // GBK bytes
    static constexpr int kSeismicKind = 3;

    CPaiJiaNeiLiData() = default;
    CPaiJiaNeiLiData(const CPaiJiaNeiLiData&) = default;
    CPaiJiaNeiLiData& operator=(const CPaiJiaNeiLiData&) = default;
    virtual ~CPaiJiaNeiLiData() = default;

    // Keeps at most kMaxNameBytes GBK bytes, cut on a character, without
    // trailing carriage returns.
    void SetName(const std::string& name);
    const std::string& GetName() const { return m_strName; }

    // The four-line record: 1, or 0 for a null file. Load refuses a record
    // that ends early or holds a number that is not finite (0, unchanged);
    // fields a line does not hold keep their values.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int m_nKind = 0;    // kSeismicKind marks a seismic combination
    int m_nValueK2 = 0;
    int m_bActive = 1;  // the combination takes part in the calculation
    float m_fGroup1[kValues] = {};
    float m_fGroup2[kValues] = {};

private:
    std::string m_strName = "荷载组合1";
};

class CJsBase_Zhuang;
class CPDQWJieGouDuan;

// The piles of a segment as the bent calculation hands them to the pile
// calculation: the support file "<stem>.zcs" and the force file
// "<stem>.znl". The readers always leave the expected number of piles.
class PIERCALC_EXPORT CGzJs_Liang_To_Pile {
public:
    CGzJs_Liang_To_Pile();
    CGzJs_Liang_To_Pile(const CGzJs_Liang_To_Pile&) = delete;
    CGzJs_Liang_To_Pile& operator=(const CGzJs_Liang_To_Pile&) = delete;
    ~CGzJs_Liang_To_Pile();

    int Clear_GJ();
    // Empty stem: 1, nothing written. 0 when the file cannot be written
    // (the piles unchanged); else every pile's calculated flag is cleared
    // and 1.
    int SaveData_ZCS();
    // 0 while the segment is null or for a damaged file (the list
    // unchanged, noted with the current pier::ReadCheck); an empty stem
    // changes nothing (1); a missing file gives default piles (1).
    int LoadData_ZCS();
    // 0 when the file cannot be written, else 1.
    int SaveData_ZNL();
    int LoadData_ZNL();

    std::string m_strFileStem;
    CPDQWJieGouDuan* m_pJieGouDuan = nullptr;
    int m_nZhuangNum = 0;  // expected count
    std::vector<std::unique_ptr<CJsBase_Zhuang>> m_aZhuang;
};
