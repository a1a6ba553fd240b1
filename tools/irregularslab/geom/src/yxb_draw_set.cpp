/*
 * Holds the drawing settings of the sketches and result figures: switches, colours, sizes and
 * arrays with one entry per figure. Select turns the entries of one figure into the active values
 * that drawing code reads. Copy transfers the settings without colours and highlight, while
 * assignment adds those. LoadData and SaveData share one fixed order of lines and arrays, and
 * loading does not refresh the active values taken from the arrays, so Select has to follow it.
 */
#include "yxbgeom/yxb_draw_set.h"

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "yxbgeom/yxb_arrays.h"
#include "yxbgeom/yxb_record_lines.h"

namespace {

// Entry `figure` of a per-figure array, when it has one.
template <class T>
void TakeEntry(const std::vector<T>& array, int figure, T& active) {
    // A figure beyond the array leaves the active value as it was, which matters after loading a
    // block with short or empty arrays.
    if (figure >= 0 && static_cast<std::size_t>(figure) < array.size()) active = array[static_cast<std::size_t>(figure)];
}

}  // namespace

CYxbDrawSet::CYxbDrawSet() { SetDefault(); }

CYxbDrawSet::CYxbDrawSet(const CYxbDrawSet& other) { *this = other; }

// Takes the colours and the highlight here and leaves the rest to Copy, so a new member belongs in
// exactly one of the two lists.
CYxbDrawSet& CYxbDrawSet::operator=(const CYxbDrawSet& other) {
    if (this == &other) return *this;
    m_strOutlineColor = other.m_strOutlineColor;
    m_strOpeningColor = other.m_strOpeningColor;
    m_strRestraintColor = other.m_strRestraintColor;
    m_strLoadColor = other.m_strLoadColor;
    m_strCornerNoColor = other.m_strCornerNoColor;
    m_strDimColor = other.m_strDimColor;
    m_strHighlightColor = other.m_strHighlightColor;
    m_strLabelColor = other.m_strLabelColor;
    m_strTitleColor = other.m_strTitleColor;
    m_strColor2 = other.m_strColor2;
    m_strColor3 = other.m_strColor3;
    m_nHighlight = other.m_nHighlight;
    m_nHighlightRegion = other.m_nHighlightRegion;
    m_nHighlightEdge = other.m_nHighlightEdge;
    // This points into the object itself. Taking the other record's pointer would tie the edge
    // colour to that record's text and leave it dangling once the record is gone, so a copy starts
    // with its own outline colour.
    m_pEdgeColor = &m_strOutlineColor;
    Copy(other);
    return *this;
}

// Sets the active values directly as well as the arrays, and the two can differ: dimensions are
// off here although every entry of their array is 1, so they come on with the first Select.
void CYxbDrawSet::SetDefault() {
    m_nOutline = 1;
    m_strOutlineColor = "3";
    m_nOpening = 1;
    m_strOpeningColor = "3";
    m_nEdge = 1;
    m_pEdgeColor = &m_strOutlineColor;
    m_nRestraint = 1;
    m_strRestraintColor = "2";
    m_nLoad = 1;
    m_strLoadColor = "1";
    m_nCornerNo = 0;
    m_nFurther = 0;
    m_strCornerNoColor = "0";
    m_nDim = 0;
    m_strDimColor = "4";
    m_nHighlight = m_nHighlightRegion = m_nHighlightEdge = 0;
    m_strHighlightColor = "1";
    m_fScale = 1000.0f;
    m_fSymbol = 20.0f;
    m_fLabelH = 100.0f;
    m_strLabelColor = "0";
    m_fTitleH = 150.0f;
    m_strTitleColor = "0";
    m_fOriginX = m_fOriginY = 0.0f;
    m_fTitleFactor = 1.0f;
    m_aTitleBase.assign(kFigures, 1.0f);
    m_aTitleFactor.assign(kFigures, 1.0f);
    m_aDim.assign(kFigures, 1);
    m_fLabelFactor = 1.0f;
    m_aLabelBase.assign(kFigures, 1.0f);
    m_aLabelFactor.assign(kFigures, 1.0f);
    m_nMesh = m_nPointValue = m_nFill = m_nContour = 0;
    m_aMesh.assign(kFigures, 1);
    m_aPointValue.assign(kFigures, 1);
    m_aFill.assign(kFigures, 1);
    m_aContour.assign(kFigures, 1);
    m_fInterval = 1.0f;
    m_aInterval.assign(kFigures, 1.0f);
    m_strColor2 = "3";
    m_strColor3 = "1";
    // Only the first three result switches start active, while the arrays below hold 1 for each
    // figure.
    m_nResult = {1, 1, 1, 0, 0, 0, 0, 0};
    for (std::vector<int>& a : m_aResult) a.assign(kFigures, 1);
    m_nTrailing = {0, 0, 0};
}

