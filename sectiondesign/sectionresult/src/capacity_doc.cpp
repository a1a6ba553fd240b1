/*
 * Turns recorded capacity checks into report text, each as a formula picture, a success or failure
 * line and an optional note. CColuDoc writes the heading and hands its items on in vector order;
 * each item inserts its picture first and then indents its text, restoring the margin at the end
 * so that indents do not add up. The picture is found by the item's kind in a name table and
 * measured before it is inserted.
 */
#include "sectiondesign/capacity_doc.h"

#include <array>

#include <calcframe/resources.h>
#include <calcframe/rtf.h>
#include <calcframe/yq_metafile.h>

namespace {

// The position is the PJ_FORMULA_TYPE value, so the order must match that enumeration.
constexpr std::array<std::string_view, 30> kPictures = {
    "IDR_WMF_ZHOUYA",
    "IDR_WMF_ZHOULA",
    "IDR_WMF_JX_DAPIANYA",
    "IDR_WMF_JX_DAPIANYA_NO",
    "IDR_WMF_JX_XIAOPIANYA_SIMU",
    "IDR_WMF_JX_XIAOPIANYA_H_XU",
    "IDR_WMF_JX_XIAOPIANYA_XU_H",
    "IDR_WMF_JX_XIAOPIANYA_SIMP",
    "IDR_WMF_JX_XIAOPIANYA_AS",
    "IDR_WMF_I_DAPIANYA_TOP",
    "IDR_WMF_I_DAPIANYA_FUBAN",
    "IDR_WMF_I_DAPIANYA_BOT",
    "IDR_WMF_I_DAPIANYA_NO",
    "IDR_WMF_I_XIAOPIANYA_TOP_SIMU",
    "IDR_WMF_I_XIAOPIANYA_TOP_SIMP",
    "IDR_WMF_I_XIAOPIANYA_FUBAN",
    "IDR_WMF_I_XIAOPIANYA_BOT",
    "IDR_WMF_I_XIAOPIANYA_BOT_XU_H",
    "IDR_WMF_I_XIAOPIANYA_BOT_H_XU",
    "IDR_WMF_I_XIAOPIANYA_AS",
    "IDR_WMF_JX_XIAOPIANLA",
    "IDR_WMF_JX_DAPIANLA",
    "IDR_WMF_JX_DAPIANLA_YES",
    "IDR_WMF_JX_DAPIANLA_NO",
    "IDR_WMF_I_DAPIANLA_TOP",
    "IDR_WMF_JX_DAPIANLA_NO",
    "IDR_WMF_I_DAPIANLA_FUBAN",
    "IDR_WMF_I_DAPIANLA_FUBAN_NO",
    "IDR_WMF_I_DAPIANLA_BOT",
    "IDR_WMF_I_DAPIANLA_BOT_NO",
};

// The module whose resources hold the pictures.
constexpr std::string_view kModule = "SectionDesign";

}  // namespace

namespace sectiondesign {
std::string_view FormulaPictureName(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kPictures.size())) return {};
    // The view points into string literals and stays valid for the whole run.
    return kPictures[static_cast<std::size_t>(kind)];
}
}  // namespace sectiondesign

void CCapactiyDoc::SetData(PJ_FORMULA_TYPE kind, int solved, std::string name, double value, std::string note) {
    m_nType = kind;
    m_bSolved = solved;
    m_strName = std::move(name);
    m_dValue = value;
    m_strNote = std::move(note);
}

void CCapactiyDoc::OutFormula(CRTF* rtf) const {
    const std::string_view name = sectiondesign::FormulaPictureName(m_nType);
    if (name.empty()) return;
    std::optional<std::string> bytes;
    {
        // The module is selected only for the lookup; bytes is declared outside the block because
        // it is used after the scope ends.
        calcframe::ResourceScope scope(kModule);
        bytes = calcframe::FindResourceData("WMF", name);
    }
    if (!bytes) return;
    CYqMetaFile picture;
    picture.LoadBytes(*bytes);
    // A positive width is the sign that the metafile could be read; otherwise a text takes the
    // picture's place.
    if (picture.m_dWidth > 0) {
        rtf->InsertText("%2s", " ");
        rtf->InsertMetaData(*bytes, picture.m_dWidth, picture.m_dHeight);
    } else {
        rtf->InsertText("没有找到图片");
    }
}

void CCapactiyDoc::OutJSS(CRTF* rtf) const {
    if (!rtf) return;
    OutFormula(rtf);
    rtf->InsertText("\n");
    const int margin = rtf->GetCurLeftMargin();
    rtf->SetCurLeftMargin(margin + 2);
    // Only the value 1 counts as solved. The literals are split after \x01 because a hex escape
    // would otherwise take in the digits that follow.
    if (m_bSolved == 1)
        rtf->InsertText("求解\x01" "02成功\x01" "00, %s为：%.3f", m_strName, m_dValue);
    else
        rtf->InsertText("求解\x01" "06失败\x01" "00");
    // The note continues the outcome line after a comma; both branches end the item with an empty
    // line.
    if (m_strNote.empty())
        rtf->InsertText("\n\n");
    else
        rtf->InsertText(",%s\n\n", m_strNote);
    // Puts back the margin read above: 4 becomes 6 for the text and then 4 again.
    rtf->SetCurLeftMargin(margin);
}

void CColuDoc::OutCapaticyJSS(CRTF* rtf) const {
    if (!rtf) return;
    rtf->InsertText("  承载力计算过程:\n");
    for (const CCapactiyDoc& item : m_Items) item.OutJSS(rtf);
}
