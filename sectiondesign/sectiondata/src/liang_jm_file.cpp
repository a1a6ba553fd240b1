// The member data file of a flexural member section: a fixed part of 19
// lines, then numbered blocks (user-defined grades, prestress switch and
// block, cross-beam switches, concrete grades, bar groups, layer sizes,
// upper covers, stage forces, composite-stage forces, bent-up bars). Older
// versions are read field by field.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <calcframe/load_fault.h>
#include <calcframe/messages.h>
#include <winport/encoding.h>

#include "sectiondesign/detail/record_reader.h"
#include "sectiondesign/liang_jm_data.h"
#include "sectiondesign/liangjm_file.h"

namespace {

using calcframe::TextFile;
using sectiondesign::detail::AsField;
using sectiondesign::detail::kLineBuffer;
using sectiondesign::detail::RecordReader;

constexpr int kConParts = 3;
constexpr int kBarGroups = 4;
constexpr int kLayers = 2;
constexpr int kUpperPlaces = 3;
constexpr int kStageIndices = 2;

void ReportPrestressFault() { tell_error1(100, "预应力参数有误!!!"); }

// One field of a line by position; the target is kept when it is missing or
// does not parse.
template <class T>
void ScanFieldAt(const std::string& line, std::size_t index, T* out) {
    const auto fields = calcframe::SplitFields(line);
    if (index < fields.size()) calcframe::ScanField(fields[index], out);
}

}  // namespace

void CLiangJMData::SaveFixedPart(TextFile* f) const {
    f->Printf("%d,%d,%d,%d\n", m_bShear, m_bCrack, m_bTorsion, m_bFlexure);
    f->Printf("%d,%d,%d,%d\n", m_nKind, m_nBeamType, m_nSlabType, m_nShape);
    f->Printf("%d,%d,%d,%d\n", m_nOptionA, m_nOptionB, m_nPJMode, m_nPosition);
    f->Printf("%f,%f,%f\n", m_fZeta, m_fReserved1, m_fWlim);
    f->Printf("%f,%f,%f,%f\n", m_dCover[0], m_dCover[1], m_dCover[2], m_fReserved2);
    // The zeros keep the places of values older files held there.
    f->Printf("%d,%d,%d\n", 0, m_nGJGrade, m_nConGrade);
    f->Printf("%d,%d,%d\n", m_bSingleM, m_nOptionC, m_nOptionD);
    f->Printf("%f,%f,%f,%f\n", m_fM, m_fM1, m_fV, m_fT);
    f->Printf("%f,%f\n", m_fMq, m_fMk1);
    f->Printf("%f,%f,%f,%f,%f\n", m_fb, m_fh, m_fbf2, m_fhf2, m_fbf1);
    f->Printf("%f,%f,%f,%f,%f\n", m_fhf1, m_fdh1, m_fbf, m_fhf, m_fdh);
    f->Printf("%d,%d,%d\n", 0, 0, 0);
    f->Printf("%d,%d,%d\n", m_nGJD[0], m_nGJD[1], m_nGJD[2]);
    f->Printf("%d,%d,%d\n", m_nGJS[0], m_nGJS[1], m_nGJS[2]);
    f->Printf("%s,%f,%f\n", winport::CutToGbkBytes(AsField(m_strAsv), kAsvBytes), m_fSpan, m_fAsFactor);
    f->Printf("%d,%f\n", m_nLoadForm, m_fLambda);
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f\n", 0.0, m_fM1c, 0.0, 0.0, 0.0, 0.0, 0.0, m_fMq2);
    f->Printf("%f,%d,%f,%f,%f\n", m_fRhoMinC, m_nGJLegs, m_dAs[0], m_dAs[1], m_dAs[2]);
    f->Printf("%f,%f,%f,%d,%f\n", m_fAlpha1, m_fAlpha2, m_dAlpha3, kFileVersion, m_dAlpha3C);
}

