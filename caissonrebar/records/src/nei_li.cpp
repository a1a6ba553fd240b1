// Force records and their blocks.

#include <calcframe/field_scan.h>
#include <quaytables/record_arrays.h>

#include "caissonrebar/rc_records.h"
#include "record_lines.h"

// Files a single force value, and a derived record that nests this block inside its own and adds
// service values.
int CMTNeiLi::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    f->Printf("%f\n", m_dValue);
    return 1;
}

int CMTNeiLi::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    calcframe::NonFiniteWatch nonFinite;
    const auto version = caissonrebar::NextVersion(f);
    // No version, or one of 0 or below, counts as success and keeps the value.
    if (!version || *version <= 0) return 1;
    double value = m_dValue;
    if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%g", &value);
    if (!nonFinite.First().empty()) return 0;
    m_dValue = value;
    return 1;
}

int CMTNeiLi_M::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    // The base block brings its own version line, so two version lines stand in a row; LoadData
    // must read in this same order.
    CMTNeiLi::SaveData(f);
    SaveDoubleAry(f, 3, m_dService);
    f->Printf("%f\n", m_dServiceShort);
    return 1;
}

int CMTNeiLi_M::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    calcframe::NonFiniteWatch nonFinite;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    CMTNeiLi_M read = *this;
    // The base part is read into the copy, so a failure here or further down leaves this record
    // whole.
    if (read.CMTNeiLi::LoadData(f) != 1) return 0;
    LoadDoubleAry(f, 3, read.m_dService);
    if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%g", &read.m_dServiceShort);
    if (!nonFinite.First().empty()) return 0;
    *this = read;
    return 1;
}