// Figures are counted from 0; a number outside the range changes nothing.
void CYxbDrawSet::Select(int figure) {
    if (figure < 0 || figure >= kFigures) return;
    const auto i = static_cast<std::size_t>(figure);
    // The active factor is the product of base and factor, so 1.5 and 2 give 3. Both arrays must
    // reach the figure, else the previous factor stays.
    if (i < m_aTitleBase.size() && i < m_aTitleFactor.size()) m_fTitleFactor = m_aTitleBase[i] * m_aTitleFactor[i];
    TakeEntry(m_aDim, figure, m_nDim);
    if (i < m_aLabelBase.size() && i < m_aLabelFactor.size()) m_fLabelFactor = m_aLabelBase[i] * m_aLabelFactor[i];
    TakeEntry(m_aMesh, figure, m_nMesh);
    TakeEntry(m_aPointValue, figure, m_nPointValue);
    TakeEntry(m_aFill, figure, m_nFill);
    TakeEntry(m_aContour, figure, m_nContour);
    TakeEntry(m_aInterval, figure, m_fInterval);
    // The fifth active value comes from the sixth array, actual area from
    // the fifth.
    static constexpr int kResultArrayOf[kResultSwitches] = {0, 1, 2, 3, 5, 4, 6, 7};
    // The table exchanges two places: k = 4 reads array 5 and k = 5 reads array 4. The saved order
    // of the arrays is not affected.
    for (int k = 0; k < kResultSwitches; ++k) TakeEntry(m_aResult[kResultArrayOf[k]], figure, m_nResult[k]);
}

// Leaves out the colours, the highlight and the edge colour pointer, so settings can be passed to
// another record without changing how it is coloured.
void CYxbDrawSet::Copy(const CYxbDrawSet& other) {
    if (this == &other) return;
    m_nOutline = other.m_nOutline;
    m_nOpening = other.m_nOpening;
    m_nEdge = other.m_nEdge;
    m_nRestraint = other.m_nRestraint;
    m_nLoad = other.m_nLoad;
    m_nCornerNo = other.m_nCornerNo;
    m_nFurther = other.m_nFurther;
    m_nDim = other.m_nDim;
    m_fScale = other.m_fScale;
    m_fSymbol = other.m_fSymbol;
    m_fLabelH = other.m_fLabelH;
    m_fTitleH = other.m_fTitleH;
    m_fOriginX = other.m_fOriginX;
    m_fOriginY = other.m_fOriginY;
    m_fTitleFactor = other.m_fTitleFactor;
    m_aTitleBase = other.m_aTitleBase;
    m_aTitleFactor = other.m_aTitleFactor;
    m_aDim = other.m_aDim;
    m_fLabelFactor = other.m_fLabelFactor;
    m_aLabelBase = other.m_aLabelBase;
    m_aLabelFactor = other.m_aLabelFactor;
    m_nMesh = other.m_nMesh;
    m_nPointValue = other.m_nPointValue;
    m_nFill = other.m_nFill;
    m_nContour = other.m_nContour;
    m_aMesh = other.m_aMesh;
    m_aPointValue = other.m_aPointValue;
    m_aFill = other.m_aFill;
    m_aContour = other.m_aContour;
    m_fInterval = other.m_fInterval;
    m_aInterval = other.m_aInterval;
    m_nResult = other.m_nResult;
    m_aResult = other.m_aResult;
    m_nTrailing = other.m_nTrailing;
}

