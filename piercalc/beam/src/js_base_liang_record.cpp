// The beam record: the base record, four option lines, the slab material,
// the spans, the panels, the pile-cap material, the supports and a last
// option line. The reader works on a copy and takes it only whole.

#include "piercalc/js_base_liang.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/typed_format.h>
#include <piermodel/read_check.h>
#include <piermodel/record_line.h>

namespace {

constexpr int kBeamLineBytes = 290;
constexpr const char* kWhat = "梁计算数据";

// The option lines of the beam are read through here, so they share one label and one byte limit.
bool ReadBeamLine(calcframe::TextFile* f, std::string& line) {
    return pier::ReadRecordLine(f, line, kWhat, kBeamLineBytes);
}

// Lines not yet read, the last one without a line end included.
std::size_t LinesLeft(const calcframe::TextFile& f) {
    // Counting starts at the first unread byte. For an unread "a\nb" it finds one line end and
    // adds one for the open last line, giving 2.
    const std::string& bytes = f.Bytes();
    const std::size_t from = bytes.size() - f.BytesLeft();
    const auto ends = static_cast<std::size_t>(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), '\n'));
    return ends + (f.BytesLeft() > 0 && bytes.back() != '\n' ? 1 : 0);
}

}  // namespace

// The lines and their fields must stay in the order LoadData reads them, since the values are told
// apart by position alone.
int CJsBase_Liang::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    CGzJsBase_GJ::SaveData(f);
    f->Printf("%f,%f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%f,%f\n", m_fF3, m_fF4, m_bLowerCrossBeam, m_nConstruction,
              m_nLeftEnd, m_nRightEnd, m_bLeftBerthing, m_bRightBerthing, m_nH, m_nL1, m_nR1, m_nL2, m_nR2, m_fG1,
              m_fG2);
    // The spring spacing is written twice, as the 7th and the 14th value, and the reader ends with
    // the later one. The fixed 0.0 in 9th place keeps the positions after it; the reader drops it.
    f->Printf("%d,%d,%d,%d,%d,%d,%f,%d,%f,%d,%d,%d,%d,%f,%d\n", m_nJ1, m_nJ2, m_nJ3, m_nPileBottom, m_nJ5,
              m_nSupportType, m_fSpringSpacing, m_bPileAtCapCentre, 0.0, m_bFrontEdge, m_nModel,
              m_bPileToNeutralAxis, m_bRearEdge, m_fSpringSpacing, m_bCoreFillWeight);
    // The span count is the vector's size, not m_nSpanNum, so it agrees with the span and panel
    // lines written below.
    f->Printf("%d,%d,%d,%d,%d,%f,%f,%d\n", static_cast<int>(m_Spans.size()), m_nGridNum, m_nZMNum, m_nBanConstruction, m_nOrder,
              m_fSurfaceThickness, m_fSurfaceWeight, kRecordVersion);
    // The closing 1 tells the reader that a slab material block follows.
    f->Printf("%d,%d,%d,%d,%d,%d,%f,%f,%d,%d\n", m_bUpperBan, m_bLowerBan, m_bUpperCantilever, m_bLowerCantilever,
              m_bStartCantilever, m_bFarCantilever, m_fUpperSpan, m_fLowerSpan, m_bVariablePiles, 1);
    f->Puts("##板材料参数\n");
    m_MatBan.Save_Data(f);
    for (const CGzJs_LiangKua& span : m_Spans) span.SaveKuaData(f);
    // The reader takes two panels a span and the counted supports: any the
    // vectors lack are written as defaults.
    for (std::size_t i = 0; i < 2 * m_Spans.size(); ++i)
        (i < m_Grids.size() ? m_Grids[i] : CGzJs_Grid_of_Liang()).SaveGridData(f);
    f->Puts("##桩帽参数\n");
    m_MatCap.Save_Data(f);
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(0, m_nZMNum)); ++i)
        (i < m_ZMs.size() ? m_ZMs[i] : CGzJs_ZM_of_Liang()).SaveJsZMData(f);
    f->Printf("%d,%d,%f,%f,%f,%d,%f,%d,%d\n", m_nK5, m_nK6, m_fM1, m_fM2, m_fM3, m_nM4, m_fM5, m_nM6, m_nM7);
    return 1;
}

