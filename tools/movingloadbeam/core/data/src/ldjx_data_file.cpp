// The beam data file: tag line, beam line, modulus and machinery block,
// design lines, spans with their loads, the framework block. Every line is
// required, and the span, load and machine counts are refused outside
// 0…their maximum.

#include <algorithm>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>

#include "movingloadbeam/ldjx_data.h"

namespace {

// Stores the beam data as comma-separated text lines and reads it back. WriteData and ReadData are
// mirror images: a value added to one line needs the same place and type in the other, or all that
// follows shifts. Counts are read into locals and pass CountInRange before they are stored, since
// they drive the loops over the fixed arrays. Derived data is rebuilt only once the whole file has
// been read.
constexpr int kDataLineBytes = 290;

bool NextLine(calcframe::TextFile& f, std::string& line) { return fgets_skip_comment(line, kDataLineBytes, &f) != 0; }

}  // namespace

int CLdjxData::WriteData(calcframe::TextFile& f) {
    SetBiaoShi(&f, kTag, 0);
    // The same n goes into the beam line and bounds the span loop below, so the stored count
    // matches the span lines that follow.
    const int n = std::min(m_nKua, kLdjxMaxSpans);
    // The fourth and tenth values are fixed at 1. The tenth tells ReadData that the modulus line
    // and the machinery block come next.
    f.Printf("%d,%d,%d,%d,%f,%f,%d,%f,%f,%d\n", n, m_nLeftEnd, m_nRightEnd, 1, m_fGammaG, m_fGammaQ, m_bSelfWeight,
             m_fDeadAll, m_fLiveAll, 1);
    f.Printf("%f\n", m_fE);
    m_jiXie.SaveData(&f);
    // The tenth value is a fixed 0 that only holds its column; ReadData drops it.
    f.Printf("%d,%d,%d,%d,%d,%d,%d,%f,%f,%f,%f\n", m_nKangZhen, m_bSeismic, m_nConcrete, m_nReserved[1], m_nBarGrade,
             m_nStirrupGrade, m_nReserved[2], m_fPsiQ, m_fRedistribution, 0.0f, m_fUnitWeight);
    f.Printf("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%f,%d,%f,%d\n", m_nReserved[0], m_nCoverTop, m_nCoverBottom,
             m_bLiveArrange, m_nBarDia[0], m_nBarDia[1], m_nBarDia[2], m_nStirrupDia[0], m_nStirrupDia[1],
             m_nStirrupDia[2], m_nStirrupSpacing[0], m_nStirrupSpacing[1], m_nStirrupSpacing[2], m_fAdjust,
             m_nBeamType, m_fMergeRate, m_nReinforceMode);
    for (int i = 0; i < n; ++i) {
        const CLdjxKua& k = m_kua[static_cast<std::size_t>(i)];
        // The clamped count is the one written, so the span line announces exactly as many load
        // lines as follow.
        const int loads = std::clamp(k.m_nLoads, 0, kLdjxMaxSpanLoads);
        f.Printf("%f,%d,%f,%f,%f,%f,%d,%f,%d\n", k.m_fL, k.m_nSection, k.m_fB, k.m_fH, k.m_fA, k.m_fI,
                 k.m_nRightSupport, k.m_fK, loads);
        for (int j = 0; j < loads; ++j) {
            const CLdjxKuaLoad& q = k.m_loads[static_cast<std::size_t>(j)];
            f.Printf("%d,%d,%f,%f,%f,%f\n", q.m_nKind, q.m_nType, q.m_fP[0], q.m_fP[1], q.m_fP[2], q.m_fP[3]);
        }
    }
    SaveBaseData(&f);
    return 1;
}

