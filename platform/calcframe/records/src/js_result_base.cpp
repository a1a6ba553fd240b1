/*
 * Base behaviour for result records: loading reports 0 and saving reports 1 without touching a
 * file, while the tag methods hand their work to WriteTagLine and CheckTagLine.
 */
#include "calcframe/js_result_base.h"

#include "calcframe/tag_line.h"

int CJsResultBase::SetBiaoShi(calcframe::TextFile* f, std::string_view tag) {
    return calcframe::WriteTagLine(f, tag);
}
int CJsResultBase::CheckBiaoShi(calcframe::TextFile* f, std::string_view tag) {
    return calcframe::CheckTagLine(f, tag);
}
int CJsResultBase::bModified() { return m_nModified; }
int CJsResultBase::LoadData(const std::string&) { return 0; }
int CJsResultBase::SaveData(const std::string&) { return 1; }
int CJsResultBase::SaveData_Ex(const std::string& path) { return SaveData(path); }
CJsResultBase::~CJsResultBase() = default;
