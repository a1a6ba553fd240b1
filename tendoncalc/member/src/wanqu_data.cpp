// The flexural member's defaults and its data file.

#include "tendoncalc/wanqu_data.h"

#include <charconv>
#include <string>
#include <string_view>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>

namespace {

// Stores the member as lines of comma-separated text and reads them back in the same order: the
// prestress block, the member lines, then the row records. A load by path checks the tag and hands
// the open file to the body loader, which lets ReadBody fill a copy and assigns it back only when
// everything was accepted. A save by path builds the whole text in memory before it opens the
// target. Writer and reader must change together, and a change of layout needs a new kBodyVersion.
constexpr int kMemberLineBuffer = 290;

// The four kinds of steel as the steel table names them.
constexpr const char* kSteelKindNames[] = {"受拉区预应力钢筋", "受压区预应力钢筋", "受拉区非预应力钢筋",
                                           "受压区非预应力钢筋"};

bool NextMemberLine(calcframe::TextFile* f, std::string& line) { return fgets_skip_comment(line, kMemberLineBuffer, f) != 0; }

// The whole number after the last comma of the first member line; 0 when
// there is none, -1 when the text there is not a whole number.
long long VersionOf(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const std::size_t comma = line.rfind(',');
    if (comma == std::string_view::npos) return 0;
    std::string_view text = line.substr(comma + 1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // std::from_chars takes no leading plus sign, so it is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long version = 0;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    // The number must use up the whole text: "0,300.000000,1200.000000,1" gives 1, while a last
    // field of "1x", an empty one or one too big for a long long gives -1.
    return error == std::errc() && end == text.data() + text.size() ? version : -1;
}

// Notes a count of the file outside low…high by its table cell and the
// line it stands on; false then.
bool CountWithin(CWanQuData& d, std::size_t line, const std::string& cell, int count, int low, int high) {
    if (count >= low && count <= high) return true;
    d.m_bLoadNewer = false;
    d.m_strLoadFault = "第" + std::to_string(line) + "行的" + cell + std::to_string(count) + "不在" +
                       std::to_string(low) + "…" + std::to_string(high) + "之内";
    return false;
}

}  // namespace

// A record carries the fields of all four kinds, whether or not each kind has a row at this index.
// %f keeps six decimals, so 5.975f is written as 5.975000.
int CGJRow::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f,%f,%f\n", fPTDist, fPCDist, fSTDist, fSCDist);
    f->Printf("%d,%d,%d,%d\n", nPTBundles, nPCBundles, nSTBars, nSCBars);
    f->Printf("%f,%f,%f,%f\n", fPTJackDist, fPCJackDist, fPTRadius, fPTAngle);
    return 1;
}

