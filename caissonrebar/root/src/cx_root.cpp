// The caisson member root: its section data, their preparation and the
// root block.

#include "caissonrebar/cx_root.h"

#include <algorithm>

#include <calcframe/field_scan.h>

#include "../../records/src/record_lines.h"
#include "caissonrebar/section_fields.h"

using caissonrebar::beamfields::PrestressRecord;
using caissonrebar::columnfields::PrestressRecord;

// Builds, copies, files and frees the section data of a caisson member, and fills beam data for
// its strips. The member owns four objects: beam data, column data and a prestress record for
// each, which the data reaches through a plain pointer. Whatever replaces or frees these objects
// must keep each data object pointing at the record of the same member, or at null. Copying and
// loading therefore build new pairs first, detach the old data and then move the new pairs in.
// Moving a unique_ptr does not move the object it holds, so the pointers set beforehand stay
// valid.
CGRQWRCChenXiangGJ::CGRQWRCChenXiangGJ()
    : m_pBeamYYL(std::make_unique<CBeamYYLData>()),
      m_pBeamData(std::make_unique<CLiangJMData>()),
      m_pColumnYYL(std::make_unique<CColuYYLData>()),
      m_pColumnData(std::make_unique<CZhuJMData>()) {
    PrestressRecord(*m_pBeamData) = m_pBeamYYL.get();
    PrestressRecord(*m_pColumnData) = m_pColumnYYL.get();
}

// The four section pointers are absent from the initialiser list and so start null;
// TakeSectionData in the body fills them.
CGRQWRCChenXiangGJ::CGRQWRCChenXiangGJ(const CGRQWRCChenXiangGJ& other)
    : CGRQWRCGouJian(other),
      m_nJieGou(other.m_nJieGou),
      m_nSpare(other.m_nSpare),
      m_nCombGroups(other.m_nCombGroups),
      m_pSectionDriver(other.m_pSectionDriver) {
    std::copy(&other.m_dCover1[0][0], &other.m_dCover1[0][0] + 4, &m_dCover1[0][0]);
    std::copy(&other.m_dCover2[0][0], &other.m_dCover2[0][0] + 4, &m_dCover2[0][0]);
    std::copy(&other.m_nBarNum[0][0], &other.m_nBarNum[0][0] + 8, &m_nBarNum[0][0]);
    std::copy(other.m_dFaceSetting, other.m_dFaceSetting + 2, m_dFaceSetting);
    std::copy(other.m_dSecFactor, other.m_dSecFactor + 2, m_dSecFactor);
    TakeSectionData(other);
}

CGRQWRCChenXiangGJ& CGRQWRCChenXiangGJ::operator=(const CGRQWRCChenXiangGJ& other) {
    // Self-assignment would only rebuild the section data, and pointers into it taken through
    // BeamData or ColumnData would dangle.
    if (this == &other) return *this;
    CGRQWRCGouJian::operator=(other);
    m_nJieGou = other.m_nJieGou;
    m_nSpare = other.m_nSpare;
    std::copy(&other.m_dCover1[0][0], &other.m_dCover1[0][0] + 4, &m_dCover1[0][0]);
    std::copy(&other.m_dCover2[0][0], &other.m_dCover2[0][0] + 4, &m_dCover2[0][0]);
    std::copy(&other.m_nBarNum[0][0], &other.m_nBarNum[0][0] + 8, &m_nBarNum[0][0]);
    std::copy(other.m_dFaceSetting, other.m_dFaceSetting + 2, m_dFaceSetting);
    std::copy(other.m_dSecFactor, other.m_dSecFactor + 2, m_dSecFactor);
    m_nCombGroups = other.m_nCombGroups;
    m_pSectionDriver = other.m_pSectionDriver;
    // Such pointers and references to the old section data end here, since the objects are
    // replaced and not assigned in place.
    TakeSectionData(other);
    return *this;
}

CGRQWRCChenXiangGJ::~CGRQWRCChenXiangGJ() {
    // The data never owns its prestress record: detach it before either
    // goes.
    PrestressRecord(*m_pBeamData) = nullptr;
    m_pBeamYYL.reset();
    m_pBeamData.reset();
    PrestressRecord(*m_pColumnData) = nullptr;
    m_pColumnYYL.reset();
    m_pColumnData.reset();
}

void CGRQWRCChenXiangGJ::TakeSectionData(const CGRQWRCChenXiangGJ& other) {
    // A copy of the data shares the prestress record it points at; this
    // member points its own copies at records of its own.
    auto beamYYL = std::make_unique<CBeamYYLData>(*other.m_pBeamYYL);
    auto beam = std::make_unique<CLiangJMData>(*other.m_pBeamData);
    auto columnYYL = std::make_unique<CColuYYLData>(*other.m_pColumnYYL);
    auto column = std::make_unique<CZhuJMData>(*other.m_pColumnData);
    // The copied data still points at the record of the other member; without this line it would
    // dangle once that member is gone.
    PrestressRecord(*beam) = beamYYL.get();
    PrestressRecord(*column) = columnYYL.get();
    // Null when called from the copy constructor. In an assignment the old data is detached first,
    // because the next move frees its record while the data still exists.
    if (m_pBeamData) PrestressRecord(*m_pBeamData) = nullptr;
    if (m_pColumnData) PrestressRecord(*m_pColumnData) = nullptr;
    m_pBeamYYL = std::move(beamYYL);
    m_pBeamData = std::move(beam);
    m_pColumnYYL = std::move(columnYYL);
    m_pColumnData = std::move(column);
}

