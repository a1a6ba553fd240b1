// The six-point hoisting data and its "MT6DD_V10" record.

#include "piercalc/six_point_data.h"

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/tag_line.h>
#include <calcframe/load_fault.h>
#include <calcframe/whole_record.h>
#include <piermodel/read_check.h>

namespace {

// Line buffers of the record: the data and case lines, the parameter lines.
constexpr int kDataLineBytes = 290;
constexpr int kParamLineBytes = 300;

// Fourteen values are given; the remaining 16, the pulley coordinates from index 14 on, start at
// 0.
constexpr double kDefaultParams[CDiaoZhuangJS6_Param::kCount] = {
    40.0, 2.436, 5.236, 8.82, 11.956, 19.936, 25.256, 5.0, 20.0, 18.0, 12.8, 12.8, 20.0, 20.0};

// The pulley pairs (along, across) of one of the two cases, in file order.
constexpr int kAirPairs[8] = {14, 22, 15, 23, 16, 24, 17, 25};
// The array keeps along and across values in separate blocks of four, while the file interleaves
// them: 18 goes with 26, 19 with 27. Reader and writer share these tables, so reordering one
// changes the file format.
constexpr int kWaterPairs[8] = {18, 26, 19, 27, 20, 28, 21, 29};

// Returns 0 when the line is missing, leaving the values alone; a field missing from a line that
// is present also keeps its value.
int ReadPairs(calcframe::TextFile* f, double* v, const int (&index)[8]) {
    std::string line;
    if (!fgets_skip_comment(line, kParamLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g", &v[index[0]], &v[index[1]], &v[index[2]], &v[index[3]],
                       &v[index[4]], &v[index[5]], &v[index[6]], &v[index[7]]);
    return 1;
}

void WritePairs(calcframe::TextFile* f, const double* v, const int (&index)[8]) {
    f->Printf("%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", v[index[0]], v[index[1]], v[index[2]], v[index[3]], v[index[4]],
              v[index[5]], v[index[6]], v[index[7]]);
}

// Reads the record into a copy of `self` (a Reader, which reaches the
// record operations) and takes it only when it was read whole with every
// number finite and no data line after it; else `self` keeps its values
// and notes why.
template <class Reader, class Data>
int LoadWhole(Data& self, calcframe::TextFile* f) {
    if (!f) return 0;
    Reader read(self);
    // The copy inherits any fault text from an earlier load, which would otherwise be reported as
    // the reason for this one.
    read.m_strLoadFault.clear();
    read.m_bLoadNewer = false;
    self.m_bLoadNewer = false;
    calcframe::NonFiniteWatch nonFinite(*f);
    // Both callbacks work on the copy, so a read that stops halfway has changed nothing in `self`
    // but the newer-file flag reset above.
    const bool whole = calcframe::ReadWholeRecord(
        *f, [&read](calcframe::TextFile* in) { return read.ReadRecordOf(in); },
        [&read](calcframe::TextFile* out) { read.WriteRecordOf(out); });
    if (!whole) {
        // The record reader's own reason comes first; where it returned 0 without giving one, the
        // text describes where the stream stopped.
        self.m_strLoadFault = read.m_strLoadFault.empty() ? calcframe::ReadStopText(*f) : read.m_strLoadFault;
        self.m_bLoadNewer = read.m_bLoadNewer;
        return 0;
    }
    if (!nonFinite.First().empty()) {
        self.m_strLoadFault = calcframe::NonFiniteText(nonFinite);
        return 0;
    }
    // Lines after the record were not read as they were written.
    const std::string left = calcframe::LinesLeftFault(*f);
    if (!left.empty()) {
        self.m_strLoadFault = left;
        return 0;
    }
    // Assigns just the Data part of the Reader, including its cleared fault text.
    self = read;
    return 1;
}

}  // namespace

// ---- parameters ----

CDiaoZhuangJS6_Param::CDiaoZhuangJS6_Param() {
    for (int i = 0; i < kCount; ++i) m_dValue[i] = kDefaultParams[i];
}

int CDiaoZhuangJS6_Param::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    const double* v = m_dValue;
    f->Printf("%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6],
              v[7], v[8], v[9], v[10], v[11], v[12], v[13]);
    WritePairs(f, v, kAirPairs);
    WritePairs(f, v, kWaterPairs);
    return 1;
}

// A missing line is not reported: its values stay and the result is still 1 for a stream that is
// not null.
int CDiaoZhuangJS6_Param::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    double* v = m_dValue;
    std::string line;
    if (fgets_skip_comment(line, kParamLineBytes, f))
        calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g", &v[0], &v[1], &v[2], &v[3], &v[4],
                           &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13]);
    ReadPairs(f, v, kAirPairs);
    ReadPairs(f, v, kWaterPairs);
    return 1;
}

// ---- single-case data ----

C6DDData::C6DDData() = default;
C6DDData::~C6DDData() = default;

// Looks at the flag of the case now chosen by m_bInWater, so switching between air and water can
// change the answer without any recalculation.
int C6DDData::IsCalZB() const { return m_bInWater ? (m_bCalZBWater ? 1 : 0) : (m_bCalZBAir ? 1 : 0); }

// Order of the record: tag, unit weights with the three flags, three parameter lines, then the
// pile. ReadRecord takes them in the same order.
int C6DDData::WriteRecord(calcframe::TextFile* f) {
    if (!f) return 0;
    SetBiaoShi(f, kTag, 1);
    f->Printf("%lf,%lf,%lf,%d,%d,%d\n", m_dGammaPile, m_dGammaCore, m_dGammaWater, m_bInWater, m_bCalZBAir,
              m_bCalZBWater);
    m_Param.SaveData(f);
    m_Zhuang.SaveData(f);
    return 1;
}

