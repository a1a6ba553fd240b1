/*
 * Saves, loads, copies and compares the design result of a beam or slab section. The open-file
 * forms write and read the same records in one fixed order without field names, so a change to one
 * must be matched in the other; the path forms add the tag line and kind mark around them. Loading
 * fills a scratch copy and hands it over through TakeStored only after the last needed record was
 * read. The current selection points to the same section data as the result, and attaching,
 * comparing and loading renew that pointer.
 */
#include "sectiondesign/liang_jm_result.h"

#include <algorithm>

#include <calcframe/text_file.h>
#include <sectiondesign/liangjm_file.h>

#include "sectiondesign/detail/record_reader.h"

namespace {

using calcframe::TextFile;
using sectiondesign::detail::kLineBuffer;
using sectiondesign::detail::RecordReader;

// Written as the last value of the first record. A positive value tells LoadData that the records
// after the three integers are present.
constexpr int kFormatFlag = 1;

// Both parameters share N, so arrays of different length do not compile.
template <class T, std::size_t N>
void CopyArray(const T (&from)[N], T (&to)[N]) {
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

// One record line: false when the file ended.
template <class... T>
bool ReadLine(TextFile* f, std::string_view format, T*... out) {
    // In the formats used below, %g goes with double targets and %f with float ones; a member that
    // changes its type needs its format changed too.
    RecordReader r(f, kLineBuffer);
    r.Scan(format, out...);
    return r.Complete();
}

}  // namespace

// Returns an int, so assignments cannot be chained. m_fSelect, m_nValue, m_nValueOne and m_dTable
// also keep their own values here, whereas the defaulted copy constructor takes every member.
int CLiangJMResult::operator=(const CLiangJMResult& other) {
    CopyArray(other.m_fAs, m_fAs);
    m_fSetReal = other.m_fSetReal;
    m_nSetInt = other.m_nSetInt;
    // Only the pointer is copied; both results then refer to the same section data.
    m_pData = other.m_pData;
    m_nFlag = other.m_nFlag;
    for (int i = 0; i < 6; ++i) m_Vars[i] = other.m_Vars[i];
    CopyArray(other.m_fCompAs, m_fCompAs);
    CopyArray(other.m_dCalcAs, m_dCalcAs);
    CopyArray(other.m_dCalcAsv, m_dCalcAsv);
    m_nSelectNum = other.m_nSelectNum;
    CopyArray(other.m_nCounter, m_nCounter);
    m_SavedXuanJin.clear();
    for (const CLiangXuanJinRes& saved : other.m_SavedXuanJin) m_SavedXuanJin.push_back(saved);
    m_XuanJin = other.m_XuanJin;
    CopyArray(other.m_fCapacity, m_fCapacity);
    m_nCalcStatus = other.m_nCalcStatus;
    m_nSelectStatus = other.m_nSelectStatus;
    CopyArray(other.m_nValue14, m_nValue14);
    CopyArray(other.m_das, m_das);
    CopyArray(other.m_dAsNeed, m_dAsNeed);
    CopyArray(other.m_dApNeed, m_dApNeed);
    CopyArray(other.m_dAp, m_dAp);
    for (int i = 0; i < kStages; ++i) m_StageRes[i] = other.m_StageRes[i];
    m_SectionRes = other.m_SectionRes;
    CopyArray(other.m_dCrackSigma, m_dCrackSigma);
    return 1;
}

// Unlike the assignment, this takes m_nValue and m_nValueOne, which the records carry, and leaves
// m_pData, m_nFlag, m_dCalcAs and m_dCalcAsv, which they do not. A newly stored member must be
// added here as well, or the loaded value is lost with the scratch copy.
void CLiangJMResult::TakeStored(const CLiangJMResult& from) {
    CopyArray(from.m_fAs, m_fAs);
    m_fSetReal = from.m_fSetReal;
    m_nSetInt = from.m_nSetInt;
    m_nValue = from.m_nValue;
    for (int i = 0; i < 6; ++i) m_Vars[i] = from.m_Vars[i];
    CopyArray(from.m_fCompAs, m_fCompAs);
    m_nSelectNum = from.m_nSelectNum;
    CopyArray(from.m_nCounter, m_nCounter);
    m_SavedXuanJin = from.m_SavedXuanJin;
    m_XuanJin = from.m_XuanJin;
    CopyArray(from.m_fCapacity, m_fCapacity);
    m_nCalcStatus = from.m_nCalcStatus;
    m_nSelectStatus = from.m_nSelectStatus;
    CopyArray(from.m_nValue14, m_nValue14);
    m_nValueOne = from.m_nValueOne;
    CopyArray(from.m_das, m_das);
    CopyArray(from.m_dAsNeed, m_dAsNeed);
    CopyArray(from.m_dApNeed, m_dApNeed);
    CopyArray(from.m_dAp, m_dAp);
    // Whole records are taken although the file holds only some of their fields; the rest return
    // unchanged, since the scratch result began as a copy of this one.
    for (int i = 0; i < kStages; ++i) m_StageRes[i] = from.m_StageRes[i];
    m_SectionRes = from.m_SectionRes;
    CopyArray(from.m_dCrackSigma, m_dCrackSigma);
}

int CLiangJMResult::bModified() {
    // The pointer is renewed before the comparison, so this query also changes the object.
    m_XuanJin.m_pJMData = m_pData;
    // Without a saved selection there is nothing to differ from, and the result counts as
    // unmodified.
    if (m_SavedXuanJin.empty()) return 0;
    return (m_XuanJin == m_SavedXuanJin.front()) ? 0 : 1;
}

// Reaches only the selections present at the time of the call. The data is not owned and must
// outlive its use here.
int CLiangJMResult::AttachData(CLiangJMData* data) {
    m_pData = data;
    for (CLiangXuanJinRes& saved : m_SavedXuanJin) saved.m_pJMData = data;
    m_XuanJin.m_pJMData = data;
    return 1;
}

// The return is 1 even without data, so a missing section shows only as an area of 0.
int CLiangJMResult::JS_As(float& area) const {
    area = m_pData ? static_cast<float>(m_pData->GetArea()) : 0.0f;
    return 1;
}

int CLiangJMResult::SaveData(TextFile* f) const {
    if (!f) return 0;
    // The count says how many selection records follow, never more than
    // there are.
    const int saved = std::clamp(m_nSelectNum, 0, static_cast<int>(m_SavedXuanJin.size()));
    const CBeamSectionResult& s = m_SectionRes;
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%d\n", m_dAsNeed[0], m_dAsNeed[1], 0.0, m_fAs[0], m_fAs[1], m_fAs[2],
              m_fAs[3], m_fAs[4], m_fAs[5], kFormatFlag);
    f->Printf("%f,%f,%d,%d,%d,%f,%d,%f\n", m_das[0], m_das[1], m_nCalcStatus, m_nSelectStatus, m_nValue, m_fSetReal,
              m_nSetInt, m_das[2]);
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f\n", m_fCompAs[0], m_fCompAs[1], m_fCompAs[7], m_fCompAs[2], m_fCompAs[3],
              m_fCompAs[4], m_fCompAs[5], m_fCompAs[6]);
    // The limited count is written instead of m_nSelectNum: with a count of 5 and three records it
    // is 3, which matches the loop below and the one in LoadData.
    f->Printf("%d,%d,%d,%f,%f,%f,%f,%f,%f,%f,%f\n", saved, m_nCounter[0], m_nCounter[1], m_fCapacity[0],
              m_fCapacity[1], m_fCapacity[2], s.m_dFirst[2], s.m_dFirst[3], s.m_dMaterial[3], s.m_dMaterial[4],
              s.m_dSigmapc[0][1]);
    for (int i = 0; i < saved; ++i) m_SavedXuanJin[static_cast<std::size_t>(i)].SaveData(f);
    // The current selection follows the saved ones and is not part of their count.
    m_XuanJin.SaveData(f);
    // The second place belongs to the section record's store; m_Vars[1], m_Vars[4] and m_Vars[5]
    // are not written.
    m_Vars[0].SaveData(f);
    s.m_Vars[1].SaveData(f);
    m_Vars[2].SaveData(f);
    m_Vars[3].SaveData(f);
    f->Printf("%d,%d,%d\n", m_nValue14[0], m_nValue14[1], m_nValueOne);
    // Repeats the top values and the cast-in-place centroid distance already written above; index
    // 0 is left out because the first two records hold it.
    for (int i = 1; i <= 3; ++i) f->Printf("%f,%f\n", m_das[i], m_dAsNeed[i]);
    // The element with index 1 comes before index 0, and LoadData reads them in that order.
    f->Printf("%f,%f,%f,%f\n", m_dApNeed[1], m_dApNeed[0], m_dAp[1], m_dAp[0]);
    for (const CBeamSectionResult& stage : m_StageRes) {
        stage.m_Vars[0].SaveData(f);
        stage.m_Vars[1].SaveData(f);
        f->Printf("%d,%f,%f,%f,%f\n", stage.m_nCase, stage.m_dFirst[2], stage.m_dFirst[3], stage.m_dMaterial[3],
                  stage.m_dMaterial[4]);
    }
    f->Printf("%f,%f,%f,%f,%f\n", m_dCrackSigma[0], m_dCrackSigma[1], m_dCrackSigma[2], m_dCrackSigma[3],
              m_dCrackSigma[4]);
    return 1;
}