int CLdjxData::ReadData(calcframe::TextFile& f) {
    if (!CheckBiaoShi(&f, kTag, 0)) {
        // A tag that does not match may belong to a newer file. The fault text is empty when it
        // does not, and then the load fails without the newer mark.
        m_strLoadFault = calcframe::NewerTagText(f, kTag);
        m_bLoadNewer = !m_strLoadFault.empty();
        return 0;
    }
    std::string line;
    int constant = 1;
    // Preset to 1, so the modulus and machinery block are expected unless the line says otherwise.
    int formatFlag = 1;
    if (!NextLine(f, line)) return 0;
    // Only the count waits for its check. The other values go straight into the members, so after
    // a return of 0 the object can hold a mix of old and newly read values.
    int spans = m_nKua;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%f,%f,%d,%f,%f,%d", &spans, &m_nLeftEnd, &m_nRightEnd, &constant,
                       &m_fGammaG, &m_fGammaQ, &m_bSelfWeight, &m_fDeadAll, &m_fLiveAll, &formatFlag);
    if (!CountInRange(f, spans, kLdjxMaxSpans)) return 0;
    m_nKua = spans;
    // With another flag the file has neither the modulus nor the machinery block, and both keep
    // their present values.
    if (formatFlag == 1) {
        if (!NextLine(f, line)) return 0;
        calcframe::vsscanf(line, "%f", &m_fE);
        // Passing the fault text lets a bad machine count be reported in the same way as a bad
        // span or load count.
        if (!m_jiXie.LoadData(&f, &m_strLoadFault)) return 0;
    }
    float zero = 0.0f;
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d,%d,%f,%f,%f,%f", &m_nKangZhen, &m_bSeismic, &m_nConcrete,
                       &m_nReserved[1], &m_nBarGrade, &m_nStirrupGrade, &m_nReserved[2], &m_fPsiQ, &m_fRedistribution,
                       &zero, &m_fUnitWeight);
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%f,%d,%f,%d", &m_nReserved[0], &m_nCoverTop,
                       &m_nCoverBottom, &m_bLiveArrange, &m_nBarDia[0], &m_nBarDia[1], &m_nBarDia[2],
                       &m_nStirrupDia[0], &m_nStirrupDia[1], &m_nStirrupDia[2], &m_nStirrupSpacing[0],
                       &m_nStirrupSpacing[1], &m_nStirrupSpacing[2], &m_fAdjust, &m_nBeamType, &m_fMergeRate,
                       &m_nReinforceMode);
    for (int i = 0; i < m_nKua; ++i) {
        CLdjxKua& k = m_kua[static_cast<std::size_t>(i)];
        if (!NextLine(f, line)) return 0;
        // Starts from the present count and is checked before it is stored, since it bounds the
        // writes into the load array.
        int loads = k.m_nLoads;
        calcframe::vsscanf(line, "%f,%d,%f,%f,%f,%f,%d,%f,%d", &k.m_fL, &k.m_nSection, &k.m_fB, &k.m_fH, &k.m_fA,
                           &k.m_fI, &k.m_nRightSupport, &k.m_fK, &loads);
        if (!CountInRange(f, loads, kLdjxMaxSpanLoads)) return 0;
        k.m_nLoads = loads;
        for (int j = 0; j < k.m_nLoads; ++j) {
            CLdjxKuaLoad& q = k.m_loads[static_cast<std::size_t>(j)];
            if (!NextLine(f, line)) return 0;
            calcframe::vsscanf(line, "%d,%d,%f,%f,%f,%f", &q.m_nKind, &q.m_nType, &q.m_fP[0], &q.m_fP[1], &q.m_fP[2],
                               &q.m_fP[3]);
        }
    }
    if (!LoadBaseData(&f)) return 0;
    // These work on the spans just read, so they must come after the span loop; ResetDrawSet takes
    // its sizes from the new lengths.
    Prepare();
    ResetDrawSet(m_drawSketch);
    CalcPositions();
    return 1;
}

// Takes both 0 and most as valid. On failure it also clears the newer-file mark, so the load is
// reported as a wrong count and not as a newer file.
bool CLdjxData::CountInRange(const calcframe::TextFile& f, int count, int most) {
    if (count >= 0 && count <= most) return true;
    m_bLoadNewer = false;
    m_strLoadFault = calcframe::CountOutOfRangeText(f, count, 0, most);
    return false;
}
