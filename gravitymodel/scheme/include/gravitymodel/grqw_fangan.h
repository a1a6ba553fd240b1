#pragma once
// A design scheme of a gravity wharf: one named design alternative that
// owns its cross-section. Callers construct it, call CreateData, then load
// or save it; a scheme is never copied.

#include <memory>
#include <string>

#include <quaytables/mt_table.h>

#include "gravitymodel/duanmian.h"

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CGRQWFangAn : public CMTScheme {
public:
    static constexpr int kRecordVersion = 2;

    CGRQWFangAn() = default;
    CGRQWFangAn(const CGRQWFangAn&) = delete;
    CGRQWFangAn& operator=(const CGRQWFangAn&) = delete;
    ~CGRQWFangAn() override = default;

    // Structure type 2 (caisson): a new cross-section (replacing one held),
    // with a rectangular caisson when the caisson type is 0. Other types
    // make nothing. 1.
    int CreateData();

    // Record: "2", the name on a line of its own, "int2,int1,text2,text3,
    // structure type,caisson type,int3,int4", then the section record.
    // Reading also takes the one-line version-1 header (name third) and no
    // header for a version of 0 or less. 1; 0 for a null file, a version
    // newer than 2 (nothing more read), after the header when the scheme has
    // no section (nothing more read or written), and when the section
    // record is refused.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    // Schemes are not kept in files of their own: always empty.
    std::string GetFangAnFileName() const { return {}; }

    std::string Name = "方案";
    std::string Text2;
    std::string Text3;
    int StructureType = JG_ChenXiang;  // GRQWJIEGOU_TYPE
    int CaissonType = CX_JuXing;       // CHENXIANG_TYPE
    int Int3 = 0;
    int Int4 = 0;
    std::unique_ptr<CGRQWDuanMian_ChenXiang> DuanMian;

private:
    // False for a version newer than this program writes.
    bool LoadHeader(calcframe::TextFile* f);
};

}  // namespace gravitymodel