int C6DDData::ReadRecord(calcframe::TextFile* f) {
    if (!calcframe::CheckTagLine(f, kTag)) {
        // The message about a wrong tag is set only if NoteNewerTag did not recognise a newer one.
        if (!NoteNewerTag(*f, kTag)) m_strLoadFault = "不是六点吊数据文件（标识应为" + std::string(kTag) + "）";
        return 0;
    }
    std::string line;
    // No reason is set here; LoadWhole supplies one when the fault text is empty.
    if (!fgets_skip_comment(line, kDataLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%d,%d,%d", &m_dGammaPile, &m_dGammaCore, &m_dGammaWater, &m_bInWater,
                       &m_bCalZBAir, &m_bCalZBWater);
    m_Param.LoadData(f);
    // The pile's reader says why it refused its lines; the check also
    // watches them for numbers that are not finite in place of the file's
    // watch.
    pier::ReadCheck pileCheck;
    // pileCheck has to be declared before this call to watch the pile's lines while they are read.
    const int pileTaken = m_Zhuang.LoadData(f);
    // The pile is refused if its reader returns 0 or if the check noted something, even when the
    // reader itself reported success.
    if (!pileTaken || !pileCheck.Clean()) {
        m_strLoadFault = "桩的数据无法读取";
        if (!pileCheck.Clean()) m_strLoadFault += "：" + pileCheck.First();
        return 0;
    }
    return 1;
}

int C6DDData::LoadData(calcframe::TextFile* f) {
    // ReadRecord and WriteRecord are protected, so the LoadWhole template reaches them through
    // this local derived class.
    struct Reader : C6DDData {
        explicit Reader(const C6DDData& d) : C6DDData(d) {}
        int ReadRecordOf(calcframe::TextFile* in) { return ReadRecord(in); }
        void WriteRecordOf(calcframe::TextFile* out) { WriteRecord(out); }
    };
    return LoadWhole<Reader>(*this, f);
}

int C6DDData::SaveData(calcframe::TextFile* f) { return WriteRecord(f); }

int C6DDData::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return 0;
    // The stream form is virtual: for a C6DDDataMGK this same path form reads the multi-case
    // record, and SaveData below writes it.
    if (LoadData(file.get()) == 1) {
        m_strLoadFault.clear();
        return 1;
    }
    return -1;
}

int C6DDData::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SaveData(file.get());
    // The result rests on Close(), so a write that fails as late as the closing of the file still
    // gives 0.
    return file->Close() ? 1 : 0;
}

// ---- cases ----

int C6DDGongKuang::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    const double* v = m_dValue;
    f->Printf("%lf,%lf,%lf,%lf,%lf\n", v[0], v[1], v[2], v[3], v[4]);
    return 1;
}

int C6DDGongKuang::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!f || !fgets_skip_comment(line, kDataLineBytes, f)) return 0;
    double* v = m_dValue;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g", &v[0], &v[1], &v[2], &v[3], &v[4]);
    return 1;
}

// ---- multi-case data ----

C6DDDataMGK::C6DDDataMGK() { m_GK[1].m_dValue[C6DDGongKuang::kH] = 60.0; }
C6DDDataMGK::~C6DDDataMGK() = default;

int C6DDDataMGK::WriteRecord(calcframe::TextFile* f) {
    if (!C6DDData::WriteRecord(f)) return 0;
    // The count goes before the case lines because ReadRecord needs it to know how many to read.
    f->Printf("%d\n", m_nGKNum);
    for (int i = 0; i < m_nGKNum && i < kMaxCases; ++i) m_GK[i].SaveData(f);
    return 1;
}

// Reads the base record first, which leaves the stream at the count line, then the cases. It hides
// the base method rather than overriding it.
int C6DDDataMGK::ReadRecord(calcframe::TextFile* f) {
    if (!C6DDData::ReadRecord(f)) return 0;
    std::string line;
    if (!fgets_skip_comment(line, kDataLineBytes, f)) return 0;
    int count = -1;
    // Unlike the other fields, the count must be present: without it there is no telling how many
    // case lines follow.
    if (calcframe::vsscanf(line, "%d", &count) != 1) return 0;
    // A check without a hoisting height has nothing to compute.
    if (count == 0) {
        m_strLoadFault = "第" + std::to_string(f->LinesRead()) + "行：至少需要一个吊高";
        return 0;
    }
    // Must come before the loop, which indexes m_GK by the count: 20 fills the array, 21 is
    // refused.
    if (count < 0 || count > kMaxCases) {
        m_strLoadFault = calcframe::CountOutOfRangeText(*f, count, 1, kMaxCases);
        return 0;
    }
    m_nGKNum = count;
    // Entries past the count keep the values copied from the object: a count of 3 replaces m_GK[0]
    // to m_GK[2] and leaves the other 17.
    for (int i = 0; i < count; ++i)
        if (!m_GK[i].LoadData(f)) return 0;
    return 1;
}

int C6DDDataMGK::LoadData(calcframe::TextFile* f) {
    // Needs its own Reader: ReadRecord is not virtual, so the base class's Reader would stop after
    // the pile and leave the count and cases unread.
    struct Reader : C6DDDataMGK {
        explicit Reader(const C6DDDataMGK& d) : C6DDDataMGK(d) {}
        int ReadRecordOf(calcframe::TextFile* in) { return ReadRecord(in); }
        void WriteRecordOf(calcframe::TextFile* out) { WriteRecord(out); }
    };
    return LoadWhole<Reader>(*this, f);
}

int C6DDDataMGK::SaveData(calcframe::TextFile* f) { return WriteRecord(f); }
