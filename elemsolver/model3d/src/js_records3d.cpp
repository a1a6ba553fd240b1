// The binary records of the 3D model objects, field by field in record
// order. Readers refuse short records, reals that are not finite and
// counts the rest of the file cannot hold.

#include <cstring>
#include <string>

#include "calcframe/field_scan.h"
#include "calcframe/line_reader.h"
#include "calcframe/text_file.h"
#include "elemsolver/js_objects3d.h"
#include "record_fields3d.h"
#include "winport/format.h"

using elemsolver::model3d::Record3DReader;
using elemsolver::model3d::Record3DWriter;

namespace {

// Reads the objects of a counted list, appending each read one.
template <class T>
bool ReadRecords3D(Record3DReader& in, std::int32_t count, std::vector<std::unique_ptr<T>>& list) {
    // Each item reads through its own reader on the same file, so its failure does not show in
    // `in` and has to be returned here. Items read before a failure stay in the list, and a count
    // of zero reads nothing and succeeds.
    for (std::int32_t i = 0; i < count && in.ok(); ++i) {
        auto item = std::make_unique<T>();
        if (!item->LoadData(in.file())) return false;
        list.push_back(std::move(item));
    }
    return in.ok();
}

// Needs only `->` on the items, so it serves both the owning lists and the plain pointer lists of
// a substructure.
template <class List>
bool WriteRecords3D(std::FILE* file, const List& list) {
    for (const auto& item : list)
        if (!item->SaveData(file)) return false;
    return true;
}

std::int32_t Count3D(std::size_t n) { return static_cast<std::int32_t>(n); }

}  // namespace

// The chain of calls is the format: nothing in the file names a field, so any change of order or
// width here must be made in SaveData too.
int CJsNodeLoad3D::LoadData(std::FILE* file) {
    if (!file) return 0;
    Record3DReader in(file);
    in.I(m_dwTmp).I(m_nID).I(m_nGongKuangHao).D(m_fP, 6);
    return in.ok() ? 1 : 0;
}

int CJsNodeLoad3D::SaveData(std::FILE* file) {
    if (!file) return 0;
    Record3DWriter out(file);
    out.I(m_dwTmp).I(m_nID).I(m_nGongKuangHao).D(m_fP, 6);
    return out.ok() ? 1 : 0;
}

int CJsNode3D::LoadData(std::FILE* file) {
    if (!file) return 0;
    Record3DReader in(file);
    std::int32_t loads = 0;
    in.I(m_dwTmp).I(m_nID).D(m_fx).D(m_fy).D(m_fz).D(m_fAngle, 3).I(m_eYS, 6).D(m_fYSValue, 6);
    in.I(loads).I(m_bDoubleNode);
    // The load count is checked only now because m_bDoubleNode stands between it and the loads.
    // The loads are appended to m_cLoad, so an object that already holds some keeps them; call
    // Clear first to replace them.
    if (!in.ok() || !elemsolver::CountFits(file, loads, CJsNodeLoad3D::kRecordBytes)) return 0;
    return ReadRecords3D(in, loads, m_cLoad) ? 1 : 0;
}

int CJsNode3D::SaveData(std::FILE* file) {
    if (!file) return 0;
    Record3DWriter out(file);
    out.I(m_dwTmp).I(m_nID).D(m_fx).D(m_fy).D(m_fz).D(m_fAngle, 3).I(m_eYS, 6).D(m_fYSValue, 6);
    out.I(Count3D(m_cLoad.size())).I(m_bDoubleNode);
    return out.ok() && WriteRecords3D(file, m_cLoad) ? 1 : 0;
}

// Only the node ids are stored; m_pNode is not set here and has to be linked separately. The
// length, mesh number and tolerance are not in the record either.
int CJsLine3D::LoadData(std::FILE* file) {
    if (!file) return 0;
    Record3DReader in(file);
    std::int32_t points = 0;
    in.I(m_dwTmp).I(m_nID).I(m_nNodeID, 2).I(m_nLineType).I(m_bArc).I(m_bByCenter).D(m_fArcAngle).D(m_fR);
    in.D(m_fCenter, 3).D(m_fThirdPt, 3).D(m_fPitch).D(m_fDivLen).I(m_bSpiralUp).D(m_fStartAngle);
    in.D(m_fSpiralParam).D(m_fYSAngle, 3).I(m_eYS, 6).D(m_fYSValue, 6).Count(points, 8).I(m_bDoubleNode);
    // Must come before the assign: a count that failed its check could otherwise turn into a huge
    // size.
    if (!in.ok()) return 0;
    m_cFixedDivPoint.assign(static_cast<std::size_t>(points), 0.0);
    in.D(m_cFixedDivPoint.data(), points);
    return in.ok() ? 1 : 0;
}

