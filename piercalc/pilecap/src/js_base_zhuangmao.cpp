// The pile-cap calculation data: the member base record alone.

#include "piercalc/js_base_zhuangmao.h"

#include <string>

namespace {

// Holds the base fields while a record is read, so that a refused record
// leaves the pile cap as it was. Only its base fields are used.
class BaseFields final : public CGzJsBase_GJ {
public:
    explicit BaseFields(const CGzJsBase_GJ& from) : CGzJsBase_GJ(from) {}
    using CGzJsBase_GJ::LoadData;
    using CGzJsBase_GJ::SaveData;
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) override { return 0; }
};

}  // namespace

CJsBase_ZhuangMao::~CJsBase_ZhuangMao() = default;

int CJsBase_ZhuangMao::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    BaseFields read(*this);
    if (!read.CGzJsBase_GJ::LoadData(f)) return 0;
    static_cast<CGzJsBase_GJ&>(*this) = read;
    return 1;
}

int CJsBase_ZhuangMao::SaveData(calcframe::TextFile* f) { return CGzJsBase_GJ::SaveData(f); }
