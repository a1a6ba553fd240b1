// The phase's combination kind and block.

#include "caissonrebar/wall_phase.h"

#include <calcframe/field_scan.h>

#include "../../records/src/record_lines.h"

// The lower panels are asked first and the first strip only stands in for them; 0 means that
// neither has a span to take the kind from.
int CGRQWRCCaissonWallPhase::CombKind() const {
    if (!lower.spans.empty()) return lower.spans.front().m_Comb.m_nKind;
    if (!strips.empty() && !strips.front().spans.empty()) return strips.front().spans.front().m_Comb.m_nKind;
    return 0;
}

// The order of writing is the format LoadData reads back: version, phase, strip count, strips,
// lower block.
int CGRQWRCCaissonWallPhase::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    f->Printf("%d\n", phase);
    f->Printf("%d\n", static_cast<int>(strips.size()));
    for (const CGRQWRCCaissonWallBarUp& strip : strips) strip.SaveData(f);
    lower.SaveData(f);
    return 1;
}

// Reading goes into a copy, so a refused strip count leaves this phase as it was.
int CGRQWRCCaissonWallPhase::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    CGRQWRCCaissonWallPhase read = *this;
    int count = 0;
    if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%d", &read.phase);
    if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%d", &count);
    // A negative count would turn huge in the cast below. With 100 bytes left, at most 51 strips
    // are accepted.
    if (count < 0) count = 0;
    // A strip block takes a few bytes at least.
    if (static_cast<std::size_t>(count) > f->BytesLeft() / 2 + 1) return 0;
    read.strips.resize(static_cast<std::size_t>(count));
    for (CGRQWRCCaissonWallBarUp& strip : read.strips) strip.LoadData(f);
    read.lower.LoadData(f);
    *this = std::move(read);
    return 1;
}