int CGJRow::LoadData(calcframe::TextFile* f, std::size_t* countsLine) {
    std::string line;
    if (!f || !NextMemberLine(f, line)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f", &fPTDist, &fPCDist, &fSTDist, &fSCDist);
    if (!NextMemberLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d", &nPTBundles, &nPCBundles, &nSTBars, &nSCBars);
    // Taken before the next read moves the line counter on, so that a fault names the line the
    // counts stand on.
    if (countsLine) *countsLine = f->LinesRead();
    if (!NextMemberLine(f, line)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f", &fPTJackDist, &fPCJackDist, &fPTRadius, &fPTAngle);
    return 1;
}

CWanQuData::CWanQuData() = default;

int CWanQuData::bHaveCanShu() { return 0; }

int CWanQuData::MaxBarsInRow() const { return tendoncalc::kMaxBarsInRow; }

int CWanQuData::DrawJianTu(CBase_SGT* canvas) { return Draw_JianTu(canvas); }

// The file holds as many records as the four counts add up to, although row i of each kind shares
// one record: counts 1, 0, 1, 0 give two records, with both counted rows in the first. Writer and
// reader both take the number from here, after the counts were checked, so the sum fits an int.
int CWanQuData::RowRecordCount() const {
    long long sum = 0;
    for (int count : nRowCount) sum += count;
    return static_cast<int>(sum);
}

bool CWanQuData::RowCountsValid() const {
    // Wide enough that four large int counts cannot overflow before the comparison.
    long long sum = 0;
    for (int count : nRowCount) {
        if (count < 0) return false;
        sum += count;
    }
    return sum <= tendoncalc::kMaxSteelRows;
}

int CWanQuData::SaveData(calcframe::TextFile* f) {
    // A record per counted row: counts beyond the rows would read past them.
    if (!f || !RowCountsValid()) return 0;
    // The qualified call writes the base's block instead of dispatching back to this override.
    CYYLData::SaveData(f);
    // The version stays last on this line, because VersionOf reads what follows the last comma.
    f->Printf("%d,%f,%f,%d\n", nSectionType, dB, dH, kBodyVersion);
    f->Printf("%f,%f,%f,%f\n", fShrinkageStrain, fCreepCoef, fTimeShrinkCreep, fTimeRelaxation);
    f->Printf("%f,%f,%f,%f\n", dTensionFlangeB, dTensionFlangeH, dCompFlangeB, dCompFlangeH);
    f->Printf("%f,%f,%f,%f\n", fMg, fVg, fMq, fVq);
    f->Printf("%f,%f,%f,%f\n", fPsiQ, fPsiF, fGammaG, fGammaQ);
    f->Printf("%f\n", fSigconCoefC);
    f->Printf("%d,%d,%d,%d\n", nPTPerBundle, nPCPerBundle, nSTDia, nSCDia);
    f->Printf("%f,%f,%f,%f\n", fPTDuctDia, fPCDuctDia, fPTDia, fPCDia);
    f->Printf("%d,%d,%d,%d,%d\n", nStirrupGrade, nStirrupSpacing, nStirrupLegs, nStirrupSpare, nStirrupDia);
    f->Printf("%f,%f,%f,%f\n", fSpan, fDeflCoef, fLiftFactor, fUnitWeight);
    for (int count : nRowCount) f->Printf("%d\n", count);
    const int records = RowRecordCount();
    for (int i = 0; i < records; ++i) rows.at(static_cast<std::size_t>(i)).SaveData(f);
    return 1;
}

// Fills this object as it goes and leaves it half read on failure, so LoadData runs it on a copy.
// Each failing return notes its fault first.
int CWanQuData::ReadBody(calcframe::TextFile* f, int barsInRow) {
    // The block's own reader refuses a file that ends inside it.
    if (!CYYLData::LoadData(f)) {
        NoteReadStop(*f);
        return 0;
    }
    std::string line;
    auto next = [&]() {
        if (NextMemberLine(f, line)) return true;
        NoteReadStop(*f);
        return false;
    };
    if (!next()) return 0;
    const long long version = VersionOf(line);
    if (version < 0) {
        NoteReadStop(*f);
        return 0;
    }
    // Refused before any member field is scanned, since the lines of a later layout cannot be
    // known here.
    if (version > kBodyVersion) {
        NoteNewerVersion(version, kBodyVersion);
        return 0;
    }
    calcframe::vsscanf(line, "%d,%g,%g", &nSectionType, &dB, &dH);
    // A version 0 body goes straight on to the flange line; these four values then stay as they
    // were after the prestress block was read.
    if (version > 0) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%f,%f,%f,%f", &fShrinkageStrain, &fCreepCoef, &fTimeShrinkCreep,
                           &fTimeRelaxation);
    }
    if (!next()) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g", &dTensionFlangeB, &dTensionFlangeH, &dCompFlangeB, &dCompFlangeH);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f", &fMg, &fVg, &fMq, &fVq);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f", &fPsiQ, &fPsiF, &fGammaG, &fGammaQ);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%f", &fSigconCoefC);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d", &nPTPerBundle, &nPCPerBundle, &nSTDia, &nSCDia);
    using tendoncalc::kMaxUnitsPerBundle;
    // Checked before the next read, while LinesRead still gives the line these counts stand on.
    if (!CountWithin(*this, f->LinesRead(), "受拉区预应力钢筋每束根数", nPTPerBundle, 0, kMaxUnitsPerBundle) ||
        !CountWithin(*this, f->LinesRead(), "受压区预应力钢筋每束根数", nPCPerBundle, 0, kMaxUnitsPerBundle))
        return 0;
    if (!next()) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f", &fPTDuctDia, &fPCDuctDia, &fPTDia, &fPCDia);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d", &nStirrupGrade, &nStirrupSpacing, &nStirrupLegs, &nStirrupSpare,
                       &nStirrupDia);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f", &fSpan, &fDeflCoef, &fLiftFactor, &fUnitWeight);
    for (int kind = 0; kind < 4; ++kind) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%d", &nRowCount[kind]);
        const std::string cell = std::string(kSteelKindNames[kind]) + "排数";
        if (!CountWithin(*this, f->LinesRead(), cell, nRowCount[kind], 0, tendoncalc::kMaxRowsOfKind)) return 0;
    }
    // The counts decide how many records follow: checked before any is read.
    if (!RowCountsValid()) {
        // Each kind may be within its 30 and the sum still too large, as 30, 30, 30, 0 makes 90;
        // reading on would run past the 60 rows.
        NoteReadStop(*f);
        return 0;
    }
    const int records = RowRecordCount();
    for (int i = 0; i < records; ++i) {
        CGJRow& row = rows.at(static_cast<std::size_t>(i));
        std::size_t countsLine = 0;
        if (!row.LoadData(f, &countsLine)) {
            NoteReadStop(*f);
            return 0;
        }
        // All four counts are checked in each record, even for a kind with fewer rows, so an
        // out-of-range count in an uncounted row refuses the file too.
        const int counts[] = {row.nPTBundles, row.nPCBundles, row.nSTBars, row.nSCBars};
        for (int kind = 0; kind < 4; ++kind) {
            const std::string cell = "第" + std::to_string(i + 1) + "排" + kSteelKindNames[kind] +
                                     (kind < 2 ? "束数" : "根数");
            if (!CountWithin(*this, countsLine, cell, counts[kind], 0, barsInRow)) return 0;
        }
    }
    return 1;
}

