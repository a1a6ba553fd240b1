/*
 * Supplies the built-in drawing settings and moves them to and from a line-based text record. The
 * settings record holds the numeric settings, then a layer count, the layer records and finally
 * the pen options, which write and read their own part. Fields are found by position alone, so
 * each save routine and its load routine must keep the same order. Loading by path parses into a
 * copy and replaces the live settings only after the whole read has succeeded.
 */
#include "quaydraw/draw_set.h"

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include <string_view>

namespace quaydraw {
namespace {

// Caps of the line reader for version and settings lines and for the other
// lines of a layer record (longer lines still come back whole).
constexpr int kSetLineCap = 290;
constexpr int kLayerLineCap = 300;
// Fewest bytes a layer record takes: its version line and four line ends.
constexpr std::size_t kMinLayerBytes = 6;

// A line without its line end.
bool ReadLine(calcframe::TextFile* f, int cap, std::string& line) {
    // Strips CR as well as LF, so "abc\r\n" gives "abc"; a bare line end gives an empty string and
    // still counts as a line read.
    if (fgets_skip_comment(line, cap, f) == 0) return false;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return true;
}

// A name as one stored line: up to its first line end, and escaped so that
// the line reader does not take it for a comment.
std::string NameLine(const std::string& name) {
    // "A\nB" is stored as "A"; a second line would be read as the next field and shift everything
    // after it. Without a line end, find_first_of gives npos and the whole name is kept.
    return calcframe::EscapeLineStart(name.substr(0, name.find_first_of("\r\n")));
}

bool ReadVersion(calcframe::TextFile* f, int& version) {
    std::string line;
    version = 0;
    // Fails on a line without a leading number as well as on zero or a negative version.
    return ReadLine(f, kSetLineCap, line) && calcframe::vsscanf(line, "%d", &version) == 1 && version > 0;
}

}  // namespace

CMTDrawLayer::CMTDrawLayer(const std::string& name, int index, int color, const std::string& ltype, double width,
                           int flagA, int flagB)
    : m_strDispName(name), m_nIndex(index), m_strLayerName(name), m_nColor(color), m_strLType(ltype),
      m_fWidth(width), m_nFlagA(flagA), m_nFlagB(flagB) {}

CMTDrawLayer::~CMTDrawLayer() = default;

int CMTDrawLayer::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The record's own version, separate from the version 2 of the settings record around it.
    f->Printf("%d\n", 1);
    f->Printf("%s\n", NameLine(m_strDispName));
    f->Printf("%s\n", NameLine(m_strLayerName));
    f->Printf("%s\n", NameLine(m_strLType));
    f->Printf("%d,%d,%f\n", m_nIndex, m_nColor, m_fWidth);
    return 1;
}

int CMTDrawLayer::LoadData(calcframe::TextFile* f) {
    int version = 0;
    if (!f || !ReadVersion(f, version)) return 0;
    std::string disp, layer, ltype, numbers;
    // All four lines are read before any member changes, so a record cut short leaves this layer
    // as it was.
    if (!ReadLine(f, kLayerLineCap, disp) || !ReadLine(f, kLayerLineCap, layer) ||
        !ReadLine(f, kLayerLineCap, ltype) || !ReadLine(f, kLayerLineCap, numbers))
        return 0;
    m_strDispName = disp;
    m_strLayerName = layer;
    m_strLType = ltype;
    calcframe::vsscanf(numbers, "%d,%d,%g", &m_nIndex, &m_nColor, &m_fWidth);
    return 1;
}

CMTDrawSet::CMTDrawSet() {
    struct Row {
        const char* name;
        int color;
        const char* ltype;
        double width;
        int flagA, flagB;
    };
    // Row order matters: the position becomes both the array slot and m_nIndex, and loading by
    // path takes the dot-bar diameter from slot 11, the last row.
    static const Row rows[kLayerCount] = {
        {"图框", 5, "CONTINUOUS", 0.2, 0, 0},          {"图签", 7, "CONTINUOUS", 1.2, 0, 0},
        {"文字", 7, "CONTINUOUS", 0.2, 0, 1},          {"标注", 7, "CONTINUOUS", 0.2, 0, 0},
        {"名称下划线", 6, "CONTINUOUS", 0.6, 0, 0},    {"沉箱轮廓-尺寸图", 4, "CONTINUOUS", 0.4, 1, 0},
        {"沉箱内轮廓-尺寸图", 3, "CONTINUOUS", 0.2, 1, 0}, {"沉箱轮廓-配筋图", 2, "CONTINUOUS", 0.2, 1, 0},
        {"对称线", 1, "DASHDOT", 0.2, 1, 0},           {"长筋", 6, "CONTINUOUS", 0.6, 0, 0},
        {"短筋", 4, "CONTINUOUS", 0.4, 0, 0},          {"点筋", 4, "CONTINUOUS", 0.6, 0, 0},
    };
    for (int i = 0; i < kLayerCount; ++i) {
        const Row& r = rows[i];
        m_aLayer[i] = CMTDrawLayer(r.name, i, r.color, r.ltype, r.width, r.flagA, r.flagB);
    }
    for (OPT_STYLE& s : m_Opt.m_aStyle) {
        s.height = s.name == "YQ_TITLE" ? 5.0f : 3.5f;
        s.widthFactor = 0.7f;
    }
    for (int i = 0; i < OPT_SIZE_COUNT; ++i) {
        if (i == OPT_GapTextToLine) continue;
        m_Opt.m_fSize[i] = i == OPT_DrawNameTxtHight ? 5.0f : i == OPT_DimLimitLen ? 566.0f : 3.5f;
    }
    // Equals the width in the last row above; change both together, or the defaults disagree with
    // what a load derives from layer 11.
    m_Opt.m_fDotSteelDia = 0.6f;
}

