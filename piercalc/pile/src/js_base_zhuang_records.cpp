// The pile record and the support record of the pile calculation data.
// Readers work on a copy and take it only when the record was whole and
// sound.

#include "piercalc/js_base_zhuang.h"

#include <algorithm>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/typed_format.h>
#include <piermodel/model_functions.h>
#include <piermodel/read_check.h>

#include "pile_record_lines.h"

namespace {

// Writes and reads a pile as text in two forms: the full record, with forces and the base class
// data, and the shorter support record kept by the bent calculation. Reading follows the writing
// order line by line, so a change to one side needs the same change on the other. A version number
// in each form tells the reader which later additions to expect. Counts and layer numbers are read
// before the data they govern, and a non-finite number anywhere refuses the record.
constexpr float kSpareConstant = -30.0f;
constexpr const char* kPileRecord = "桩计算数据";
constexpr const char* kSupportRecord = "桩支撑数据";

}  // namespace

namespace pile_records {

bool ReadLine(calcframe::TextFile* f, std::string& line, const char* what) {
    if (fgets_skip_comment(line, kLineBytes, f)) return true;
    pier::NoteReadFault(
        calcframe::FormatTyped("%s记录不完整：缺少第%d行", what, static_cast<int>(f->LinesRead()) + 1));
    return false;
}

// Returns false in every case, so a reader can note the fault and leave in one statement.
bool Refused(calcframe::TextFile* f, const char* what) {
    pier::NoteReadFault(calcframe::FormatTyped("%s记录有误：第%d行", what, static_cast<int>(f->LinesRead())));
    return false;
}

// Counts line breaks in the unread tail, plus a last line that has no break: "a\nb" and "a\nb\n"
// both give 2. Comment lines count too, so the result is an upper limit on data lines.
int LinesLeft(const calcframe::TextFile* f) {
    const std::string& bytes = f->Bytes();
    const std::size_t left = f->BytesLeft();
    const auto begin = bytes.end() - static_cast<std::ptrdiff_t>(left);
    const auto breaks = std::count(begin, bytes.end(), '\n');
    // Testing left first keeps back() from being called on an empty buffer.
    const bool unfinished = left > 0 && bytes.back() != '\n';
    // The cap keeps the count within int.
    return static_cast<int>(std::min<std::ptrdiff_t>(breaks + (unfinished ? 1 : 0), 1 << 30));
}

// Limits a count from the file before anything is sized by it. With 120 lines left and 3 records
// of 4 lines per combination, at most 120 / 12 = 10 combinations pass, so a damaged number cannot
// cause a huge allocation.
bool CheckCombinations(calcframe::TextFile* f, int count, int recordsPerCombination, const char* what) {
    const int most = std::min(kMaxCombinations, LinesLeft(f) / (kForceRecordLines * recordsPerCombination));
    return pier::CheckCount(calcframe::FormatTyped("%s组合数", what), count, 0, most);
}

void Resize(std::vector<CPaiJiaNeiLiData>& set, int count) { set.resize(static_cast<std::size_t>(count)); }

// The reader expects as many records as the count written before them, so a set shorter than that
// count is filled up with default records.
void WriteRecordAt(calcframe::TextFile* f, const std::vector<CPaiJiaNeiLiData>& set, int j) {
    if (j < static_cast<int>(set.size()))
        set[static_cast<std::size_t>(j)].SaveData(f);
    else
        CPaiJiaNeiLiData().SaveData(f);
}

}  // namespace pile_records

using namespace pile_records;

namespace {

bool ReadLayerParams(calcframe::TextFile* f, CPDQWBZDC_CS* params, int n) {
    for (int i = 0; i < n; ++i)
        if (!params[i].LoadData(f)) return false;
    return true;
}

// With no layers, no line is taken from the file and the read succeeds.
bool ReadBottoms(calcframe::TextFile* f, float* bottoms, int n, const char* what) {
    if (n <= 0) return true;
    if (LoadFloatAry(f, n, bottoms) > 0) return true;
    return Refused(f, what);
}

}  // namespace