// Writes into the caller's data and leaves the member's own beam data alone. Fields not set below
// keep what the caller put there.
void CGRQWRCChenXiangGJ::InitSecData(int concreteGrade, CLiangJMData& data) const {
    using namespace caissonrebar::beamfields;
    ShearCheck(data) = 1;
    TorsionCheck(data) = 0;
    FlexureCheck(data) = 1;
    MemberKind(data) = 2;
    SlabType(data) = 0;
    Shape(data) = 0;
    DesignMode(data) = 1;
    FaceSetting(data, 0) = m_dFaceSetting[0];
    FaceSetting(data, 1) = m_dFaceSetting[1];
    StirrupGrade(data) = m_nStirrupGrade;
    ConcreteGrade(data) = concreteGrade;
    // Both bar grades take the one main steel grade of the member; the stirrups have their own.
    BarGrade(data, 0) = m_nSteelGrade;
    BarGrade(data, 1) = m_nSteelGrade;
    SingleMoment(data) = 1;
    // The strip width in mm, which makes results hold per metre of slab or wall.
    Line10(data, 1) = 1000.0f;
    Line10(data, 5) = 0.0f;
    for (int item = 1; item <= 5; ++item) Line11(data, item) = 0.0f;
    Alpha1(data) = static_cast<float>(m_dSecFactor[0]);
    Alpha2(data) = static_cast<float>(m_dSecFactor[1]);
    PartConcreteGrade(data) = concreteGrade;
    // Prestress is switched off here, but the pointer to the prestress record is not touched.
    Prestress(data) = 0;
    AfterPrestress(data, 0) = 0;
    AfterPrestress(data, 1) = 0;
    for (int i = 0; i < 2; ++i) {
        LayerWidth(data, i) = 0.0;
        LayerHeight(data, i) = 0.0;
    }
    BentUpBars(data) = 0;
}

// The order of lines is the format, and LoadData repeats it step by step. The member kind and
// m_nCombGroups are not written, so after reading such a block both are still those of the
// receiving member.
int CGRQWRCChenXiangGJ::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Printf("%d\n", kBlockVersion);
    caissonrebar::PutText(f, m_szName);
    f->Printf("%d,%d,%d,%f,%f,%f,%f\n", m_nSteelGrade, m_nStirrupGrade, m_nGrade3, m_dE, m_dMu, m_dG, m_dAlpha);
    f->Printf("%d\n", m_nSpare);
    // Three lines per face: the mid-span covers of both directions, the support covers of both
    // directions, then the four bar counts with the face setting.
    for (int face = 0; face < 2; ++face) {
        f->Printf("%f,%f\n", m_dCover1[0][face], m_dCover2[0][face]);
        f->Printf("%f,%f\n", m_dCover1[1][face], m_dCover2[1][face]);
        f->Printf("%d,%d,%d,%d,%f\n", m_nBarNum[0][face], m_nBarNum[1][face], m_nBarNum[2][face],
                  m_nBarNum[3][face], m_dFaceSetting[face]);
    }
    f->Printf("%f,%f\n", m_dSecFactor[0], m_dSecFactor[1]);
    m_pBeamData->SaveData(f);
    m_pColumnData->SaveData(f);
    return 1;
}

namespace {

// The settings of the root block, read apart from the member so that a
// block that fails leaves it as it was.
struct RootLines {
    std::string name;
    // In file order: m_nSteelGrade, m_nStirrupGrade, m_nGrade3.
    int grades[3] = {};
    double constants[4] = {};
    // Held as an int so that a number outside the enumeration can be refused before the cast.
    int kind = 0;
    int spare = 0;
    double cover1[2][2] = {};
    double cover2[2][2] = {};
    int bars[4][2] = {};
    double faceSetting[2] = {};
    double factors[2] = {};
};

}  // namespace

