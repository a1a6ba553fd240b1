#pragma once
// Piles and soil columns the pile tests share, and their record bytes.

#include <initializer_list>
#include <memory>
#include <string>

#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "piercalc/js_base_zhuang.h"

namespace pile_samples {

struct Layer {
    double thickness;
    double m;
    double qf = 40.0;
    double qR = 3000.0;
};

// Layers below the virtual mudline `mudline`, their parameters and
// bottoms; the backfill borehole the same.
inline void SetLayers(CJsBase_Zhuang& z, double mudline, std::initializer_list<Layer> layers) {
    z.m_ZK.DingGaoCheng = mudline;
    z.m_ZK.CengShu = static_cast<int>(layers.size());
    int i = 0;
    for (const Layer& l : layers) {
        z.m_ZK.DiCeng[static_cast<std::size_t>(i)].HouDu = l.thickness;
        CPDQWBZDC_CS& p = z.m_DCCS[static_cast<std::size_t>(i)];
        p.HouDu = l.thickness;
        p.m = l.m;
        p.CZ = l.qf;
        p.DZ = l.qR;
        ++i;
    }
    z.JsTuCengDiBG();
}

// A vertical pile of type `type` with a section of outer size b and inner
// size h (mm), top at 4.0, length 30.
inline CJsBase_Zhuang Pile(PDQW_ZHUANG_TYPE type, double b, double h) {
    CJsBase_Zhuang z;
    z.m_Zhuang.SetType(type);
    z.m_Zhuang.sect.B = b;
    z.m_Zhuang.sect.H = h;
    z.m_Zhuang.ZZ = 1;
    z.m_fModelDingBG = z.m_fDingBG = 4.0f;
    z.m_Zhuang.Z = 4.0;
    z.m_fL = 30.0f;
    z.SetZhuangDiBG();
    return z;
}

// A record as text (UTF-8), and a reader over such text.
inline std::string Bytes(const CJsBase_Zhuang& z, int (CJsBase_Zhuang::*save)(calcframe::TextFile*)) {
    CJsBase_Zhuang copy(z);
    auto out = calcframe::TextFile::ToMemory();
    (copy.*save)(out.get());
    return winport::GbkToUtf8(out->Bytes()).text;
}

inline std::unique_ptr<calcframe::TextFile> Reader(const std::string& text) {
    return calcframe::TextFile::FromBytes(winport::Utf8ToGbk(text).text);
}

}  // namespace pile_samples