// Writes the full record. The version sits in the calculation parameters line, so the blocks ahead
// of that line are read the same way for every version.
int CJsBase_Zhuang::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Puts("##JsBase_Zhuang\n");
    f->Puts("##水位信息\n");
    for (const CPDQWShuiWei& level : m_ShuiWei) level.SaveData(f);
    f->Puts("##水信息\n");
    m_Water.SaveData(f);
    f->Puts("##风信息\n");
    m_Wind.SaveData(f);
    f->Puts("##钻孔地层信息(顶面为假想泥面)\n");
    m_ZK.SaveData(f);
    f->Puts("##地震信息\n");
    m_DiZhen.SaveData(f);
    f->Puts("##带参数的标准钻孔地层信息(顶面为假想泥面)\n");
    // All kMaxLayers entries are written, used or not, and the reader takes the same fixed number.
    // The support record writes only the layers in use.
    for (int i = 0; i < kMaxLayers; ++i) m_DCCS[static_cast<std::size_t>(i)].SaveData(f);
    f->Puts("##桩建模信息\n");
    m_Zhuang.SaveData(f);
    f->Puts("##桩材料信息\n");
    m_Mat.Save_Data(f);
    f->Puts("##计算参数\n");
    // kSpareConstant fills a field that the reader parses and drops; leaving it out would shift
    // m_nSW_Ave and m_bGX_SGQ.
    f->Printf("%f,%f,%f,%f,%d,%f,%f,%d,%d\n", m_fModelDingBG, m_fSW_ShiGong, m_fL, m_fDingBG, kRecordVersion,
              m_fSW_Ave, kSpareConstant, m_nSW_Ave, m_bGX_SGQ);
    f->Puts("##钻孔地层信息(顶面为回填泥面)\n");
    m_ZK_HuiTian.SaveData(f);
    f->Puts("##带参数的标准钻孔地层信息(顶面为回填泥面)\n");
    for (int i = kMaxLayers; i < kLayerParams; ++i) m_DCCS[static_cast<std::size_t>(i)].SaveData(f);
    SaveFloatAry(f, kMaxLayers, m_fDiBG_HuiTian);
    SaveFloatAry(f, kMaxLayers, m_fDiBG);
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%d\n", m_fEs, m_fEc, m_fEta, m_fC, m_fSupportXS, m_fR27, m_ft, m_bZhuJiang);
    f->Printf("%d,%f,%f,%f,%d,%f,%f,%f,%f\n", m_bCalcQk, m_fQkGiven, m_fEtaR, m_fR31, m_nSW_XuanBi, m_fR22,
              m_fBiHouJS, m_fCd, m_fBiHouSGQ);
    f->Printf("%d,%d,%d\n", m_nZHNum, m_nZHCur, m_bAllZH);
    f->Puts("##使用期内力信息\n");
    // The first set is written whole, and then the second and third alternate by combination.
    // Older versions hold the first set alone.
    for (int j = 0; j < m_nZHNum; ++j) WriteRecordAt(f, m_NL1, j);
    for (int j = 0; j < m_nZHNum; ++j) {
        WriteRecordAt(f, m_NL2, j);
        WriteRecordAt(f, m_NL3, j);
    }
    return CGzJsBase_GJ::SaveData(f);
}