// Blocks 4 to 10.
void CLiangJMData::SaveBlocks(TextFile* f) const {
    f->Printf("%d,%d\n", m_bCrossBeam, m_bCrackBack);
    f->Printf("%d\n", kConParts);
    for (int grade : m_nConGrades) f->Printf("%d\n", grade);
    f->Printf("%d\n", kBarGroups);
    for (int i = 0; i < kBarGroups; ++i)
        f->Printf("%d,%d,%d,%d,%d\n", m_nZJGrade[i], m_nZJDMin[i], m_nZJD[i], m_nZJDMax[i], m_nZJNum[i]);
    f->Printf("%d\n", kLayers);
    for (int i = 0; i < kLayers; ++i) f->Printf("%f,%f\n", m_dLayerB[i], m_dLayerH[i]);
    f->Printf("%d\n", kUpperPlaces);
    for (int i = 1; i <= kUpperPlaces; ++i) f->Printf("%f,%f\n", m_dCover[i], m_dAs[i]);
    f->Printf("%d\n", kStageIndices);
    for (int j = 0; j < kStageIndices; ++j)
        f->Printf("%f,%f,%f,%f,%f,%f,%f,%f\n", m_dM1G[j], m_dV1G[j], m_dT1G[j], m_dM1Gk[j], m_dM1Q[j], m_dV1Q[j],
                  m_dT1Q[j], m_dM1Qk[j]);
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f\n", m_dM2G, m_dV2G, m_dT2G, m_dM2Q, m_dV2Q, m_dT2Q, m_dM2Gk, m_dM2Qq);
}

int CLiangJMData::SaveData(TextFile* f) {
    if (!f) return 0;
    SaveFixedPart(f);
    m_CustomRC.Save(f);
    f->Printf("%d\n", m_bYYL);
    int result = 1;
    if (m_bYYL) {
        if (m_pYYLData) {
            result = m_pYYLData->SaveData(f);
        } else {
            ReportPrestressFault();
            result = 0;
        }
    }
    if (result) SaveBlocks(f);
    f->Printf("%d,%d,%d,%d,%f,%f\n", m_bAsb, m_Asb.m_nGrade, m_Asb.m_nNum, m_Asb.m_nD, m_Asb.m_dAngle,
              m_Asb.m_dFactor);
    return result;
}

int CLiangJMData::LoadFixedPart(TextFile* f, int& version) {
    RecordReader r(f, kLineBuffer);
    r.Scan("%d,%d,%d,%d", &m_bShear, &m_bCrack, &m_bTorsion, &m_bFlexure);
    r.Scan("%d,%d,%d,%d", &m_nKind, &m_nBeamType, &m_nSlabType, &m_nShape);
    r.Scan("%d,%d,%d,%d", &m_nOptionA, &m_nOptionB, &m_nPJMode, &m_nPosition);
    r.Scan("%f,%f,%f", &m_fZeta, &m_fReserved1, &m_fWlim);
    r.Scan("%g,%g,%g,%f", &m_dCover[0], &m_dCover[1], &m_dCover[2], &m_fReserved2);
    // Older files held the bar grade of groups 0 and 1 first. The concrete
    // grade is kept as given: a grade the code tables lack is the check's to
    // refuse.
    if (r.Next()) {
        int barGrade = m_nZJGrade[0];
        ScanFieldAt(r.Line(), 0, &barGrade);
        m_nZJGrade[0] = m_nZJGrade[1] = barGrade;
        ScanFieldAt(r.Line(), 1, &m_nGJGrade);
        ScanFieldAt(r.Line(), 2, &m_nConGrade);
    }
    r.Scan("%d,%d,%d", &m_bSingleM, &m_nOptionC, &m_nOptionD);
    r.Scan("%f,%f,%f,%f", &m_fM, &m_fM1, &m_fV, &m_fT);
    r.Scan("%f,%f", &m_fMq, &m_fMk1);
    r.Scan("%f,%f,%f,%f,%f", &m_fb, &m_fh, &m_fbf2, &m_fhf2, &m_fbf1);
    r.Scan("%f,%f,%f,%f,%f", &m_fhf1, &m_fdh1, &m_fbf, &m_fhf, &m_fdh);
    // Older files held the diameter range of groups 0 and 1 here.
    if (r.Next()) {
        int range[3] = {m_nZJDMin[0], m_nZJD[0], m_nZJDMax[0]};
        for (std::size_t i = 0; i < 3; ++i) ScanFieldAt(r.Line(), i, &range[i]);
        for (int g = 0; g < 2; ++g) {
            m_nZJDMin[g] = range[0];
            m_nZJD[g] = range[1];
            m_nZJDMax[g] = range[2];
        }
    }
    r.Scan("%d,%d,%d", &m_nGJD[0], &m_nGJD[1], &m_nGJD[2]);
    r.Scan("%d,%d,%d", &m_nGJS[0], &m_nGJS[1], &m_nGJS[2]);
    r.Scan("%s,%f,%f", &m_strAsv, &m_fSpan, &m_fAsFactor);
    m_strAsv = winport::CutToGbkBytes(m_strAsv, kAsvBytes);
    m_fAsFactor = 1.0f;
    r.Scan("%d,%f", &m_nLoadForm, &m_fLambda);
    // Older files held stage forces here.
    r.Scan("%g,%f,%g,%g,%g,%g,%g,%f", &m_dM2Q, &m_fM1c, &m_dV2Q, &m_dT2Q, &m_dM1G[0], &m_dV1G[0], &m_dT1G[0],
           &m_fMq2);
    r.Scan("%f,%d,%g,%g,%g", &m_fRhoMinC, &m_nGJLegs, &m_dAs[0], &m_dAs[1], &m_dAs[2]);
    version = 0;
    r.Scan("%f,%f,%g,%d,%g", &m_fAlpha1, &m_fAlpha2, &m_dAlpha3, &version, &m_dAlpha3C);
    return r.Complete() ? 1 : 0;
}