int CLiangJMResult::LoadData(TextFile* f) {
    if (!f) return 0;
    // Starting from a full copy lets members without a record keep their present values, and lets
    // any early return leave this object untouched.
    CLiangJMResult r(*this);
    CBeamSectionResult& s = r.m_SectionRes;
    double dropped = 0.0;
    int flag = 0;
    if (!ReadLine(f, "%g,%g,%g,%f,%f,%f,%f,%f,%f,%d", &r.m_dAsNeed[0], &r.m_dAsNeed[1], &dropped, &r.m_fAs[0],
                  &r.m_fAs[1], &r.m_fAs[2], &r.m_fAs[3], &r.m_fAs[4], &r.m_fAs[5], &flag))
        return 0;
    if (!ReadLine(f, "%g,%g,%d,%d,%d,%f,%d,%g", &r.m_das[0], &r.m_das[1], &r.m_nCalcStatus, &r.m_nSelectStatus,
                  &r.m_nValue, &r.m_fSetReal, &r.m_nSetInt, &r.m_das[2]))
        return 0;
    if (!ReadLine(f, "%f,%f,%f,%f,%f,%f,%f,%f", &r.m_fCompAs[0], &r.m_fCompAs[1], &r.m_fCompAs[7], &r.m_fCompAs[2],
                  &r.m_fCompAs[3], &r.m_fCompAs[4], &r.m_fCompAs[5], &r.m_fCompAs[6]))
        return 0;
    if (!ReadLine(f, "%d,%d,%d,%f,%f,%f,%g,%g,%g,%g,%g", &r.m_nSelectNum, &r.m_nCounter[0], &r.m_nCounter[1],
                  &r.m_fCapacity[0], &r.m_fCapacity[1], &r.m_fCapacity[2], &s.m_dFirst[2], &s.m_dFirst[3],
                  &s.m_dMaterial[3], &s.m_dMaterial[4], &s.m_dSigmapc[0][1]))
        return 0;
    // A negative count is read as no saved selections.
    r.m_nSelectNum = std::max(r.m_nSelectNum, 0);

    // Each saved selection is read into one scratch selection and copied;
    // a file that ends before the count is reached fails the load.
    r.m_SavedXuanJin.clear();
    CLiangXuanJinRes scratch;
    for (int i = 0; i < r.m_nSelectNum; ++i) {
        if (!scratch.LoadData(f)) return 0;
        r.m_SavedXuanJin.push_back(scratch);
    }
    // Read even when the count is 0, because SaveData always writes the current selection.
    if (!scratch.LoadData(f)) return 0;
    r.m_XuanJin = scratch;

    // The || operators run from left to right and stop at the first failure, so the stores are
    // read in the order they were written.
    if (!r.m_Vars[0].LoadData(f) || !s.m_Vars[1].LoadData(f) || !r.m_Vars[2].LoadData(f) || !r.m_Vars[3].LoadData(f))
        return 0;
    if (!ReadLine(f, "%d,%d,%d", &r.m_nValue14[0], &r.m_nValue14[1], &r.m_nValueOne)) return 0;

    // With a flag of 0 or less the load ends here successfully, and members found only in the
    // later records, such as the tendon areas and crack stresses, keep their former values.
    if (flag > 0) {
        for (int i = 1; i <= 3; ++i)
            if (!ReadLine(f, "%g,%g", &r.m_das[i], &r.m_dAsNeed[i])) return 0;
        if (!ReadLine(f, "%g,%g,%g,%g", &r.m_dApNeed[1], &r.m_dApNeed[0], &r.m_dAp[1], &r.m_dAp[0])) return 0;
        // No count is stored for the stages; exactly kStages of them are expected.
        for (CBeamSectionResult& stage : r.m_StageRes) {
            if (!stage.m_Vars[0].LoadData(f) || !stage.m_Vars[1].LoadData(f)) return 0;
            if (!ReadLine(f, "%d,%g,%g,%g,%g", &stage.m_nCase, &stage.m_dFirst[2], &stage.m_dFirst[3],
                          &stage.m_dMaterial[3], &stage.m_dMaterial[4]))
                return 0;
        }
        if (!ReadLine(f, "%g,%g,%g,%g,%g", &r.m_dCrackSigma[0], &r.m_dCrackSigma[1], &r.m_dCrackSigma[2],
                      &r.m_dCrackSigma[3], &r.m_dCrackSigma[4]))
            return 0;
    }
    // The first change to this object; every failure has returned before it.
    TakeStored(r);
    // The selection was read into a separately built scratch object, so it has to be pointed at
    // this result's section data again.
    m_XuanJin.m_pJMData = m_pData;
    return 1;
}

int CLiangJMResult::SaveData(const std::string& path) {
    // The content is built in memory first, so the target path is touched only once all of it is
    // ready.
    auto memory = TextFile::ToMemory();
    // The tag has to come first, then the mark, then the records, to suit the checks made when
    // loading.
    SetBiaoShi(memory.get(), sectiondesign::kLiangJMTag);
    memory->Printf("%s\n", sectiondesign::kLiangJMResultMark);
    SaveData(memory.get());
    return sectiondesign::WriteLiangJMFile(path, memory->Bytes());
}

int CLiangJMResult::LoadData(const std::string& path) {
    auto file = TextFile::Open(path, "rt");
    if (!file) return 0;
    // The tag alone cannot tell the two kinds apart, so the kind is examined first. Only a data
    // file is refused here; any other outcome goes on to the tag check.
    if (sectiondesign::LiangJMKindOf(file->Bytes()) == sectiondesign::LiangJMFileKind::Data) return 0;
    if (!CheckBiaoShi(file.get(), sectiondesign::kLiangJMTag)) return 0;
    return LoadData(file.get());
}
