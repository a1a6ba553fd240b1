// The rectangular caisson's record in the section file (version 3; versions
// 1 and 2 read).

#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <quaytables/record_arrays.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {

// Written as the record's first line and used as the highest version accepted on reading. A change
// to the order or number of lines needs a new value and a branch in LoadBody.
constexpr int kVersion = CGRQWChenXiang_JuXing::kRecordVersion;

// Every size index of the used segments names an entry of the catalogue.
bool IndicesInCatalogue(const CGRQWWallOpens& wall, std::size_t catalogue) {
    // The segment counts must have been read already. A catalogue of three sizes admits 0 to 2, an
    // empty one no index at all; the sign is tested before the cast, which would turn a negative
    // index into a huge one.
    for (int i = 0; i < wall.SegmentCount; ++i)
        for (int index : wall.Lists[static_cast<std::size_t>(i)].SizeIndices)
            if (index < 0 || static_cast<std::size_t>(index) >= catalogue) return false;
    return true;
}

}  // namespace

// The record has no field names, so LoadBody must read in exactly this order. The result is 0 for
// a null file and 1 otherwise.
int CGRQWChenXiang_JuXing::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kVersion);
    CGRQWChenXiangBase::Save_Data(f);
    // %f keeps six decimals, so a value with more comes back rounded.
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_B, m_L, m_H, m_tDB, m_tQB, m_tHB, m_tCB, m_tZGB, m_tHGB);
    m_ToeQ.SaveData(f);
    m_ToeH.SaveData(f);
    f->Printf("%f,%f,%f\n", m_JQJ_SX, m_JQJ_DBB, m_JQJ_DBH);
    f->Printf("%d,%f,%d,%d,%d,%d,%d,%d,%d,%d\n", m_nZQ, m_ZQB, m_nHQ, m_bZGBVary, m_bNT_ZGQ, m_bNT_HGQ, m_bNT_QB,
              m_bNT_HB, m_bOpens, m_bTLSame);
    SaveDoubleAry(f, m_nHQ, m_HQB.data());
    SaveDoubleAry(f, m_nZQ, m_ZGB_T.data());
    f->Printf("%d,%d,%f,%f,%f,%f\n", m_bDLQLeft, m_bDLQRight, m_DLQ[0], m_DLQ[1], m_DLQ[2], m_DLQ[3]);
    f->Printf("%d\n", m_bDLQSym);
    m_NTInner.Save_Data(f);
    m_NT_QB.Save_Data(f);
    m_NT_HB.Save_Data(f);
    // The count goes before the sizes, because the reader has to know how many entries to expect.
    f->Printf("%d\n", static_cast<int>(m_OpenSizes.size()));
    for (const CGRQWCXOpen& size : m_OpenSizes) size.Save_Data(f);
    m_OpensQB.Save_Data(f);
    // Partitions are one fewer than cells: four columns write three sets, a single column none.
    // The reader derives the same numbers from the counts saved earlier.
    for (int k = 0; k < m_nZQ - 1; ++k) m_OpensHGQ[static_cast<std::size_t>(k)].Save_Data(f);
    for (int k = 0; k < m_nHQ - 1; ++k) m_OpensZGQ[static_cast<std::size_t>(k)].Save_Data(f);
    for (int i = 0; i < m_nHQ; ++i) m_TianLiao[static_cast<std::size_t>(i)].Save_Data(f);
    return 1;
}

// All or nothing: the caisson takes on new values after the whole body has been read and checked.
int CGRQWChenXiang_JuXing::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    // A newer layout read as this one would take its lines for others.
    int version = 0;
    if (!ReadVersionLine(f, kRecordLineCap, 1, kVersion, version)) return 0;
    // Read into a copy so that a refused record leaves the caisson as it was.
    CGRQWChenXiang_JuXing read = *this;
    if (!read.LoadBody(f, version)) return 0;
    *this = read;
    return 1;
}

