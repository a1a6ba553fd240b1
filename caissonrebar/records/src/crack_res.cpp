// The crack record's block.

#include <calcframe/field_scan.h>

#include "caissonrebar/rc_records.h"
#include "record_lines.h"

// Writes and reads the crack record as a version line, the bar text on a line of its own and one
// line of nine values.
int CMTCrackRes::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    caissonrebar::PutText(f, m_strRein);
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%d,%f\n", m_dN, m_dM, m_dAs, m_dAte, m_dRouTe, m_dSigmaS, m_dWmax, m_bOK,
              m_dAlpha3);
    return 1;
}

int CMTCrackRes::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    calcframe::NonFiniteWatch nonFinite;
    const auto version = caissonrebar::NextVersion(f);
    // A missing version, or one of 0 or below, fails here, whereas CGRQWGJResultLoad takes 0 as a
    // success.
    if (!version || *version <= 0) return 0;
    CMTCrackRes read = *this;
    // When the file ends before the text or the values, the fields not reached keep their contents
    // and the result is still 1.
    if (auto text = caissonrebar::NextText(f, kReinBytes)) {
        read.m_strRein = std::move(*text);
        if (const auto line = caissonrebar::NextLine(f))
            calcframe::vsscanf(*line, "%g,%g,%g,%g,%g,%g,%g,%d,%g\n", &read.m_dN, &read.m_dM, &read.m_dAs,
                               &read.m_dAte, &read.m_dRouTe, &read.m_dSigmaS, &read.m_dWmax, &read.m_bOK,
                               &read.m_dAlpha3);
    }
    if (!nonFinite.First().empty()) return 0;
    *this = read;
    return 1;
}
