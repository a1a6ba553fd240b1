// The lines of the beam record that the parts of a beam calculation write
// and read: span line, panel, support with its piles, pile, section
// segment. Readers work on a copy and take it only whole and sound.

#include "piercalc/beam_parts.h"

#include <algorithm>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/typed_format.h>
#include <piermodel/read_check.h>

namespace {

constexpr int kPartLineBytes = 290;

bool ReadPartLine(calcframe::TextFile* f, std::string& line, const char* what) {
    if (fgets_skip_comment(line, kPartLineBytes, f)) return true;
    pier::NoteReadFault(
        calcframe::FormatTyped("%s记录不完整：缺少第%d行", what, static_cast<int>(f->LinesRead()) + 1));
    return false;
}

// The last gate of each loader before it assigns its copy. It reports the last line read, which in
// a record of several lines can lie beyond the bad number.
bool TakenWhole(const calcframe::NonFiniteWatch& watch, calcframe::TextFile* f, const char* what) {
    if (watch.First().empty()) return true;
    pier::NoteReadFault(calcframe::FormatTyped("%s记录有误：第%d行", what, static_cast<int>(f->LinesRead())));
    return false;
}

}  // namespace

// The base record comes first, then one line of the span's own values, and LoadKuaData reads in
// that order. ZS and ZE keep four decimals, so 3.14159 comes back as 3.1416.
int CGzJs_LiangKua::SaveKuaData(calcframe::TextFile* f) const {
    if (!f) return 0;
    CPDQWLiang::SaveData(f);
    f->Printf("%d,%.4f,%.4f,%f\n", m_bHaveLiang, ZS, ZE, m_fHXJ_BDH);
    return 1;
}

int CGzJs_LiangKua::LoadKuaData(calcframe::TextFile* f) {
    if (!f) return 0;
    constexpr const char* kWhat = "梁跨";
    // The copy starts from the current object, so a field the scan leaves alone keeps its present
    // value. A refusal changes no member, but the file is not rewound.
    CGzJs_LiangKua r(*this);
    calcframe::NonFiniteWatch watch;
    if (!r.CPDQWLiang::LoadData(f)) return 0;
    std::string line;
    if (!ReadPartLine(f, line, kWhat)) return 0;
    calcframe::vsscanf(line, "%d,%g,%g,%f", &r.m_bHaveLiang, &r.ZS, &r.ZE, &r.m_fHXJ_BDH);
    if (!TakenWhole(watch, f, kWhat)) return 0;
    *this = r;
    return 1;
}

int CGzJs_Grid_of_Liang::SaveGridData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", m_bHaveBan);
    // A grid without a slab takes just the flag line; the loader uses that flag to decide whether
    // more lines belong to the record.
    if (!m_bHaveBan) return 1;
    CPDQWBan::SaveData(f);
    f->Printf("%d,%d,%f,%d,%f\n", m_nKind, m_nOrder2, m_fW, m_nGridNo, m_dHoleRatio);
    return 1;
}

int CGzJs_Grid_of_Liang::LoadGridData(calcframe::TextFile* f) {
    if (!f) return 0;
    constexpr const char* kWhat = "板区格";
    CGzJs_Grid_of_Liang r(*this);
    calcframe::NonFiniteWatch watch;
    std::string line;
    if (!ReadPartLine(f, line, kWhat)) return 0;
    calcframe::vsscanf(line, "%d", &r.m_bHaveBan);
    if (r.m_bHaveBan) {
        // The test stops at the first failure, so the second line is read only once the slab
        // record is taken. With the flag at 0 the old slab values stay.
        if (!r.CPDQWBan::LoadData(f) || !ReadPartLine(f, line, kWhat)) return 0;
        calcframe::vsscanf(line, "%d,%d,%f,%d,%g", &r.m_nKind, &r.m_nOrder2, &r.m_fW, &r.m_nGridNo, &r.m_dHoleRatio);
    }
    if (!TakenWhole(watch, f, kWhat)) return 0;
    *this = r;
    return 1;
}

int JieMian::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f,%f,%f,%f,%f\n", m_dE, m_dI, m_dA, m_dValue4, m_dValue5, m_dLen);
    return 1;
}

int JieMian::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    constexpr const char* kWhat = "桩截面";
    JieMian r(*this);
    calcframe::NonFiniteWatch watch;
    std::string line;
    if (!ReadPartLine(f, line, kWhat)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g", &r.m_dE, &r.m_dI, &r.m_dA, &r.m_dValue4, &r.m_dValue5, &r.m_dLen);
    if (!TakenWhole(watch, f, kWhat)) return 0;
    *this = r;
    return 1;
}

int CGzJs_Pile_of_Liang::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The literal 1 is the mark that LoadData reads into hasData; it announces the pile data at
    // the end of the record.
    f->Printf("%d,%f,%f,%f,%f,%f,%f,%d,%f,%f\n", m_nTopRestraint, m_fLen, m_fOffset, m_fQ, m_dK, m_fAngle, m_fWeight,
              1, m_dKy, m_fWeightGX);
    f->Printf("%d,%d,%f,%d\n", m_nJMNum, m_nS, m_fR, m_nLink);
    // Writes as many segments as the count says, since the reader relies on it: a count of 3 with
    // one segment stored gives that one and two default lines.
    for (int i = 0; i < m_nJMNum; ++i) {
        if (i < static_cast<int>(m_JM.size()))
            m_JM[static_cast<std::size_t>(i)].SaveData(f);
        else
            JieMian().SaveData(f);
    }
    // Saving runs on a copy, so whatever the call changes in its object does not reach this pile.
    CJsBase_Zhuang data(m_JsData);
    data.SaveData_in_Liang(f);
    return 1;
}

