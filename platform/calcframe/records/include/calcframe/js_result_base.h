#pragma once
// Base of every tool's result object. Each result file opens with the
// tool's tag line.

#include <string>
#include <string_view>

#include "calcframe/text_file.h"

#include "calcframe_export.h"

class CALCFRAME_EXPORT CJsResultBase {
public:
    CJsResultBase() = default;
    CJsResultBase(const CJsResultBase&) = default;
    CJsResultBase& operator=(const CJsResultBase&) = default;

    virtual int SetBiaoShi(calcframe::TextFile* f, std::string_view tag);    // 1, 0 for null
    virtual int CheckBiaoShi(calcframe::TextFile* f, std::string_view tag);  // 1 when equal
    virtual int bModified();  // m_nModified
    // The base holds nothing: loading reports 0 so the shell recomputes,
    // saving succeeds.
    virtual int LoadData(const std::string& path);
    virtual int SaveData(const std::string& path);
    virtual int SaveData_Ex(const std::string& path);  // SaveData
    virtual ~CJsResultBase();

    int m_nModified = 0;
};
