#pragma once
// The steps both ledger classes share; Beam is either class.

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "sectiondesign/pj_beam_hualan.h"

namespace coderules {

// The base and I-section flags and the two ledger flags.
template <class Beam>
void ClearLedgerNotes(Beam& beam) {
    beam.Ini_CJCX_I();
    beam.bHLMsg[0] = beam.bHLMsg[1] = 0;
}

// set_value after the effective depth: the section check, results and
// notes cleared, ξb, αsb, xb, xbRest and the minima.
template <class Beam>
void FinishLedgerSection(Beam& beam) {
    if (beam.hf + beam.hf1 > beam.h) tell_error(210, "配筋计算时截面错误 ！");
    beam.As = beam.As1 = beam.Av = beam.Ast = beam.Avt = beam.Asv = 0;
    beam.Ast1 = beam.Ast3 = beam.Avt1 = beam.Avt3 = beam.AsvWeb = 0;
    ClearLedgerNotes(beam);
    beam.nHuaLanState = 1;
    for (auto& text : beam.szMsg) text.clear();
    for (auto& text : beam.szIMsg) text.clear();
    for (auto& text : beam.szHLMsg) text.clear();
    beam.Ksaib = beam.JS_csi_b();
    beam.Alfasb = beam.Ksaib * (1 - 0.5f * beam.Ksaib);
    beam.xb = beam.Ksaib * beam.h0;
    beam.xbRest = beam.xb - beam.hHuaLan;
    beam.default_min_PJ();
}

// The ledger flags' own texts, after those of the I section.
inline int AnyLedgerNote(const LedgerSection& s) { return (s.bHLMsg[0] || s.bHLMsg[1]) ? 1 : 0; }

inline void WriteLedgerNotes(const LedgerSection& s, calcframe::TextFile* f) {
    if (!f) return;
    if (s.bHLMsg[0]) f->Puts(s.szHLMsg[2]);
    if (s.bHLMsg[1]) f->Puts(s.szHLMsg[3]);
}

// The note that a single-bar section is too shallow.
inline constexpr const char* kDepthOver = "单筋不够: ξ(h0-hf'')=%.3f   >   (xb-hf'')=%.3f\n";

}  // namespace coderules