CMTDrawSet::~CMTDrawSet() = default;

// The layer results need no check, since a layer save returns 0 only for a null file, which is
// ruled out here. The returned result is that of the options.
int CMTDrawSet::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 2);
    f->Printf("%f\n", m_fRealSet);
    f->Printf("%d,%d,%d,%d\n", m_nGroup1[0], m_nGroup1[1], m_nGroup1[2], m_nGroup1[3]);
    f->Printf("%d,%d,%d,%d\n", m_nGroup2[0], m_nGroup2[1], m_nGroup2[2], m_nGroup2[3]);
    // The two tables alternate row by row, so row 0 of both comes before row 1 of either; LoadData
    // reads them in the same interleaved order.
    for (int r = 0; r < 5; ++r) {
        f->Printf("%d,%d,%d\n", m_nTable1[r][0], m_nTable1[r][1], m_nTable1[r][2]);
        f->Printf("%d,%d,%d\n", m_nTable2[r][0], m_nTable2[r][1], m_nTable2[r][2]);
    }
    f->Printf("%d\n", m_nInt1);
    f->Printf("%d\n", m_nInt2);
    f->Printf("%d\n", kLayerCount);
    for (const CMTDrawLayer& layer : m_aLayer) layer.SaveData(f);
    return m_Opt.SaveData(f);
}

// Writes straight into the members, so a failure halfway leaves earlier fields already changed.
// The overload taking a path therefore calls this on a copy.
int CMTDrawSet::LoadData(calcframe::TextFile* f) {
    int version = 0;
    if (!f || !ReadVersion(f, version)) return 0;
    std::string line;
    const auto next = [&] { return ReadLine(f, kSetLineCap, line); };
    if (!next()) return 0;
    calcframe::vsscanf(line, "%g", &m_fRealSet);
    for (int* group : {m_nGroup1, m_nGroup2}) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%d,%d,%d,%d", &group[0], &group[1], &group[2], &group[3]);
    }
    for (int r = 0; r < 5; ++r)
        for (int* row : {m_nTable1[r], m_nTable2[r]}) {
            if (!next()) return 0;
            calcframe::vsscanf(line, "%d,%d,%d", &row[0], &row[1], &row[2]);
        }
    for (int* single : {&m_nInt1, &m_nInt2}) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%d", single);
    }
    // Version 1 has no count line, so this value stands: one layer is read and the options are
    // left alone.
    int count = 1;
    if (version >= 2) {
        if (!next() || calcframe::vsscanf(line, "%d", &count) != 1) return 0;
        // Checks the count before the layer loop uses it as an array bound: 12 layers need at
        // least 72 bytes still unread, or the file is refused.
        if (count < 0 || count > kLayerCount || static_cast<std::size_t>(count) * kMinLayerBytes > f->BytesLeft())
            return 0;
    }
    // Slots from count upwards keep the values they had before the load.
    for (int i = 0; i < count; ++i)
        if (m_aLayer[i].LoadData(f) != 1) return 0;
    if (version >= 2 && count > 1 && m_Opt.LoadData(f) != 1) return 0;
    return 1;
}

int CMTDrawSet::SaveData(const std::string& path) const {
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    const int result = SaveData(f.get());
    // A failed close turns the result into 0 even when the record was written in full.
    return f->Close() ? result : 0;
}

int CMTDrawSet::LoadData(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 0;
    // Starts from the current settings rather than the defaults, so whatever the file does not
    // hold survives the load.
    CMTDrawSet loaded(*this);
    const std::string fault = calcframe::WatchedReadFault(*f, [&] { return loaded.LoadData(f.get()) == 1; });
    if (!fault.empty()) {
        tell_error1(20, "警告:绘图设置文件\"%s\"无法读取（%s），使用默认设置", path, fault);
        return 0;
    }
    // Done after the read so that it overrides the stored option: a layer 11 width of 0.8 gives a
    // diameter of 0.8, whatever the options record said.
    loaded.m_Opt.m_fDotSteelDia = static_cast<float>(loaded.m_aLayer[11].m_fWidth);
    *this = loaded;
    return 1;
}

}  // namespace quaydraw