int CJsLine3D::SaveData(std::FILE* file) {
    if (!file) return 0;
    Record3DWriter out(file);
    out.I(m_dwTmp).I(m_nID).I(m_nNodeID, 2).I(m_nLineType).I(m_bArc).I(m_bByCenter).D(m_fArcAngle).D(m_fR);
    out.D(m_fCenter, 3).D(m_fThirdPt, 3).D(m_fPitch).D(m_fDivLen).I(m_bSpiralUp).D(m_fStartAngle);
    out.D(m_fSpiralParam).D(m_fYSAngle, 3).I(m_eYS, 6).D(m_fYSValue, 6);
    out.I(Count3D(m_cFixedDivPoint.size())).I(m_bDoubleNode);
    out.D(m_cFixedDivPoint.data(), Count3D(m_cFixedDivPoint.size()));
    return out.ok() ? 1 : 0;
}

int CJsDomain3D::LoadData(std::FILE* file) {
    if (!file) return 0;
    Record3DReader in(file);
    std::int32_t lines = 0;
    in.I(m_dwTmp).I(m_nID).I(m_nDomainType).Count(lines, 4).I(m_nDomainFlag);
    if (!in.ok()) return 0;
    // Ids only, replacing the earlier ones; the m_cLine pointers are left as they were.
    m_cLineID.assign(static_cast<std::size_t>(lines), 0);
    in.I(m_cLineID.data(), lines);
    return in.ok() ? 1 : 0;
}

int CJsDomain3D::SaveData(std::FILE* file) {
    if (!file) return 0;
    Record3DWriter out(file);
    out.I(m_dwTmp).I(m_nID).I(m_nDomainType).I(Count3D(m_cLineID.size())).I(m_nDomainFlag);
    out.I(m_cLineID.data(), Count3D(m_cLineID.size()));
    return out.ok() ? 1 : 0;
}

int CJsLineLoad3D::LoadData(std::FILE* file) {
    if (!file) return 0;
    Record3DReader in(file);
    in.I(m_bLocalCoor).I(m_dwTmp).I(m_nID).I(m_nGongKuangHao).I(m_nLoadType);
    in.D(m_fStartP, 6).D(m_fEndP, 6).D(m_fConcP, 6).D(m_fDist).D(m_fLoadLen).D(m_fExtra);
    return in.ok() ? 1 : 0;
}

int CJsLineLoad3D::SaveData(std::FILE* file) {
    if (!file) return 0;
    Record3DWriter out(file);
    out.I(m_bLocalCoor).I(m_dwTmp).I(m_nID).I(m_nGongKuangHao).I(m_nLoadType);
    out.D(m_fStartP, 6).D(m_fEndP, 6).D(m_fConcP, 6).D(m_fDist).D(m_fLoadLen).D(m_fExtra);
    return out.ok() ? 1 : 0;
}

int CJsLineGouJian3D::LoadData(std::FILE* file) {
    if (!file) return 0;
    Record3DReader in(file);
    std::int32_t marker = 0, loads = 0;
    in.I(m_dwTmp).I(m_nID).I(m_nStored1).I(m_nGJType).I(m_nJsLineID).I(m_bVirtual).I(marker);
    // The older form has no marker: its place holds the first hinge flag.
    const bool format2 = marker >= 2;
    // A marker of 2 or more is followed by both hinge flags: 2, 1, 0 gives flags 1 and 0. In the
    // older form 1, 0 gives the same flags, the 1 having been read as the marker. This works only
    // while a hinge flag stays below 2.
    if (format2)
        in.I(m_bJiao, 2);
    else {
        m_bJiao[0] = marker;
        in.I(m_bJiao[1]);
    }
    in.D(m_fPos, 3).D(m_fE).D(m_fSec1, 2).D(m_fSec2, 2).D(m_fSec3, 2).D(m_fRollAngle).D(m_fG).D(m_fSecValue);
    in.D(m_fA, 2).I(loads).D(m_fGama);
    if (!in.ok() || !elemsolver::CountFits(file, loads, CJsLineLoad3D::kRecordBytes)) return 0;
    if (!ReadRecords3D(in, loads, m_cLoad)) return 0;
    // Stored behind the loads, so it can be read only after them; for an older record m_fAlfa
    // keeps its earlier value.
    if (format2) in.D(m_fAlfa);
    return in.ok() ? 1 : 0;
}