// All values go into the copy r, so an early return leaves this object as it was, although the
// file position has moved on.
int CJsBase_Liang::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    CJsBase_Liang r(*this);
    // Set up before the first read, as its finding is asked for once the whole record has been
    // scanned.
    calcframe::NonFiniteWatch watch;
    if (!r.CGzJsBase_GJ::LoadData(f)) return 0;
    std::string line;

    if (!ReadBeamLine(f, line)) return 0;
    calcframe::vsscanf(line, "%f,%f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%f,%f", &r.m_fF3, &r.m_fF4,
                       &r.m_bLowerCrossBeam, &r.m_nConstruction, &r.m_nLeftEnd, &r.m_nRightEnd, &r.m_bLeftBerthing,
                       &r.m_bRightBerthing, &r.m_nH, &r.m_nL1, &r.m_nR1, &r.m_nL2, &r.m_nR2, &r.m_fG1, &r.m_fG2);
    if (!ReadBeamLine(f, line)) return 0;
    float unused = 0.0f;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d,%f,%d,%f,%d,%d,%d,%d,%f,%d", &r.m_nJ1, &r.m_nJ2, &r.m_nJ3,
                       &r.m_nPileBottom, &r.m_nJ5, &r.m_nSupportType, &r.m_fSpringSpacing, &r.m_bPileAtCapCentre,
                       &unused, &r.m_bFrontEdge, &r.m_nModel, &r.m_bPileToNeutralAxis, &r.m_bRearEdge,
                       &r.m_fSpringSpacing, &r.m_bCoreFillWeight);
    if (!ReadBeamLine(f, line)) return 0;
    int supportsRead = 0, version = 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%f,%f,%d", &r.m_nSpanNum, &r.m_nGridNum, &supportsRead,
                       &r.m_nBanConstruction, &r.m_nOrder, &r.m_fSurfaceThickness, &r.m_fSurfaceWeight, &version);
    // The counts are checked before they size a vector or enter the line estimate.
    if (!pier::CheckCount("梁跨数", r.m_nSpanNum, 1, kMaxSpans) ||
        !pier::CheckCount("支座数", supportsRead, 0, kMaxSupports))
        return 0;
    // Each span takes at least two lines, its two panels and each support
    // one, the last option line one more.
    const std::size_t needed = 4 * static_cast<std::size_t>(r.m_nSpanNum) + static_cast<std::size_t>(supportsRead) + 1;
    if (needed > LinesLeft(*f)) {
        pier::NoteReadFault(calcframe::FormatTyped("%s记录不完整：梁跨数%d、支座数%d超出余下的行", kWhat, r.m_nSpanNum,
                                                   supportsRead));
        return 0;
    }
    const auto spans = static_cast<std::size_t>(r.m_nSpanNum);
    // The support count kept is spans plus one, whatever the record held, so a later save writes
    // that many supports.
    r.m_nZMNum = r.m_nSpanNum + 1;

    if (!ReadBeamLine(f, line)) return 0;
    int slabMaterial = 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d,%f,%f,%d,%d", &r.m_bUpperBan, &r.m_bLowerBan, &r.m_bUpperCantilever,
                       &r.m_bLowerCantilever, &r.m_bStartCantilever, &r.m_bFarCantilever, &r.m_fUpperSpan,
                       &r.m_fLowerSpan, &r.m_bVariablePiles, &slabMaterial);
    if (slabMaterial == 1) r.m_MatBan.Load_Data(f);

    r.m_Spans.resize(spans);
    for (CGzJs_LiangKua& span : r.m_Spans) {
        // Records of version 0 hold just the plain beam data for each span, without the part
        // LoadKuaData reads.
        if (!(version >= 1 ? span.LoadKuaData(f) : span.CPDQWLiang::LoadData(f))) return 0;
        span.SetType(span.GetType());
        // The axis spacing is worked out from the span's end points: from (0, 0) to (3, 4) it is
        // 5.
        span.m_fZXJJ = static_cast<float>(std::hypot(span.XE - span.XS, span.YE - span.YS));
    }
    r.m_Grids.resize(2 * spans);
    for (CGzJs_Grid_of_Liang& grid : r.m_Grids)
        if (!grid.LoadGridData(f)) return 0;
    if (version >= 2) r.m_MatCap.Load_Data(f);
    // Extra supports in the record are kept, and missing ones stay at their defaults. With 5 spans
    // and 4 supports read there are 6 entries, so the last span still has its right support.
    r.m_ZMs.resize(std::max(spans + 1, static_cast<std::size_t>(supportsRead)));
    for (int i = 0; i < supportsRead; ++i)
        if (!r.m_ZMs[static_cast<std::size_t>(i)].LoadJsZMData(f, r.m_bReadRequest)) return 0;

    if (!ReadBeamLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%f,%f,%f,%d,%f,%d,%d", &r.m_nK5, &r.m_nK6, &r.m_fM1, &r.m_fM2, &r.m_fM3, &r.m_nM4,
                       &r.m_fM5, &r.m_nM6, &r.m_nM7);
    // Up to version 2 these four values are fixed here, after the scan, whatever the line held.
    // m_nM6 becomes 0, not the 1 a new beam starts with.
    if (version <= 2) {
        r.m_nM4 = 1;
        r.m_fM5 = 0.05f;
        r.m_nM6 = 0;
        r.m_nM7 = 0;
    }
    // A number that is not finite may have come from any line above, so one test at the end covers
    // the whole record.
    if (!watch.First().empty()) {
        pier::NoteReadFault(calcframe::FormatTyped("%s记录有误：%s", kWhat, watch.First()));
        return 0;
    }
    // The precast lengths follow from the spans and supports just read, so they are worked out
    // before the copy replaces this object.
    r.Get_KuaLen_YZ();
    r.m_bReadRequest = 0;
    *this = r;
    return 1;
}
