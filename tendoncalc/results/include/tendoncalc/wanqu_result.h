#pragma once
// The result files of the flexural member ("WanQu20") and of the
// axial-tension member ("ZhouXin20"): the tag line and one line of two
// values.

#include <string>

#include <calcframe/js_data_base.h>
#include <calcframe/js_result_base.h>
#include <calcframe/text_file.h>

#include "tendoncalc_export.h"

class TENDONCALC_EXPORT CWanQuResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "WanQu20";

    int bModified() override;  // 0: the result never reports a change
    // 0 when the file is missing or of another kind (the values stay),
    // else 1; a value line that does not parse, or holds a value that is
    // not finite, leaves the values as they were.
    int LoadData(const std::string& path) override;
    // 1 when the file was written, 0 when it could not be opened or closed.
    int SaveData(const std::string& path) override;
    // The same on an open file.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f);

    float fValue1 = 0;
    float fValue2 = 0;
    // The data object of the tool that owns this result; set by the tools,
    // not owned, read by nothing here.
    CJsDataBase* m_pData = nullptr;
};

class TENDONCALC_EXPORT CZhouXinResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "ZhouXin20";

    int bModified() override;  // 0
    // As CWanQuResult's.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f);

    float fValue1 = 0;
    float fValue2 = 0;
};