// Reads the full record. Because the copy starts from this object, anything an older version lacks
// keeps its present value.
int CJsBase_Zhuang::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    CJsBase_Zhuang r(*this);
    // Watches every number from here to the check before the final assignment, so the single lines
    // need no test of their own.
    calcframe::NonFiniteWatch nonFinite;
    for (CPDQWShuiWei& level : r.m_ShuiWei)
        if (!level.LoadData(f)) return 0;
    if (!r.m_Water.LoadData(f) || !r.m_Wind.LoadData(f) || !r.m_ZK.LoadData(f) || !r.m_DiZhen.LoadData(f)) return 0;
    if (!ReadLayerParams(f, &r.m_DCCS[0], kMaxLayers)) return 0;
    if (!r.m_Zhuang.LoadData(f) || !r.m_Mat.Load_Data(f)) return 0;
    std::string line;
    if (!ReadLine(f, line, kPileRecord)) return 0;
    int version = 0;
    float dropped = 0.0f;
    calcframe::vsscanf(line, "%f,%f,%f,%f,%d,%f,%f,%d,%d", &r.m_fModelDingBG, &r.m_fSW_ShiGong, &r.m_fL,
                       &r.m_fDingBG, &version, &r.m_fSW_Ave, &dropped, &r.m_nSW_Ave, &r.m_bGX_SGQ);
    // The top read from the line gives way to the model top, and the tip is then worked out from
    // that top and the length just read. The order matters, since the second call uses the first
    // one's result.
    r.SetZhuangDingBG();
    r.SetZhuangDiBG();
    // The backfill borehole exists from version 1, its parameters and bottoms from version 2.
    if (version > 0 && !r.m_ZK_HuiTian.LoadData(f)) return 0;
    if (version > 1) {
        if (!ReadLayerParams(f, &r.m_DCCS[kMaxLayers], kMaxLayers)) return 0;
        if (!ReadBottoms(f, r.m_fDiBG_HuiTian, kMaxLayers, kPileRecord)) return 0;
    }
    if (!ReadBottoms(f, r.m_fDiBG, kMaxLayers, kPileRecord)) return 0;
    if (!ReadLine(f, line, kPileRecord)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%d", &r.m_fEs, &r.m_fEc, &r.m_fEta, &r.m_fC, &r.m_fSupportXS,
                       &r.m_fR27, &r.m_ft, &r.m_bZhuJiang);
    if (!ReadLine(f, line, kPileRecord)) return 0;
    calcframe::vsscanf(line, "%d,%f,%f,%f,%d,%f,%f,%f,%f", &r.m_bCalcQk, &r.m_fQkGiven, &r.m_fEtaR, &r.m_fR31,
                       &r.m_nSW_XuanBi, &r.m_fR22, &r.m_fBiHouJS, &r.m_fCd, &r.m_fBiHouSGQ);
    if (!ReadLine(f, line, kPileRecord)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d", &r.m_nZHNum, &r.m_nZHCur, &r.m_bAllZH);
    // Before version 4 the flag is set to 1 whatever the line held, so all combinations count as
    // chosen.
    if (version < 4) r.m_bAllZH = 1;
    // Versions above 2 hold three records per combination, which sets how many the remaining lines
    // can carry: 48 lines allow 12 combinations in version 2 but 4 in version 3.
    const int perCombination = version > 2 ? 3 : 1;
    if (!CheckCombinations(f, r.m_nZHNum, perCombination, kPileRecord)) return 0;
    Resize(r.m_NL1, r.m_nZHNum);
    for (CPaiJiaNeiLiData& record : r.m_NL1)
        if (!record.LoadData(f)) return Refused(f, kPileRecord);
    if (version > 2) {
        Resize(r.m_NL2, r.m_nZHNum);
        Resize(r.m_NL3, r.m_nZHNum);
        for (int j = 0; j < r.m_nZHNum; ++j)
            if (!r.m_NL2[static_cast<std::size_t>(j)].LoadData(f) || !r.m_NL3[static_cast<std::size_t>(j)].LoadData(f))
                return Refused(f, kPileRecord);
    }
    // The base class data ends the record, so it can only be read once all force records have been
    // taken.
    if (!r.CGzJsBase_GJ::LoadData(f)) return Refused(f, kPileRecord);
    if (!nonFinite.First().empty()) return Refused(f, kPileRecord);
    *this = r;
    return 1;
}

int CJsBase_Zhuang::SaveData_in_Liang(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Puts("##JsBase_Zhuang_in_Liang\n");
    f->Puts("##桩是否被选中过，是否被计算过\n");
    f->Printf("%d,%d,%d\n", m_bSelected, m_bCalculated, kSupportRecordVersion);
    // For an unselected pile the flags line is the whole record, and the reader stops there too.
    if (!m_bSelected) return 1;
    m_Zhuang.SaveData(f);
    m_Mat.Save_Data(f);
    f->Puts("##计算参数\n");
    f->Printf("%f,%f,%f,%f\n", m_fModelDingBG, m_fSW_ShiGong, m_fL, m_fDingBG);
    f->Puts("##钻孔地层信息(顶面为假想泥面)\n");
    m_ZK.SaveData(f);
    f->Puts("##带参数的标准钻孔地层信息(顶面为假想泥面)\n");
    // Only layers in use are written. The borehole has to come first, because the reader takes the
    // number of parameter lines from it.
    for (int i = 0; i < GetNumTuCeng(); ++i) m_DCCS[static_cast<std::size_t>(i)].SaveData(f);
    SaveFloatAry(f, GetNumTuCeng(), m_fDiBG);
    f->Puts("##钻孔地层信息(顶面为回填泥面)\n");
    m_ZK_HuiTian.SaveData(f);
    f->Puts("##带参数的标准钻孔地层信息(顶面为回填泥面)\n");
    for (int i = 0; i < GetNumTuCeng_HuiTian(); ++i) m_DCCS[static_cast<std::size_t>(kMaxLayers + i)].SaveData(f);
    SaveFloatAry(f, GetNumTuCeng_HuiTian(), m_fDiBG_HuiTian);
    f->Puts("##嵌固深度计算系数\n");
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f\n", m_fEs, m_fEc, m_fEta, m_fC, m_fR31, m_fSupportXS, m_fR27,
              m_Zhuang.CCLTX, m_fEtaR, m_fBiHouJS, m_fQk);
    // The combination count and choice are stored here without the force records themselves.
    f->Printf("%d,%d,%d\n", m_nZHNum, m_nZHCur, m_bAllZH);
    return 1;
}

