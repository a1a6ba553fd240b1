// The text record of an option set.
#include <optional>
#include <string>
#include <vector>

#include <calcframe/field_scan.h>
#include <calcframe/tag_line.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "drawpens/opt_item.h"

namespace {

using calcframe::TextFile;

// Writer and reader share this text, so changing the number makes records saved with the old one
// fail to load.
constexpr char kTag[] = "OPTITEM,1";
// Least bytes a record of each table takes: its lines with their ends.
constexpr std::size_t kMinLTypeBytes = 2, kMinLayerBytes = 6, kMinStyleBytes = 7, kMinDimBytes = 19;

// The next line, whole, without its line end; nullopt at the end.
std::optional<std::string> NextLine(TextFile* f) {
    // An empty line gives an empty string, not nullopt, so a blank description still counts as a
    // line and the lines after it keep their places.
    std::string bytes;
    if (!f->ReadPhysicalLine(bytes)) return std::nullopt;
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
    return winport::GbkToUtf8(bytes).text;
}

// The next line's comma-separated values; false when the line is missing
// or holds fewer than all of them.
template <class... T>
bool NextValues(TextFile* f, std::string_view format, T*... out) {
    // A line with three numbers for four targets gives a result of 3 and fails, though the first
    // three targets may already be written. Callers therefore pass locals or fields of records not
    // yet in use.
    const auto line = NextLine(f);
    return line && calcframe::vsscanf(*line, format, out...) == static_cast<int>(sizeof...(T));
}

// Reads `count` records with `read` into a new table; the table replaces
// the old one only when all were read. A count the bytes left cannot hold
// (each record takes at least minBytes) is refused before anything is read.
template <class Rec, class ReadOne>
bool ReadTable(TextFile* f, int count, std::size_t minBytes, std::vector<Rec>& table, ReadOne read) {
    // The division avoids the overflow that count * minBytes could have. With 20 bytes left and 7
    // per style, 20 / 7 = 2, so a count of 3 is refused before memory is reserved. The count must
    // not be negative, since the cast would turn it into a huge number; LoadData checks that
    // first.
    if (static_cast<std::size_t>(count) > f->BytesLeft() / minBytes) return false;
    std::vector<Rec> fresh(static_cast<std::size_t>(count));
    for (auto& r : fresh)
        if (!read(r)) return false;
    table = std::move(fresh);
    return true;
}

}  // namespace

int COptItem::SaveData(TextFile* f) const {
    // The null test comes first because IsReader() is called through the pointer.
    if (!f || f->IsReader()) return 0;
    calcframe::WriteTagLine(f, kTag);
    // The counts go first because the tables have no end marks: the reader knows only from them
    // where one table stops and the next starts.
    f->Printf("%d,%d,%d,%d\n", static_cast<int>(m_aLType.size()), static_cast<int>(m_aLayer.size()),
              static_cast<int>(m_aStyle.size()), static_cast<int>(m_aDimStyle.size()));
    for (const auto& l : m_aLType) f->Printf("%s\n%s\n", l.name, l.desc);
    // Nine significant digits are enough to give back the same float, so saving, loading and
    // saving again does not drift.
    for (const auto& l : m_aLayer) f->Printf("%s\n%s\n%d,%.9g\n", l.name, l.ltype, l.color, l.width);
    for (const auto& s : m_aStyle)
        f->Printf("%s\n%s\n%s\n%.9g,%.9g\n", s.name, s.font, s.bigFont, s.height, s.widthFactor);
    for (const auto& d : m_aDimStyle)
        f->Printf("%s\n%s\n%s\n%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%d,%.9g\n", d.name, d.layer, d.textStyle, d.arrowWidth,
                  d.arrowLength, d.dle, d.exe, d.exo, d.gap, d.decimals, d.textHeight);
    std::string sizes;
    // The comma goes before each value but the first; a trailing one could make the reader see a
    // 25th field and refuse the line.
    for (int i = 0; i < OPT_SIZE_COUNT; ++i) {
        if (i) sizes += ',';
        sizes += calcframe::FormatTyped("%.9g", m_fSize[i]);
    }
    f->Printf("%s\n%.9g\n", sizes, m_fDotSteelDia);
    return 1;
}