// Blocks 4 to 10 of a file of version 2 or later. Each count is the one
// the writer writes: any other would read the lines after it as other
// fields, so it is refused with its line named.
int CLiangJMData::LoadBlocks(TextFile* f, int version) {
    RecordReader r(f, kLineBuffer);

    r.Scan("%d,%d", &m_bCrossBeam, &m_bCrackBack);
    r.Within(m_bCrossBeam, 1, 0, 1);
    r.Within(m_bCrackBack, 2, 0, 1);

    r.Count(kConParts, kConParts);
    for (int i = 0; i < kConParts && r.Complete(); ++i) r.Scan("%d", &m_nConGrades[i]);

    r.Count(kBarGroups, kBarGroups);
    for (int i = 0; i < kBarGroups && r.Complete(); ++i)
        r.Scan("%d,%d,%d,%d,%d", &m_nZJGrade[i], &m_nZJDMin[i], &m_nZJD[i], &m_nZJDMax[i], &m_nZJNum[i]);

    r.Count(kLayers, kLayers);
    for (int i = 0; i < kLayers && r.Complete(); ++i) r.Scan("%g,%g", &m_dLayerB[i], &m_dLayerH[i]);

    // Of the covers and distances of the upper places held twice, these are
    // the ones read: the fixed part's copies (lines 5 and 18) are written
    // from them and read over.
    r.Count(kUpperPlaces, kUpperPlaces);
    for (int i = 1; i <= kUpperPlaces && r.Complete(); ++i) {
        if (!r.Next()) break;
        // A third place longer than the buffer (a huge number) is skipped.
        if (i == kUpperPlaces && r.WasCut()) continue;
        calcframe::vsscanf(r.Line(), "%g,%g", &m_dCover[i], &m_dAs[i]);
    }

    r.Count(kStageIndices, kStageIndices);
    for (int j = 0; j < kStageIndices && r.Complete(); ++j)
        r.Scan("%g,%g,%g,%g,%g,%g,%g,%g", &m_dM1G[j], &m_dV1G[j], &m_dT1G[j], &m_dM1Gk[j], &m_dM1Q[j], &m_dV1Q[j],
               &m_dT1Q[j], &m_dM1Qk[j]);

    if (version <= 3) {
        // Older files kept one set of first-stage live-load values here for
        // every stage index.
        double nan = std::numeric_limits<double>::quiet_NaN();
        double q[4] = {nan, nan, nan, nan};
        r.Scan("%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g", &q[0], &q[1], &q[2], &q[3], &m_dM2G, &m_dV2G, &m_dT2G, &m_dM2Q,
               &m_dV2Q, &m_dT2Q, &m_dM2Gk, &m_dM2Qq);
        double* targets[4] = {m_dM1Q, m_dV1Q, m_dT1Q, m_dM1Qk};
        for (int j = 0; j < kStageIndices; ++j)
            for (int k = 0; k < 4; ++k)
                if (!std::isnan(q[k])) targets[k][j] = q[k];
    } else {
        r.Scan("%g,%g,%g,%g,%g,%g,%g,%g", &m_dM2G, &m_dV2G, &m_dT2G, &m_dM2Q, &m_dV2Q, &m_dT2Q, &m_dM2Gk, &m_dM2Qq);
    }
    if (!r.Fault().empty()) m_strLoadFault = r.Fault();
    return r.Complete() ? 1 : 0;
}

