#pragma once
// The capacity-check passage of a column section: per case solved, the
// picture of the governing equations, then the outcome (solved with the
// value of the solved quantity, or failed) and a note. The pictures are the
// library's "WMF" resources, inserted from memory.

#include <string>
#include <string_view>
#include <vector>

#include "sectiondesign_export.h"

class CRTF;

// The formula picture of an item.
enum PJ_FORMULA_TYPE : int {
    FORMULA_ZHOUYA = 0,
    FORMULA_ZHOULA = 1,
    FORMULA_JX_DAPIANYA = 2,
    FORMULA_JX_DAPIANYA_NO = 3,
    FORMULA_JX_XIAOPIANYA_SIMU = 4,
    FORMULA_JX_XIAOPIANYA_H_XU = 5,
    FORMULA_JX_XIAOPIANYA_XU_H = 6,
    FORMULA_JX_XIAOPIANYA_SIMP = 7,
    FORMULA_JX_XIAOPIANYA_AS = 8,
    FORMULA_I_DAPIANYA_TOP = 9,
    FORMULA_I_DAPIANYA_FUBAN = 10,
    FORMULA_I_DAPIANYA_BOT = 11,
    FORMULA_I_DAPIANYA_NO = 12,
    FORMULA_I_XIAOPIANYA_TOP_SIMU = 13,
    FORMULA_I_XIAOPIANYA_TOP_SIMP = 14,
    FORMULA_I_XIAOPIANYA_FUBAN = 15,
    FORMULA_I_XIAOPIANYA_BOT = 16,
    FORMULA_I_XIAOPIANYA_BOT_XU_H = 17,
    FORMULA_I_XIAOPIANYA_BOT_H_XU = 18,
    FORMULA_I_XIAOPIANYA_AS = 19,
    FORMULA_JX_XIAOPIANLA = 20,
    FORMULA_JX_DAPIANLA = 21,
    FORMULA_JX_DAPIANLA_YES = 22,
    FORMULA_JX_DAPIANLA_NO = 23,
    FORMULA_I_DAPIANLA_TOP = 24,
    FORMULA_JX_DAPIANLA_NO_AGAIN = 25,  // shows the picture of 23
    FORMULA_I_DAPIANLA_FUBAN = 26,
    FORMULA_I_DAPIANLA_FUBAN_NO = 27,
    FORMULA_I_DAPIANLA_BOT = 28,
    FORMULA_I_DAPIANLA_BOT_NO = 29,
};

namespace sectiondesign {
// The picture resource of a formula kind; empty outside 0-29.
SECTIONDESIGN_EXPORT std::string_view FormulaPictureName(int kind);
}  // namespace sectiondesign

// One item of the passage.
class SECTIONDESIGN_EXPORT CCapactiyDoc {
public:
    virtual ~CCapactiyDoc() = default;

    void SetData(PJ_FORMULA_TYPE kind, int solved, std::string name, double value, std::string note);
    // The picture, the outcome and the note; the left margin as before.
    void OutJSS(CRTF* rtf) const;

    PJ_FORMULA_TYPE m_nType = FORMULA_ZHOUYA;
    int m_bSolved = 1;
    std::string m_strName;  // the solved quantity, "x", "N`u~" …
    double m_dValue = 0.0;
    std::string m_strNote;

private:
    // The picture: two blanks and the metafile at its own size; nothing
    // without a picture resource.
    void OutFormula(CRTF* rtf) const;
};

// The items of one column section in order.
class SECTIONDESIGN_EXPORT CColuDoc {
public:
    virtual ~CColuDoc() = default;

    // "  承载力计算过程:" and every item.
    void OutCapaticyJSS(CRTF* rtf) const;

    std::vector<CCapactiyDoc> m_Items;
};