int CGzJs_Pile_of_Liang::LoadData(calcframe::TextFile* f, int readRequest) {
    if (!f) return 0;
    constexpr const char* kWhat = "梁下桩";
    CGzJs_Pile_of_Liang r(*this);
    calcframe::NonFiniteWatch watch;
    std::string line;
    if (!ReadPartLine(f, line, kWhat)) return 0;
    int hasData = 0;
    calcframe::vsscanf(line, "%d,%f,%f,%f,%g,%f,%f,%d,%g,%f", &r.m_nTopRestraint, &r.m_fLen, &r.m_fOffset, &r.m_fQ,
                       &r.m_dK, &r.m_fAngle, &r.m_fWeight, &hasData, &r.m_dKy, &r.m_fWeightGX);
    if (!ReadPartLine(f, line, kWhat)) return 0;
    int link = r.m_nLink;
    calcframe::vsscanf(line, "%d,%d,%f,%d", &r.m_nJMNum, &r.m_nS, &r.m_fR, &link);
    // The number is scanned in either case, but with a non-zero readRequest the pile keeps the
    // link it had.
    if (!readRequest) r.m_nLink = link;
    // Checked before the resize, because a negative count cast to size_t would ask for a huge
    // list.
    if (!pier::CheckCount(calcframe::FormatTyped("%s截面数", kWhat), r.m_nJMNum, 0, kMaxSections)) return 0;
    r.m_JM.resize(static_cast<std::size_t>(r.m_nJMNum));
    for (JieMian& segment : r.m_JM)
        if (!segment.LoadData(f)) return 0;
    if (hasData > 0) {
        // An unselected pile's support record ends after its head and
        // clears the selected flag; a refused record leaves it set.
        r.m_JsData.m_bSelected = 1;
        if (!r.m_JsData.LoadData_in_Liang(f) && r.m_JsData.m_bSelected) {
            pier::NoteReadFault(calcframe::FormatTyped("%s支撑数据有误：第%d行", kWhat, static_cast<int>(f->LinesRead())));
            return 0;
        }
    }
    if (!TakenWhole(watch, f, kWhat)) return 0;
    *this = r;
    return 1;
}

int CGzJs_ZM_of_Liang::SaveJsZMData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f,%f,%.5f,%.5f,%.5f,%d,%f,%d,%d,%.5f,%.5f,%.5f,%d,%d,%d\n", m_nLinkB, m_fC, m_fZZWidth, m_dKy, m_dD1,
              m_dD4, m_nPileNum, m_fHLWidth, BV, BD, L, B, H, kRecordVersion, m_nF, m_nLinkA);
    f->Printf("%f,%f,%f,%f\n", m_fKCWidth, m_fLeftEar, m_fRightEar, XOFF);
    for (int i = 0; i < m_nPileNum; ++i) {
        if (i < static_cast<int>(m_Piles.size()))
            m_Piles[static_cast<std::size_t>(i)].SaveData(f);
        else
            CGzJs_Pile_of_Liang().SaveData(f);
    }
    return 1;
}

int CGzJs_ZM_of_Liang::LoadJsZMData(calcframe::TextFile* f, int readRequest) {
    if (!f) return 0;
    constexpr const char* kWhat = "梁支座";
    CGzJs_ZM_of_Liang r(*this);
    calcframe::NonFiniteWatch watch;
    std::string line;
    if (!ReadPartLine(f, line, kWhat)) return 0;
    // Stays 0 when the head holds no version. No width line is then expected, and the widths and
    // XOFF keep their present values.
    int version = 0;
    int linkA = r.m_nLinkA;
    calcframe::vsscanf(line, "%d,%f,%f,%g,%g,%g,%d,%f,%d,%d,%g,%g,%g,%d,%d,%d", &r.m_nLinkB, &r.m_fC, &r.m_fZZWidth,
                       &r.m_dKy, &r.m_dD1, &r.m_dD4, &r.m_nPileNum, &r.m_fHLWidth, &r.BV, &r.BD, &r.L, &r.B, &r.H,
                       &version, &r.m_nF, &linkA);
    if (!readRequest) r.m_nLinkA = linkA;
    if (version > 0) {
        if (!ReadPartLine(f, line, kWhat)) return 0;
        calcframe::vsscanf(line, "%f,%f,%f,%g", &r.m_fKCWidth, &r.m_fLeftEar, &r.m_fRightEar, &r.XOFF);
    }
    if (!pier::CheckCount(calcframe::FormatTyped("%s桩数", kWhat), r.m_nPileNum, 0, kMaxPiles)) return 0;
    // Piles are read one by one, so a count the record does not hold fails
    // at the first missing pile.
    std::vector<CGzJs_Pile_of_Liang> piles;
    // Sets aside room for at most eight piles more than are held now, so a count the file does not
    // back costs little memory: 1 held and 50 announced reserves 9. The list still grows as piles
    // are read.
    piles.reserve(static_cast<std::size_t>(std::min(r.m_nPileNum, static_cast<int>(r.m_Piles.size()) + 8)));
    for (int i = 0; i < r.m_nPileNum; ++i) {
        // Starting from the pile already at this place lets its link survive a non-zero
        // readRequest; places beyond the old list start from a default pile.
        CGzJs_Pile_of_Liang pile = i < static_cast<int>(r.m_Piles.size()) ? r.m_Piles[static_cast<std::size_t>(i)]
                                                                          : CGzJs_Pile_of_Liang();
        if (!pile.LoadData(f, readRequest)) return 0;
        piles.push_back(std::move(pile));
    }
    // From here the list holds exactly m_nPileNum piles, whatever its length was before.
    r.m_Piles = std::move(piles);
    if (!TakenWhole(watch, f, kWhat)) return 0;
    *this = r;
    return 1;
}
