#pragma once
// CYxbData: the irregular slab tool's data object. The outline (polygon 0)
// and its openings, thickness and element length, the loads, the design
// parameters and the display settings; its data file, the input checks,
// the input sketch and the figure tabs.

#include <array>
#include <string>
#include <vector>

#include <toolframe/tool_data.h>
#include <yxbgeom/yxb_draw_set.h>
#include <yxbgeom/yxb_hezai.h>
#include <yxbgeom/yxb_quyu.h>
#include <yxbgeom/yxb_sheji_canshu.h>

class CBase_SGT;

// What the sketch highlights (CYxbData::m_nSelKind).
// The companions of the result file, appended to its name: the solved
// model, the model data and the contour object.
inline constexpr const char* kYxbResultCompanions[] = {".h2d", ".fem", ".chg"};

enum : int {
    kYxbSelNone = -1,
    kYxbSelBoundaryEdge = 0,
    kYxbSelOpeningEdge = 1,
    kYxbSelUniformEdge = 2,
    kYxbSelConcentrated = 3,
    kYxbSelLine = 4,
};

class CYxbData : public CToolData {
public:
    static constexpr int kMaxPolygons = 30;
    static constexpr const char* kTag = "Yq_ZadeZuz_50_YiXingBan_Data_V1.0";

    int m_nOpenings = 0;            // polygons − 1 (the grid offers 0 to 5)
    int m_nThickness = 120;         // mm
    float m_fElementLength = 0.1f;  // target side of the finite elements, m
    int m_nPolygons = 1;            // 1 to 30: the boundary, then the openings
    std::array<CYxbQuYu, kMaxPolygons> m_QuYu;
    CYxbHeZai m_HeZai;
    CYxbSheJiCanShu m_SheJi;
    CYxbDrawSet m_InputSet;         // the input sketch
    CYxbDrawSet m_FigureSet;        // the figures; saved in the data file
    CYxbDrawSet m_PageSet;          // the figure page's; neither copied nor saved
    std::vector<int> m_aFigureKind;   // per figure tab
    std::vector<int> m_aFigureGroup;  // per figure tab (0, or 1 for contours), then 0 for the document
    int m_nCurOpening = 0;          // 0-based among the openings
    int m_nSelKind = kYxbSelNone;
    int m_nSel1 = -1;               // polygon, opening, load region or load
    int m_nSel2 = -1;               // edge

    CYxbData();
    CYxbData(const CYxbData& other);
    CYxbData& operator=(const CYxbData& other);
    // As a copy, but the regions and the loads are taken whole, their
    // coordinate input with them (a copy keeps the target's own): a slab
    // returned by value is the same whether or not its move is elided.
    CYxbData(CYxbData&& other);
    CYxbData& operator=(CYxbData&& other);
    ~CYxbData() override = default;

    // Loads the data file: 0 (cannot be opened) or -1 (refused by
    // LoadData(TextFile*); m_strLoadFault says why) with the object
    // unchanged; else the figure tabs are rebuilt and 1.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override { return SaveDataToPath(path); }
    // The framework's outputs and, with the result file, its three
    // companions: they are held, removed and put back with it.
    std::vector<std::string> GetOutputFileNames(bool withResult) override;
    // The data and result files and the result's companions present; 1
    // when every one was copied, 0 for an unsafe stem.
    int CopyModelFiles(const std::string& fromFolder, const std::string& toFolder) override;
    // The input sketch; 0 for a null canvas.
    int DrawJianTu(CBase_SGT* canvas) override;

    // The figure tabs, then E, ν and G of a concrete grade. 1.
    int Prepare();
    // The input checks in order, each stopping the rest with 0: regions,
    // local loads, load areas, restraints, then the material (ν, E and the
    // thickness of other materials) or the concrete's reinforcement ranges.
    // Blocking findings are reported with code 301 (JS_ERROR_CODE 301).
    int CheckData(std::string& message);
    void SetDefault();
    // Everything but the figure page's settings.
    void Copy(const CYxbData& other);
    // The file after its position: 0 for a null file, a wrong tag or a body
    // the object refuses (polygon count below 1, a count the bytes left
    // cannot hold, a block cut short); the object is then unchanged. A
    // polygon count beyond the bytes left is noted in m_strLoadFault.
    int LoadData(calcframe::TextFile* file);
    int SaveData(calcframe::TextFile* file);

    // Fills only the message: 0 at the first element length that does not
    // fit (below 0.001 m, longer than an edge or a line load).
    int CheckMeshSize(std::string& message) const;
    // Polygon count from the opening count (at most 30); the current
    // opening becomes 0 when it no longer names one.
    int SetPolygonCount();
    // Relinks region i (0 ≤ i < polygon count). 1.
    int UpdatePolygon(int i);
    // Every edge's divisions: ceil(length / element length). 0 (nothing
    // changed) for an element length that is not positive.
    int DivideEdges();
    // The six figure tabs and the document tab.
    int BuildFigureTabs();
    // 1 when the slab is concrete and a boundary edge is free.
    int HasFreeEdge() const;
    // Sizes from the boundary's mean chord, scale 1000, origin 0.
    int ResetDrawSizes(CYxbDrawSet* set) const;
    // The boundary (its dimensions as the settings say), the openings and
    // the loads.
    int DrawSlab(CBase_SGT* canvas, CYxbDrawSet* set);
    // The slab and the mark of the selected row; an item index outside its
    // list is set to 0 first.
    int DrawWithSelection(CBase_SGT* canvas, CYxbDrawSet* set);

protected:
    int WriteData(calcframe::TextFile& file) override { return SaveData(&file); }
    int ReadData(calcframe::TextFile& file) override { return LoadData(&file); }

private:
    // Copy, then the regions and the loads taken whole from `other`.
    void Take(CYxbData& other);
    int CheckPolygons(std::string& message);
    int CheckLoads(std::string& message);
    int CheckLoadAreas(std::string& message);
    int CheckRestraints(std::string& message);
    int CheckMaterial(std::string& message);
    void DrawSelection(CBase_SGT* canvas, CYxbDrawSet* set);
};

// The descriptor of a run: flag 1, code "MYXB", full name and caption
// "异形板内力计算", file stem "ZadeZuz_YXB".
void FillYxbDescriptor(CYxbData* data);
