#pragma once
// The internal forces of one load combination at one pile, as the bent
// calculation hands them to the pile calculation.

#include <string>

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

    // Keeps at most kMaxNameBytes GBK bytes, cut on a character.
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