int CJsLineGouJian3D::SaveData(std::FILE* file) {
    if (!file) return 0;
    Record3DWriter out(file);
    // The literal 2 is the marker LoadData tests, so members are saved in the newer form even if
    // they were read from the older one.
    out.I(m_dwTmp).I(m_nID).I(m_nStored1).I(m_nGJType).I(m_nJsLineID).I(m_bVirtual).I(2).I(m_bJiao, 2);
    out.D(m_fPos, 3).D(m_fE).D(m_fSec1, 2).D(m_fSec2, 2).D(m_fSec3, 2).D(m_fRollAngle).D(m_fG).D(m_fSecValue);
    out.D(m_fA, 2).I(Count3D(m_cLoad.size())).D(m_fGama);
    if (!out.ok() || !WriteRecords3D(file, m_cLoad)) return 0;
    out.D(m_fAlfa);
    return out.ok() ? 1 : 0;
}

int CJsMianLoad3D::LoadData(std::FILE* file) {
    if (!file) return 0;
    Record3DReader in(file);
    in.I(m_dwTmp).I(m_nID).I(m_nLoadType).I(m_nGongKuangHao).I(m_nHostType).D(m_fQ).D(m_fQ2).D(m_fQCoef, 4);
    // The host is stored as type and id; the matching host pointer is not restored here.
    in.D(m_fQValue).I(m_nQFlag).I(m_nHostID).I(m_nDaoHeType);
    return in.ok() ? 1 : 0;
}

int CJsMianLoad3D::SaveData(std::FILE* file) {
    if (!file) return 0;
    Record3DWriter out(file);
    out.I(m_dwTmp).I(m_nID).I(m_nLoadType).I(m_nGongKuangHao).I(m_nHostType).D(m_fQ).D(m_fQ2).D(m_fQCoef, 4);
    out.D(m_fQValue).I(m_nQFlag).I(m_nHostID).I(m_nDaoHeType);
    return out.ok() ? 1 : 0;
}

int CJsMianGouJian3D::LoadData(std::FILE* file) {
    if (!file) return 0;
    Record3DReader in(file);
    std::int32_t holes = 0, loads = 0, feNodes = 0, feElements = 0;
    in.I(m_nShellType).I(m_nStored1).D(m_fYSAngle, 3).I(m_eYS, 6).D(m_fYSValue, 6);
    in.I(m_dwTmp).I(m_nID).I(m_nDomainID).I(holes).D(m_fE).D(m_fMju).D(m_fK).D(m_fThick).I(loads);
    in.I(m_bVirtual).D(m_fGama).D(m_fAxisRef, 3).I(feNodes).I(feElements).I(m_nMianKind);
    // The finite-element counts are information only.
    if (!in.ok() || !elemsolver::CountFits(file, holes, 4)) return 0;
    m_cHoleID.assign(static_cast<std::size_t>(holes), 0);
    in.I(m_cHoleID.data(), holes);
    // The loads begin after the hole ids, so their count, read earlier, is checked against what is
    // left once the ids are consumed.
    if (!in.ok() || !elemsolver::CountFits(file, loads, CJsMianLoad3D::kRecordBytes)) return 0;
    return ReadRecords3D(in, loads, m_cLoad) ? 1 : 0;
}

int CJsMianGouJian3D::SaveData(std::FILE* file) {
    if (!file) return 0;
    Record3DWriter out(file);
    out.I(m_nShellType).I(m_nStored1).D(m_fYSAngle, 3).I(m_eYS, 6).D(m_fYSValue, 6);
    out.I(m_dwTmp).I(m_nID).I(m_nDomainID).I(Count3D(m_cHoleID.size())).D(m_fE).D(m_fMju).D(m_fK).D(m_fThick);
    out.I(Count3D(m_cLoad.size())).I(m_bVirtual).D(m_fGama).D(m_fAxisRef, 3);
    // Taken from the present lists; LoadData reads both numbers only to step over them to
    // m_nMianKind.
    out.I(Count3D(m_cFemNode.size())).I(Count3D(m_cFemEle.size())).I(m_nMianKind);
    out.I(m_cHoleID.data(), Count3D(m_cHoleID.size()));
    return out.ok() && WriteRecords3D(file, m_cLoad) ? 1 : 0;
}

