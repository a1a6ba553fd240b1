#pragma once
// The calculation data of a pile cap and the pile-cap reaction record.

#include <calcframe/text_file.h>

#include "piercalc/gz_js_base_gj.h"
#include "piercalc_export.h"

// A pile cap keeps its concrete, covers, crack-width settings, note and
// selection flags in the member base; the host derives its calculation
// from this class and builds it from the model.
class PIERCALC_EXPORT CJsBase_ZhuangMao : public CGzJsBase_GJ {
public:
    CJsBase_ZhuangMao() = default;
    CJsBase_ZhuangMao(const CJsBase_ZhuangMao&) = default;
    CJsBase_ZhuangMao& operator=(const CJsBase_ZhuangMao&) = default;
    ~CJsBase_ZhuangMao() override;

    using CGzJsBase_GJ::LoadData;
    using CGzJsBase_GJ::SaveData;
    // The "##CGzJsBase_GJ" record: the base's result (0 for a refused
    // record, the data unchanged).
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;
};

// The reactions of a pile cap as the host stores them: a numbered value
// list and a table of eight columns of four values.
class PIERCALC_EXPORT CGzJs_ZM_of_ZFL {
public:
    static constexpr int kMaxCount = 20;
    static constexpr int kPerLine = 15;
    static constexpr int kColumns = 8;
    static constexpr int kRows = 4;
    static constexpr int kTableVersion = 1;

    // The list record: head, numbers, values. Load refuses a null file, a
    // count above 20 and a record that ends early (0, unchanged); a
    // negative count becomes 0.
    int SaveDataF_HL(calcframe::TextFile* f) const;
    int LoadDataF_HL(calcframe::TextFile* f);
    // The table record (version 1); version 0 holds the first row alone.
    // Load refuses a null file and a record that ends early (0, unchanged).
    int SaveDataF_ZM(calcframe::TextFile* f) const;
    int LoadDataF_ZM(calcframe::TextFile* f);

    int m_nIdA = -1;
    int m_nIdB = -1;
    int m_nCount = 10;
    int m_nNumbers[kMaxCount] = {};
    double m_dValues[kMaxCount] = {};
    int m_nIdC = -1;
    int m_nOption1 = 0;
    int m_nOption2 = 1;
    double m_dTable[kColumns][kRows] = {};
};