int COptItem::LoadData(TextFile* f) {
    if (!f || !f->IsReader() || !calcframe::CheckTagLine(f, kTag)) return 0;
    // All four counts are read and checked before a table is touched, so a bad count line leaves
    // the option set as it was.
    int nLType = -1, nLayer = -1, nStyle = -1, nDim = -1;
    if (!NextValues(f, "%d,%d,%d,%d", &nLType, &nLayer, &nStyle, &nDim)) return 0;
    if (nLType < 0 || nLayer < 0 || nStyle < 0 || nDim < 0) return 0;
    // The && chain reads the tables in file order and stops at the first failure. Tables before it
    // have already been replaced, while the failing one and those after it keep their old content.
    const bool whole =
        ReadTable(f, nLType, kMinLTypeBytes, m_aLType,
                  [&](OPT_LTYPE& l) {
                      // Initialisers in one declaration run left to right, so the name takes the
                      // first line and the description the second. As arguments of a single call
                      // their order would not be fixed.
                      auto name = NextLine(f), desc = NextLine(f);
                      if (!name || !desc) return false;
                      l.name = *name;
                      l.desc = *desc;
                      return true;
                  }) &&
        ReadTable(f, nLayer, kMinLayerBytes, m_aLayer,
                  [&](OPT_LAYER& l) {
                      auto name = NextLine(f), ltype = NextLine(f);
                      if (!name || !ltype || !NextValues(f, "%d,%f", &l.color, &l.width)) return false;
                      l.name = *name;
                      l.ltype = *ltype;
                      return true;
                  }) &&
        ReadTable(f, nStyle, kMinStyleBytes, m_aStyle,
                  [&](OPT_STYLE& s) {
                      auto name = NextLine(f), font = NextLine(f), big = NextLine(f);
                      if (!name || !font || !big || !NextValues(f, "%f,%f", &s.height, &s.widthFactor)) return false;
                      s.name = *name;
                      s.font = *font;
                      s.bigFont = *big;
                      return true;
                  }) &&
        ReadTable(f, nDim, kMinDimBytes, m_aDimStyle, [&](OPT_DIMSTYLE& d) {
            auto name = NextLine(f), layer = NextLine(f), style = NextLine(f);
            if (!name || !layer || !style ||
                !NextValues(f, "%f,%f,%f,%f,%f,%f,%d,%f", &d.arrowWidth, &d.arrowLength, &d.dle, &d.exe, &d.exo,
                            &d.gap, &d.decimals, &d.textHeight))
                return false;
            d.name = *name;
            d.layer = *layer;
            d.textStyle = *style;
            return true;
        });
    if (!whole) return 0;

    // The sizes go to a local array first, so a bad field halfway, say the tenth, leaves m_fSize
    // with no mix of old and new values.
    float sizes[OPT_SIZE_COUNT];
    const auto line = NextLine(f);
    if (!line) return 0;
    const auto fields = calcframe::SplitFields(*line);
    if (fields.size() != OPT_SIZE_COUNT) return 0;
    for (int i = 0; i < OPT_SIZE_COUNT; ++i)
        if (!calcframe::ScanField(fields[static_cast<std::size_t>(i)], &sizes[i])) return 0;
    std::copy(std::begin(sizes), std::end(sizes), m_fSize);
    // By now the sizes have been taken. A missing or unreadable diameter returns 0 yet keeps the
    // new sizes, and only m_fDotSteelDia stays old.
    float dot = 0.0f;
    if (!NextValues(f, "%f", &dot)) return 0;
    m_fDotSteelDia = dot;
    return 1;
}