// Fills the members as it goes and stops at the first failure, which leaves them half read. It
// must therefore run on a copy, as Load_Data does.
int CGRQWChenXiang_JuXing::LoadBody(calcframe::TextFile* f, int version) {
    if (!CGRQWChenXiangBase::Load_Data(f)) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g\n", &m_B, &m_L, &m_H, &m_tDB, &m_tQB, &m_tHB, &m_tCB, &m_tZGB,
                       &m_tHGB);
    // Version 1 keeps both toes and the haunches in one line of nine figures; later versions have
    // a record for each toe and then a line of three.
    if (version == 1) {
        if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
        calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g\n", &m_ToeQ.m_Len, &m_ToeQ.m_HRoot, &m_ToeQ.m_HEnd,
                           &m_ToeH.m_Len, &m_ToeH.m_HRoot, &m_ToeH.m_HEnd, &m_JQJ_SX, &m_JQJ_DBB, &m_JQJ_DBH);
    } else {
        if (!m_ToeQ.LoadData(f) || !m_ToeH.LoadData(f) || !ReadRecordLine(f, kRecordLineCap, line)) return 0;
        calcframe::vsscanf(line, "%g,%g,%g\n", &m_JQJ_SX, &m_JQJ_DBB, &m_JQJ_DBH);
    }
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%g,%d,%d,%d,%d,%d,%d,%d,%d\n", &m_nZQ, &m_ZQB, &m_nHQ, &m_bZGBVary, &m_bNT_ZGQ,
                       &m_bNT_HGQ, &m_bNT_QB, &m_bNT_HB, &m_bOpens, &m_bTLSame);
    // The per-cell and per-wall arrays hold 8 entries.
    for (const int cells : {m_nZQ, m_nHQ})
        if (cells < 1 || cells > kMaxCells) {
            // The counts must be tested before the reads below, which use them to fill and index
            // arrays of kMaxCells entries.
            calcframe::NoteReadFault(calcframe::CountOutOfRangeText(*f, cells, 1, kMaxCells));
            return 0;
        }
    // A shorter array than announced refuses the record, since later lines would otherwise be
    // taken for its values.
    if (LoadDoubleAry(f, m_nHQ, m_HQB.data()) != m_nHQ || LoadDoubleAry(f, m_nZQ, m_ZGB_T.data()) != m_nZQ ||
        !ReadRecordLine(f, kRecordLineCap, line))
        return 0;
    calcframe::vsscanf(line, "%d,%d,%g,%g,%g,%g\n", &m_bDLQLeft, &m_bDLQRight, &m_DLQ[0], &m_DLQ[1], &m_DLQ[2],
                       &m_DLQ[3]);
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d\n", &m_bDLQSym);
    if (!m_NTInner.Load_Data(f) || !m_NT_QB.Load_Data(f) || !m_NT_HB.Load_Data(f)) return 0;
    // Versions 1 and 2 hold a single opening size, which is copied into every entry. The catalogue
    // keeps the length it had, and the index check further down uses that length.
    if (version <= 2) {
        CGRQWCXOpen size;
        if (!size.Load_Data(f)) return 0;
        for (CGRQWCXOpen& entry : m_OpenSizes) entry = size;
    } else {
        int count = 0;
        if (!ReadRecordLine(f, kRecordLineCap, line) || calcframe::vsscanf(line, "%d", &count) != 1) return 0;
        // Every entry takes at least one line of two bytes.
        const auto most = static_cast<long long>(f->BytesLeft() / 2);
        if (count < 0 || count > most) {
            calcframe::NoteReadFault(calcframe::CountOutOfRangeText(*f, count, 0, most));
            return 0;
        }
        // Replaces the catalogue carried over from the copied caisson, so none of its old sizes
        // remain.
        m_OpenSizes.assign(static_cast<std::size_t>(count), CGRQWCXOpen{});
        for (CGRQWCXOpen& entry : m_OpenSizes)
            if (!entry.Load_Data(f)) return 0;
    }
    if (!m_OpensQB.Load_Data(f)) return 0;
    for (int k = 0; k < m_nZQ - 1; ++k)
        if (!m_OpensHGQ[static_cast<std::size_t>(k)].Load_Data(f)) return 0;
    for (int k = 0; k < m_nHQ - 1; ++k)
        if (!m_OpensZGQ[static_cast<std::size_t>(k)].Load_Data(f)) return 0;
    // The indices are checked once catalogue and sets are both in, and for the partitions in use
    // alone; array entries beyond the counts are not looked at.
    const std::size_t catalogue = m_OpenSizes.size();
    if (!IndicesInCatalogue(m_OpensQB, catalogue)) return 0;
    for (int k = 0; k < m_nZQ - 1; ++k)
        if (!IndicesInCatalogue(m_OpensHGQ[static_cast<std::size_t>(k)], catalogue)) return 0;
    for (int k = 0; k < m_nHQ - 1; ++k)
        if (!IndicesInCatalogue(m_OpensZGQ[static_cast<std::size_t>(k)], catalogue)) return 0;
    // One fill record follows for each row, even when all rows share the first, just as Save_Data
    // writes them.
    for (int i = 0; i < m_nHQ; ++i)
        if (!m_TianLiao[static_cast<std::size_t>(i)].Load_Data(f)) return 0;
    return 1;
}

}  // namespace gravitymodel
