// The pile-cap calculation data: the member base record alone.

#include "piercalc/js_base_zhuangmao.h"

CJsBase_ZhuangMao::~CJsBase_ZhuangMao() = default;

int CJsBase_ZhuangMao::LoadData(calcframe::TextFile* f) { return CGzJsBase_GJ::LoadData(f); }

int CJsBase_ZhuangMao::SaveData(calcframe::TextFile* f) { return CGzJsBase_GJ::SaveData(f); }