int CLiangJMData::LoadData(TextFile* f) {
    if (!f) return 0;
    int version = 0;
    if (!LoadFixedPart(f, version)) return 0;
    if (version > kFileVersion) {
        NoteNewerVersion(version, kFileVersion);
        return 0;
    }
    if (version < 0) {
        m_strLoadFault = sectiondesign::detail::FieldOutOfRangeText(*f, 4, version, 0, kFileVersion);
        return 0;
    }
    if (version < 5) m_dAlpha3C = 1.0;

    int result = 1;
    bool complete = true;
    if (version >= 1) {
        CCustomJMData::Refusal refusal;
        if (!m_CustomRC.Load(f, &refusal)) {
            complete = false;
            if (!refusal.text.empty()) {
                m_strLoadFault = refusal.text;
                m_bLoadNewer = refusal.newer;
            }
        }
    }
    if (version == 1) {
        if (IsComposite()) {
            m_nConGrades[2] = m_nConGrades[1];
            for (int g = 1; g < kBarGroups; ++g) m_nZJGrade[g] = m_nZJGrade[0];
            m_dLayerB[0] = m_fbf2;
            m_dLayerH[0] = m_fhf2;
            m_dCover[3] = m_dCover[2];
            m_dAs[3] = m_dAs[2];
        }
    } else if (version >= 2 && complete) {
        RecordReader r(f, kLineBuffer);
        r.Scan("%d", &m_bYYL);
        r.Within(m_bYYL, 1, 0, 1);
        complete = r.Complete();
        if (!r.Fault().empty()) m_strLoadFault = r.Fault();
        if (complete && m_bYYL) {
            if (m_pYYLData) {
                result = m_pYYLData->LoadData(f);
                if (result < 1 && !m_pYYLData->m_strLoadFault.empty()) {
                    m_strLoadFault = m_pYYLData->m_strLoadFault;
                    m_bLoadNewer = m_pYYLData->m_bLoadNewer;
                }
            } else {
                ReportPrestressFault();
                result = 0;
            }
        }
        if (complete && result >= 1) complete = LoadBlocks(f, version) == 1;
        if (complete && version >= 3) {
            RecordReader last(f, kLineBuffer);
            last.Scan("%d,%d,%d,%d,%g,%g", &m_bAsb, &m_Asb.m_nGrade, &m_Asb.m_nNum, &m_Asb.m_nD, &m_Asb.m_dAngle,
                      &m_Asb.m_dFactor);
            complete = last.Complete();
        }
        if (version <= 4) std::fill(std::begin(m_nZJNum), std::end(m_nZJNum), 2);
    }

    for (int j = 0; j < kStageIndices; ++j) m_dT1G[j] = m_dT1Q[j] = 0;
    m_dT2G = m_dT2Q = 0;
    return complete ? result : 0;
}

int CLiangJMData::SaveData(const std::string& path) {
    // Written in memory first, so a failed data part leaves the file as it
    // was.
    auto memory = TextFile::ToMemory();
    SetBiaoShi(memory.get(), sectiondesign::kLiangJMTag, 1);
    memory->Printf("%s\n", sectiondesign::kLiangJMDataMark);
    if (!SaveData(memory.get())) return 0;
    return sectiondesign::WriteLiangJMFile(path, memory->Bytes());
}

int CLiangJMData::LoadData(const std::string& path) {
    auto file = TextFile::Open(path, "rt");
    if (!file) return 0;
    m_strLoadFault.clear();
    m_bLoadNewer = false;
    if (sectiondesign::LiangJMKindOf(file->Bytes()) == sectiondesign::LiangJMFileKind::Result) {
        m_strLoadFault = "这是计算结果文件，不是数据文件";
        return -1;
    }
    // Loaded into copies (the prestress record too) and taken over only when
    // the whole data part was read.
    CLiangJMData loaded(*this);
    std::optional<CBeamYYLData> record;
    if (m_pYYLData) {
        record = *m_pYYLData;
        loaded.m_pYYLData = &*record;
    }
    std::string fault = calcframe::WatchedReadFault(*file, [&] {
        return CheckBiaoShi(file.get(), sectiondesign::kLiangJMTag, 1) && loaded.LoadData(file.get()) == 1;
    });
    // A body read whole with lines to spare was not read as it was written.
    if (fault.empty()) fault = calcframe::LinesLeftFault(*file);
    if (!fault.empty()) {
        m_bLoadNewer = loaded.m_bLoadNewer;
        m_strLoadFault = loaded.m_strLoadFault.empty() ? fault : loaded.m_strLoadFault;
        return -1;
    }
    CBeamYYLData* attached = m_pYYLData;
    *this = loaded;
    m_pYYLData = attached;
    if (attached) *attached = *record;
    return 1;
}
