// The axial-tension member's defaults, descriptor and data file.

#include "tendoncalc/zhouxin_data.h"

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <calcframe/whole_record.h>

#include "tendoncalc/wanqu_data.h"

namespace {

constexpr int kAxialLineBuffer = 290;

}  // namespace

CZhouXinData::CZhouXinData() {
    m_strFullName = "轴心受拉预应力混凝土构件设计";
    AddJtTitle("计算简图");
    AddJssTitle("计算书");
    // The descriptor's nine framework flags are m_nFlag[1..9] ([0] is the
    // word the host sets): flag 6 on, flags 1 and 4 off.
    m_nFlag[7] = 1;
    m_nFlag[2] = 0;
    m_nFlag[5] = 0;
}

int CZhouXinData::bHaveCanShu() { return 0; }

int CZhouXinData::DrawJianTu(CBase_SGT* canvas) { return Draw_JianTu(canvas); }

// The order of lines and of values in each must match ReadBody, which reads by position. The base
// record comes first.
int CZhouXinData::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    CYYLData::SaveData(f);
    f->Printf("%d,%d,%d,%d\n", nSectionType, nB, nH, nD);
    f->Printf("%d,%d,%f,%d\n", nTendonCount, nBarCount, fTendonDia, nBarDia);
    f->Printf("%f,%f,%f\n", fNg, fNq, fPsiQ);
    f->Printf("%f,%f\n", fGammaG, fGammaQ);
    return 1;
}

// Fills the object as it goes, so a stop halfway leaves it partly overwritten. LoadData therefore
// runs it on a copy.
int CZhouXinData::ReadBody(calcframe::TextFile* f) {
    if (!CYYLData::LoadData(f)) return 0;
    std::string line;
    auto next = [&]() { return fgets_skip_comment(line, kAxialLineBuffer, f) != 0; };
    if (!next()) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d", &nSectionType, &nB, &nH, &nD);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%d,%d,%f,%d", &nTendonCount, &nBarCount, &fTendonDia, &nBarDia);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%f,%f,%f", &fNg, &fNq, &fPsiQ);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%f,%f", &fGammaG, &fGammaQ);
    return 1;
}

int CZhouXinData::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    // The record is read into a copy; any refusal below returns before the assignment, so this
    // member keeps its former values.
    CZhouXinData next(*this);
    calcframe::NonFiniteWatch nonFinite(*f);
    const bool whole = calcframe::ReadWholeRecord(
        *f, [&](calcframe::TextFile* in) { return next.ReadBody(in); },
        [&](calcframe::TextFile* out) { next.SaveData(out); });
    if (!whole) {
        NoteReadStop(*f);
        return 0;
    }
    if (!nonFinite.First().empty()) {
        m_strLoadFault = calcframe::NonFiniteText(nonFinite);
        return 0;
    }
    // The assignment would bring in the copy's fault text too, so this object's own is put aside
    // and restored.
    const std::string fault = m_strLoadFault;
    *this = next;
    m_strLoadFault = fault;
    return 1;
}

// Returns 0 when the file cannot be opened, -1 when it opens but its tag or record is refused, and
// 1 when loaded.
int CZhouXinData::LoadData(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 0;
    if (!CheckBiaoShi(f.get(), kTag, 1)) {
        // The first check has already read from f, so the second tag is tried on a fresh handle
        // that starts at the beginning.
        auto again = calcframe::TextFile::Open(path, "rt");
        if (again && CheckBiaoShi(again.get(), CWanQuData::kTag, 1))
            m_strLoadFault = "这是预应力受弯构件的数据文件，不是轴心受拉构件的数据文件";
        else
            NoteReadStop(*f);
        return -1;
    }
    return LoadData(f.get()) ? 1 : -1;
}

int CZhouXinData::SaveData(const std::string& path) {
    // The whole text is built in memory first; opening with "wt" empties an existing file, so that
    // waits until the content is ready.
    auto body = calcframe::TextFile::ToMemory();
    SetBiaoShi(body.get(), kTag, 1);
    SaveData(body.get());
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    f->WriteBytes(body->Bytes());
    // Buffered output may fail only when flushed, so success is decided by Close.
    return f->Close() ? 1 : 0;
}