// The edge switch, the colours, the highlight and the active factors and switches filled from the
// arrays are not written; the dimension switch is the exception and is saved by itself. LoadData
// has to read the same sequence.
int CYxbDrawSet::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%2d,%2d,%2d,%2d\n", m_nOutline, m_nOpening, m_nRestraint, m_nLoad);
    file->Printf("%2d,%2d,%2d\n", m_nCornerNo, m_nFurther, m_nDim);
    file->Printf("%f,%f,%f,%f\n", m_fScale, m_fSymbol, m_fLabelH, m_fTitleH);
    file->Printf("%f,%f\n", m_fOriginX, m_fOriginY);
    SaveFloatArray(m_aTitleBase, file);
    SaveFloatArray(m_aTitleFactor, file);
    SaveIntArray(m_aDim, file);
    SaveFloatArray(m_aLabelBase, file);
    SaveFloatArray(m_aLabelFactor, file);
    SaveIntArray(m_aMesh, file);
    SaveIntArray(m_aPointValue, file);
    SaveIntArray(m_aFill, file);
    SaveIntArray(m_aContour, file);
    SaveFloatArray(m_aInterval, file);
    // The arrays go out in index order, without the exchange that Select applies.
    for (const std::vector<int>& a : m_aResult) SaveIntArray(a, file);
    file->Printf("%2d,%2d,%2d\n", m_nTrailing[0], m_nTrailing[1], m_nTrailing[2]);
    return 1;
}

// Everything is read into a copy that replaces this record only at the end, so a failure at any
// line changes nothing. Starting from a copy also keeps the values that the block does not carry,
// such as the colours.
int CYxbDrawSet::LoadData(calcframe::TextFile* file) {
    CYxbDrawSet r(*this);
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%2d,%2d,%2d,%2d", &r.m_nOutline, &r.m_nOpening, &r.m_nRestraint, &r.m_nLoad);
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%2d,%2d,%2d", &r.m_nCornerNo, &r.m_nFurther, &r.m_nDim);
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f", &r.m_fScale, &r.m_fSymbol, &r.m_fLabelH, &r.m_fTitleH);
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%f,%f", &r.m_fOriginX, &r.m_fOriginY);
    // Each array reads as stored: a count of 0 gives an empty array.
    std::vector<float>* floats[] = {&r.m_aTitleBase, &r.m_aTitleFactor};
    for (std::vector<float>* a : floats) {
        // The array reader never shortens an array, so without clearing, a stored count below the
        // present size would leave old entries at the end.
        a->clear();
        if (!LoadFloatArray(*a, file)) return 0;
    }
    r.m_aDim.clear();
    if (!LoadIntArray(r.m_aDim, file)) return 0;
    std::vector<float>* labels[] = {&r.m_aLabelBase, &r.m_aLabelFactor};
    for (std::vector<float>* a : labels) {
        a->clear();
        if (!LoadFloatArray(*a, file)) return 0;
    }
    std::vector<int>* switches[] = {&r.m_aMesh, &r.m_aPointValue, &r.m_aFill, &r.m_aContour};
    for (std::vector<int>* a : switches) {
        a->clear();
        if (!LoadIntArray(*a, file)) return 0;
    }
    r.m_aInterval.clear();
    if (!LoadFloatArray(r.m_aInterval, file)) return 0;
    for (std::vector<int>& a : r.m_aResult) {
        a.clear();
        if (!LoadIntArray(a, file)) return 0;
    }
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%2d,%2d,%2d", &r.m_nTrailing[0], &r.m_nTrailing[1], &r.m_nTrailing[2]);
    // The edge colour keeps naming the same colour text of this record.
    std::string* edge = m_pEdgeColor;
    *this = r;
    // The assignment has just set the pointer to the outline colour. The saved one is still valid
    // because it refers to a member of this object, whose text was assigned in place.
    m_pEdgeColor = edge;
    return 1;
}