// Fills r step by step and leaves it half filled on a refusal, so callers pass a copy they can
// throw away.
SupportRead pile_records::ReadSupport(CJsBase_Zhuang& r, calcframe::TextFile* f) {
    calcframe::NonFiniteWatch nonFinite;
    std::string line;
    if (!ReadLine(f, line, kSupportRecord)) return SupportRead::kRefused;
    int version = 0;
    calcframe::vsscanf(line, "%d,%d,%d", &r.m_bSelected, &r.m_bCalculated, &version);
    // Checked at once because the flags on this line decide whether anything more is read.
    if (!nonFinite.First().empty()) {
        Refused(f, kSupportRecord);
        return SupportRead::kRefused;
    }
    if (!r.m_bSelected) return SupportRead::kUnselected;
    // Version 0 has neither pile nor material, and the levels line comes with version 2; r keeps
    // its own values for what is absent.
    if (version > 0 && (!r.m_Zhuang.LoadData(f) || !r.m_Mat.Load_Data(f))) return SupportRead::kRefused;
    if (version > 1) {
        if (!ReadLine(f, line, kSupportRecord)) return SupportRead::kRefused;
        calcframe::vsscanf(line, "%f,%f,%f,%f", &r.m_fModelDingBG, &r.m_fSW_ShiGong, &r.m_fL, &r.m_fDingBG);
    }
    // Top, tip and length agree after every load, whatever the version.
    r.m_Zhuang.Z = r.m_fDingBG;
    r.SetZhuangDiBG();
    // Operands run left to right, so the layer count comes from the borehole just loaded and not
    // from the old one.
    if (!r.m_ZK.LoadData(f) || !ReadLayerParams(f, &r.m_DCCS[0], r.GetNumTuCeng())) return SupportRead::kRefused;
    if (!ReadBottoms(f, r.m_fDiBG, r.GetNumTuCeng(), kSupportRecord)) return SupportRead::kRefused;
    if (!r.m_ZK_HuiTian.LoadData(f) ||
        !ReadLayerParams(f, &r.m_DCCS[CJsBase_Zhuang::kMaxLayers], r.GetNumTuCeng_HuiTian()))
        return SupportRead::kRefused;
    if (!ReadBottoms(f, r.m_fDiBG_HuiTian, r.GetNumTuCeng_HuiTian(), kSupportRecord)) return SupportRead::kRefused;
    if (!ReadLine(f, line, kSupportRecord)) return SupportRead::kRefused;
    calcframe::vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f", &r.m_fEs, &r.m_fEc, &r.m_fEta, &r.m_fC, &r.m_fR31,
                       &r.m_fSupportXS, &r.m_fR27, &r.m_Zhuang.CCLTX, &r.m_fEtaR, &r.m_fBiHouJS, &r.m_fQk);
    if (!ReadLine(f, line, kSupportRecord)) return SupportRead::kRefused;
    calcframe::vsscanf(line, "%d,%d,%d", &r.m_nZHNum, &r.m_nZHCur, &r.m_bAllZH);
    // Before version 3 the record always stands for all combinations.
    if (version < 3) r.m_bAllZH = 1;
    if (!nonFinite.First().empty()) {
        Refused(f, kSupportRecord);
        return SupportRead::kRefused;
    }
    return SupportRead::kTaken;
}

// Returns 1 only when a whole record was taken. An unselected record changes the two flags and
// nothing else, and a refused one changes nothing; both return 0.
int CJsBase_Zhuang::LoadData_in_Liang(calcframe::TextFile* f) {
    if (!f) return 0;
    CJsBase_Zhuang r(*this);
    switch (ReadSupport(r, f)) {
    case SupportRead::kTaken: *this = r; return 1;
    case SupportRead::kUnselected:
        m_bSelected = 0;
        m_bCalculated = r.m_bCalculated;
        return 0;
    case SupportRead::kRefused: break;
    }
    return 0;
}

// The result tells whether the file could be opened. A refused or unselected record also gives 1,
// so callers who need to know must look at m_bSelected or the noted faults.
int CJsBase_Zhuang::LoadData_in_Liang(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 0;
    LoadData_in_Liang(f.get());
    return 1;
}

int CJsBase_Zhuang::SaveData_in_Liang(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    SaveData_in_Liang(f.get());
    // Closing decides the result, so an error that shows up only then is still reported as 0.
    return f->Close() ? 1 : 0;
}