int CGRQWRCChenXiangGJ::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    RootLines in;
    // The member's own values go in first, so a setting missing from a short line stays as it is.
    in.name = m_szName;
    in.grades[0] = m_nSteelGrade;
    in.grades[1] = m_nStirrupGrade;
    in.grades[2] = m_nGrade3;
    in.kind = m_nJieGou;
    std::copy(&m_dCover1[0][0], &m_dCover1[0][0] + 4, &in.cover1[0][0]);
    std::copy(&m_dCover2[0][0], &m_dCover2[0][0] + 4, &in.cover2[0][0]);
    std::copy(&m_nBarNum[0][0], &m_nBarNum[0][0] + 8, &in.bars[0][0]);
    std::copy(m_dFaceSetting, m_dFaceSetting + 2, in.faceSetting);
    std::copy(m_dSecFactor, m_dSecFactor + 2, in.factors);
    {
        // The watch lives only in this scope: it covers the settings lines, and the two section
        // blocks are read after it has ended.
        calcframe::NonFiniteWatch nonFinite;
        const auto name = caissonrebar::NextText(f, kNameBytes);
        if (!name) return 0;
        in.name = *name;
        auto line = caissonrebar::NextLine(f);
        if (!line) return 0;
        in.constants[0] = m_dE, in.constants[1] = m_dMu, in.constants[2] = m_dG, in.constants[3] = m_dAlpha;
        calcframe::vsscanf(*line, "%d,%d,%d,%g,%g,%g,%g", &in.grades[0], &in.grades[1], &in.grades[2],
                           &in.constants[0], &in.constants[1], &in.constants[2], &in.constants[3]);
        if (!(line = caissonrebar::NextLine(f))) return 0;
        in.spare = m_nSpare;
        // Version 1 has the kind before the spare value. Any later version is read as holding the
        // spare value alone, so in.kind stays the member's own.
        if (*version == 1)
            calcframe::vsscanf(*line, "%d,%d", &in.kind, &in.spare);
        else
            calcframe::vsscanf(*line, "%d", &in.spare);
        for (int face = 0; face < 2; ++face) {
            if (!(line = caissonrebar::NextLine(f))) return 0;
            calcframe::vsscanf(*line, "%g,%g", &in.cover1[0][face], &in.cover2[0][face]);
            if (!(line = caissonrebar::NextLine(f))) return 0;
            calcframe::vsscanf(*line, "%g,%g", &in.cover1[1][face], &in.cover2[1][face]);
            if (!(line = caissonrebar::NextLine(f))) return 0;
            calcframe::vsscanf(*line, "%d,%d,%d,%d,%g", &in.bars[0][face], &in.bars[1][face], &in.bars[2][face],
                               &in.bars[3][face], &in.faceSetting[face]);
        }
        if (!(line = caissonrebar::NextLine(f))) return 0;
        calcframe::vsscanf(*line, "%g,%g", &in.factors[0], &in.factors[1]);
        if (!nonFinite.First().empty()) return 0;
    }
    // Checked before the section blocks are read, so a bad kind ends the load with the file
    // standing at the beam block.
    if (in.kind < gravitymodel::CX_DiBan || in.kind > gravitymodel::CX_ZongGe) return 0;

    auto beamYYL = std::make_unique<CBeamYYLData>(*m_pBeamYYL);
    auto beam = std::make_unique<CLiangJMData>(*m_pBeamData);
    auto columnYYL = std::make_unique<CColuYYLData>(*m_pColumnYYL);
    auto column = std::make_unique<CZhuJMData>(*m_pColumnData);
    // The blocks are read into copies tied to copied records, so anything written through the
    // pointer during a load that fails is dropped with the copies.
    PrestressRecord(*beam) = beamYYL.get();
    PrestressRecord(*column) = columnYYL.get();
    // The beam block comes first in the file; if it fails, the column block is not read.
    if (beam->LoadData(f) != 1 || column->LoadData(f) != 1) return 0;

    // From here on nothing is read or refused, so the settings and the section data change
    // together.
    m_szName = in.name;
    m_nSteelGrade = in.grades[0];
    m_nStirrupGrade = in.grades[1];
    m_nGrade3 = in.grades[2];
    m_dE = in.constants[0];
    m_dMu = in.constants[1];
    m_dG = in.constants[2];
    m_dAlpha = in.constants[3];
    m_nJieGou = static_cast<gravitymodel::MT_CX_JIEGOU>(in.kind);
    m_nSpare = in.spare;
    std::copy(&in.cover1[0][0], &in.cover1[0][0] + 4, &m_dCover1[0][0]);
    std::copy(&in.cover2[0][0], &in.cover2[0][0] + 4, &m_dCover2[0][0]);
    std::copy(&in.bars[0][0], &in.bars[0][0] + 8, &m_nBarNum[0][0]);
    std::copy(in.faceSetting, in.faceSetting + 2, m_dFaceSetting);
    std::copy(in.factors, in.factors + 2, m_dSecFactor);
    // Detached before the moves, as in TakeSectionData: replacing m_pBeamYYL frees the record that
    // the old beam data would otherwise still point at.
    PrestressRecord(*m_pBeamData) = nullptr;
    PrestressRecord(*m_pColumnData) = nullptr;
    m_pBeamYYL = std::move(beamYYL);
    m_pBeamData = std::move(beam);
    m_pColumnYYL = std::move(columnYYL);
    m_pColumnData = std::move(column);
    return 1;
}

// These four ignore their argument, so even a null file or path gives 1, whereas SaveData and
// LoadData give 0 for a null file.
int CGRQWRCChenXiangGJ::SaveSteelResData(const char*) { return 1; }
int CGRQWRCChenXiangGJ::SaveSteelResData(calcframe::TextFile*) { return 1; }
int CGRQWRCChenXiangGJ::LoadSteelResData(const char*) { return 1; }
int CGRQWRCChenXiangGJ::LoadSteelResData(calcframe::TextFile*) { return 1; }