namespace {

// The next data line of a binary stream through the record line reader:
// comment lines ("##") are skipped; 0 at the end of the stream or for a
// line longer than the buffer of `size` bytes holds.
int ReadSubStructureLine(std::FILE* file, std::string& line, int size) {
    for (;;) {
        std::string bytes;
        int c = 0;
        // Reading byte by byte stops right behind the newline, which is where the binary records
        // start; a buffered read past it would lose their first bytes.
        while ((c = std::fgetc(file)) != EOF) {
            bytes.push_back(static_cast<char>(c));
            if (c == '\n') break;
            // The newline is tested first, so with a size of 8 a line of 7 characters and its
            // newline passes, while an eighth character is refused.
            if (bytes.size() >= static_cast<std::size_t>(size)) return 0;
        }
        if (bytes.empty()) return 0;
        // Wraps the single line as a text file, so the shared line reader applies its comment rule
        // without touching the binary stream.
        auto one = calcframe::TextFile::FromBytes(std::move(bytes));
        const int got = fgets_skip_comment(line, size, one.get());
        if (got == 1) return 1;
        if (got == 2) return 0;
        if (c == EOF) return 0;  // a comment was the last line
    }
}

}  // namespace

// Reads one text line with type, id, two member counts and flag, then the binary line members and
// area members. For example 1,7,2,3,0 announces two line members and three area members for id 7.
int CJsSubStructure3D::LoadData(std::FILE* file) {
    if (!file) return 0;
    std::string line;
    if (!ReadSubStructureLine(file, line, kLineBytes)) return 0;
    int type = 0, id = 0, lines = 0, areas = 0, flag = 0;
    if (calcframe::vsscanf(line, "%d,%d,%d,%d,%d", &type, &id, &lines, &areas, &flag) != 5) return 0;
    // Line members may come in either form, so the check uses the size of the older, shorter one:
    // it lacks the marker and m_fAlfa.
    if (!elemsolver::CountFits(file, lines, CJsLineGouJian3D::kOldRecordBytes) ||
        !elemsolver::CountFits(file, areas, CJsMianGouJian3D::kRecordBytes))
        return 0;
    // Set only after the header has passed its checks, so a bad header leaves the object
    // unchanged.
    m_nType = type;
    m_nID = id;
    m_nFlag = flag;
    Record3DReader in(file);
    const std::size_t firstLine = m_cOwnLineGJ.size(), firstArea = m_cOwnMianGJ.size();
    // On failure the members read so far stay owned but are not linked into m_cLineGJ or
    // m_cMianGJ.
    if (!ReadRecords3D(in, lines, m_cOwnLineGJ) || !ReadRecords3D(in, areas, m_cOwnMianGJ)) return 0;
    // Starts at the old size so that members from an earlier load are not linked twice. The
    // pointers survive growth of the owning vector, which moves only the unique_ptrs.
    for (std::size_t i = firstLine; i < m_cOwnLineGJ.size(); ++i) m_cLineGJ.push_back(m_cOwnLineGJ[i].get());
    for (std::size_t i = firstArea; i < m_cOwnMianGJ.size(); ++i) m_cMianGJ.push_back(m_cOwnMianGJ[i].get());
    return 1;
}

// Saves the members in the pointer lists, whoever owns them; the header counts come from the same
// lists, and lines go before areas as LoadData expects.
int CJsSubStructure3D::SaveData(std::FILE* file) {
    if (!file) return 0;
    const std::string line = winport::Format("%d,%d,%d,%d,%d\n", m_nType, m_nID, Count3D(m_cLineGJ.size()),
                                             Count3D(m_cMianGJ.size()), m_nFlag);
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) return 0;
    return WriteRecords3D(file, m_cLineGJ) && WriteRecords3D(file, m_cMianGJ) ? 1 : 0;
}
