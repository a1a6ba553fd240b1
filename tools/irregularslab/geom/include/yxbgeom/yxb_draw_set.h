#pragma once
// CYxbDrawSet: what the slab's sketches and result figures show and how.
// The drawing code reads the active values; Select(i) loads them from entry
// i of the per-figure arrays (nine figures). Colours are texts of drawing
// colour numbers.

#include <array>
#include <string>
#include <vector>

namespace calcframe {
class TextFile;
}

class CYxbDrawSet {
public:
    static constexpr int kFigures = 9;
    static constexpr int kResultSwitches = 8;

    int m_nOutline = 1;                  // draw the boundary
    std::string m_strOutlineColor = "3";
    int m_nOpening = 1;                  // draw the openings
    std::string m_strOpeningColor = "3";
    int m_nEdge = 1;                     // what the edge drawing reads; set by the owner
    // Current colour of edges: one of this record's own colour texts.
    std::string* m_pEdgeColor = &m_strOutlineColor;
    int m_nRestraint = 1;                // corner and edge restraints
    std::string m_strRestraintColor = "2";
    int m_nLoad = 1;                     // local loads
    std::string m_strLoadColor = "1";
    int m_nCornerNo = 0;                 // corner numbers
    int m_nFurther = 0;                  // saved, not read
    std::string m_strCornerNoColor = "0";
    int m_nDim = 0;                      // dimension chains (active value)
    std::string m_strDimColor = "4";
    int m_nHighlight = 0;                // one edge in the highlight colour
    int m_nHighlightRegion = 0;
    int m_nHighlightEdge = 0;
    std::string m_strHighlightColor = "1";
    float m_fScale = 1000.0f;            // drawing units per metre
    float m_fSymbol = 20.0f;             // symbol size, m before scaling
    float m_fLabelH = 100.0f;            // load value labels
    std::string m_strLabelColor = "0";
    float m_fTitleH = 150.0f;            // figure titles
    std::string m_strTitleColor = "0";
    float m_fOriginX = 0.0f;             // added to every coordinate before scaling
    float m_fOriginY = 0.0f;
    float m_fTitleFactor = 1.0f;         // active
    std::vector<float> m_aTitleBase;     // per figure
    std::vector<float> m_aTitleFactor;   // "标题字体高度系数"
    std::vector<int> m_aDim;             // "板边尺寸标注"
    float m_fLabelFactor = 1.0f;         // active: label and dimension texts
    std::vector<float> m_aLabelBase;
    std::vector<float> m_aLabelFactor;   // "图中标注字体高度系数"
    int m_nMesh = 0;                     // active mesh, point-value, contour-fill, contour-line switches
    int m_nPointValue = 0;
    int m_nFill = 0;
    int m_nContour = 0;
    std::vector<int> m_aMesh;            // "有限单元网格"
    std::vector<int> m_aPointValue;      // "网格点内力值"
    std::vector<int> m_aFill;            // "云图"
    std::vector<int> m_aContour;         // "等值线"
    float m_fInterval = 1.0f;            // active contour interval
    std::vector<float> m_aInterval;      // "等值线间距"
    std::string m_strColor2 = "3";       // two further colours of the result figures
    std::string m_strColor3 = "1";
    // Active: left edge, mid-span, right edge, computed area, the sixth
    // array's value, actual area, actual ratio, selected bars.
    std::array<int, kResultSwitches> m_nResult = {1, 1, 1, 0, 0, 0, 0, 0};
    // Per figure: "各边左侧配筋结果显示", "各跨中侧配筋结果显示",
    // "各边右侧配筋结果显示", "计算配筋面积显示", "实际配筋面积显示", a sixth
    // array, "实际配筋率显示", "选筋结果显示".
    std::array<std::vector<int>, kResultSwitches> m_aResult;
    std::array<int, 3> m_nTrailing = {0, 0, 0};  // saved

    CYxbDrawSet();
    // Every value; the edge colour points at this record's outline colour.
    CYxbDrawSet(const CYxbDrawSet& other);
    CYxbDrawSet& operator=(const CYxbDrawSet& other);

    void SetDefault();
    // The active values of figure 0..8 (any other figure changes nothing).
    void Select(int figure);
    // Switches, sizes, origin, active values and per-figure arrays; not the
    // colours, the edge colour or the highlight.
    void Copy(const CYxbDrawSet& other);

    // The record's block. A failed read leaves the record as it was.
    int LoadData(calcframe::TextFile* file);
    int SaveData(calcframe::TextFile* file) const;
};