int CWanQuData::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    // Starting from a copy means that whatever the body does not set, such as rows beyond its
    // records, keeps its present value.
    CWanQuData next(*this);
    {
        // Both watches must exist before ReadBody starts and be asked before this block ends.
        calcframe::NonFiniteWatch nonFinite(*f);
        // A field read as another number would be written back as that one.
        calcframe::PartialFieldWatch partial;
        // The limit is asked of this object and passed in: the copy is a plain CWanQuData and
        // would answer with the base limit even when this is a derived member.
        if (!next.ReadBody(f, MaxBarsInRow())) {
            m_strLoadFault = next.m_strLoadFault;
            m_bLoadNewer = next.m_bLoadNewer;
            return 0;
        }
        if (!nonFinite.First().empty() || !partial.First().empty()) {
            m_bLoadNewer = false;
            // When both watches caught something, the number that is not finite is the one
            // reported.
            m_strLoadFault = nonFinite.First().empty() ? calcframe::PartialFieldText(partial.First())
                                                       : calcframe::NonFiniteText(nonFinite);
            return 0;
        }
    }
    // The assignment would also bring over the copy's fault fields; a successful load leaves this
    // object's own as they were.
    const std::string fault = m_strLoadFault;
    const bool newer = m_bLoadNewer;
    *this = next;
    m_strLoadFault = fault;
    m_bLoadNewer = newer;
    return 1;
}

// 0 is kept for a file that cannot be opened, with the fault text untouched; a body refused with 0
// becomes -1 here.
int CWanQuData::LoadData(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 0;
    if (!CheckBiaoShi(f.get(), kTag, 1)) {
        NoteReadStop(*f);
        return -1;
    }
    return LoadData(f.get()) ? 1 : -1;
}

int CWanQuData::SaveData(const std::string& path) {
    // Broken counts are found while the text is still in memory, so the target file is not opened
    // for them.
    auto body = calcframe::TextFile::ToMemory();
    SetBiaoShi(body.get(), kTag, 1);
    if (!SaveData(body.get())) return 0;
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    f->WriteBytes(body->Bytes());
    return f->Close() ? 1 : 0;
}
