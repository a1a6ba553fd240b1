// The pile tool's data file and descriptor.

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <calcframe/tag_line.h>
#include <calcframe/text_file.h>

#include "tubeshaft/guanzhuang_tool.h"

namespace tubeshaft {

namespace {
// Stores one pile check as a short text record and fills in the descriptor for the chosen pile
// kind. WriteTo and ReadFrom share one layout: tag, record count, pile name, then the tensile flag
// with four forces, so a change to one needs the same change in the other. ReadFrom parses into
// locals and assigns the members last, so a refused file leaves the pile and its forces as they
// were.
constexpr int kLineBytes = 290;
constexpr int kRecordCount = 1;
}  // namespace

int CGuanZhuangData::WriteTo(calcframe::TextFile* f) const {
    if (!f) return 0;
    calcframe::WriteTagLine(f, kDataTag);
    f->Printf("%d\n", kRecordCount);
    // A name that looks like a comment line still reads back as itself.
    f->Puts(calcframe::EscapeLineStart(m_strType));
    f->Puts("\n");
    // %f keeps six decimals, so a force of 0.0000004 comes back as 0.
    f->Printf("%d,%f,%f,%f,%f\n", m_bTensile, m_dNd, m_dMd, m_dNk, m_dMk);
    return 1;
}

int CGuanZhuangData::ReadFrom(calcframe::TextFile* f) {
    if (!f) return 0;
    if (!calcframe::CheckTagLine(f, kDataTag)) {
        NoteNewerTag(*f, kDataTag);
        return 0;
    }
    std::string line;
    if (!fgets_skip_comment(line, kLineBytes, f)) return 0;
    int count = 0;
    if (calcframe::vsscanf(line, "%d\n", &count) != 1) return 0;
    // The file holds its one record: no other count has lines to match.
    if (count != kRecordCount) {
        m_strLoadFault = calcframe::CountOutOfRangeText(*f, count, kRecordCount, kRecordCount);
        return 0;
    }
    if (!fgets_skip_comment(line, kLineBytes, f)) return 0;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Copied out because the next read reuses line for the forces.
    std::string type = line;
    if (!fgets_skip_comment(line, kLineBytes, f)) return 0;
    int tensile = m_bTensile;
    double nd = m_dNd, md = m_dMd, nk = m_dNk, mk = m_dMk;
    // A line with four of the five values, such as 0,1,2,3, refuses the whole record.
    if (calcframe::vsscanf(line, "%d,%g,%g,%g,%g\n", &tensile, &nd, &md, &nk, &mk) != 5) return 0;
    m_strType = type;
    m_bTensile = tensile;
    m_dNd = nd;
    m_dMd = md;
    m_dNk = nk;
    m_dMk = mk;
    return 1;
}

// m_nKind must be set before this call; a kind other than kPhcPile gets the large-pile texts.
void DescribeGuanZhuang(CGuanZhuangData& data) {
    const bool phc = data.m_nKind == kPhcPile;
    data.m_strCode = phc ? "PHC" : "LPILE";
    data.m_strCaption = phc ? "先张法预应力PHC桩计算" : "后张法预应力大管桩计算";
    data.m_strFileStem = phc ? "PHCPile" : "LargePile";
    data.m_strFullName = data.m_strCaption;
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 1;
    data.m_nFlag[3] = 0;
    data.m_nFlag[6] = 0;
    data.m_nFlag[9] = 0;
    data.m_nNumJt = 0;
    data.m_nNumJss = 0;
}

}  // namespace tubeshaft
