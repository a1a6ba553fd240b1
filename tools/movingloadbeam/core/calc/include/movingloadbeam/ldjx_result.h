#pragma once
// The result object of the beam tool: it owns the finite-element driver and
// model of the beam (held so that a load replaces them whole) and the
// result tables the calculation fills: geometry, sections, diagram values,
// the influence model, one envelope set per load case, the three
// combinations and the query of the table page.
//
// Files: the result file holds the tag line alone; beside it "<path>.h2d"
// (the driver's binary model, then its results) and "<path>.fem" (the
// model's text file). The tables are not stored: the shell recomputes a
// reopened example.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/js_result_base.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_easy_v2d.h>

#include "movingloadbeam/ldjx_envelope.h"
#include "movingloadbeam/ldjx_yxx_model.h"

class CLdjxData;

// Spans and supports of the result.
struct CLdjxGeometry {
    void Set(const CLdjxData& data);
    int m_nKua = 0;
    std::vector<double> m_fX;  // support positions, n + 1
    std::vector<double> m_fL;  // span lengths, n
};

// Section positions per span (m from the span's left support): an even
// number of equal divisions no longer than the element division length
// (quarter points when it is 0.001 m or less), plus the load points.
class CLdjxSections {
public:
    void Build(const CLdjxData& data);
    int Count() const { return m_nTotal; }
    int SpanCount() const { return static_cast<int>(m_x.size()); }
    int CountIn(int span) const { return static_cast<int>(m_x[static_cast<std::size_t>(span)].size()); }
    int First(int span) const { return m_first[static_cast<std::size_t>(span)]; }
    double X(int span, int j) const { return m_x[static_cast<std::size_t>(span)][static_cast<std::size_t>(j)]; }

    std::vector<std::vector<float>> m_x;
    std::vector<int> m_first;  // flat index of each span's first section
    int m_nTotal = 0;
};

// Four values of one quantity per section and support: minimum left,
// minimum right, maximum left, maximum right.
class CLdjxDiagram {
public:
    struct Entry {
        float m_f[4] = {};
    };
    void Size(int sections, int supports);
    void FillDiagramValues(const CLdjxCaseResult& result, int q);

    std::vector<Entry> m_section;
    std::vector<Entry> m_support;
    std::vector<Entry> m_pile;
    int m_bBoth = 1;  // 1 both extremes, 0 minimum only
};

struct CLdjxDiagramPainter {
    CLdjxGeometry* m_pGeometry = nullptr;
    CLdjxSections* m_pSections = nullptr;
    CLdjxDiagram* m_pDiagram = nullptr;
    int m_bMomentDown = 0;  // 1: ordinates with reversed sign
};

// The query of the table page: which loads make up a combined value.
struct CLdjxQuery {
    void SetDefault() { *this = CLdjxQuery{}; }
    int m_nKind = 0;       // 0 beam section, 1 support (2, piles, becomes 0)
    int m_nQuantity = 2;   // 0 N, 1 V, 2 M; 1 for a support
    int m_nFamily = 0;     // internal forces
    int m_nItem = 0;       // span (section) or support index
    int m_nSection = 0;    // section within the span
    int m_nSide = 0;
    int m_nExtreme = 0;    // 0 minimum, 1 maximum
    CLdjxVec3 m_result;    // the queried vector of combination 0
    int m_nCases = 0;
    std::vector<int> m_nCaseIndex;
    std::vector<int> m_bContributes;
    std::vector<CLdjxVec3> m_caseVector;
};

class CLdjxResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "DockBench_YXXResult_V1.0";

    CLdjxResult();
    ~CLdjxResult() override;

    int bModified() override { return 0; }
    // 1 only when the tag line and both model files were read (a failed
    // load leaves the result as it was).
    int LoadData(const std::string& path) override;
    // 1 only when the three files were written.
    int SaveData(const std::string& path) override;

    // A cleared driver and model, the driver pointed at the model, the
    // painter at the tables.
    void Reset();
    // Copies nothing.
    int CopyFrom(const CLdjxResult& other);
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f);
    int LoadFem(const std::string& path);
    int SaveFem(const std::string& path);

    CFemEasyV2D& Driver() { return *m_pDriver; }
    CFemDataEasy2D& Model() { return *m_pModel; }

    std::unique_ptr<CFemEasyV2D> m_pDriver;
    std::unique_ptr<CFemDataEasy2D> m_pModel;
    CLdjxDiagramPainter m_painter;
    CLdjxGeometry m_geometry;
    CLdjxSections m_sections;
    CLdjxDiagram m_diagram;
    CLdjxYxxModel m_yxx;
    std::vector<CLdjxCaseResult> m_cases;
    std::array<CLdjxCaseResult, 3> m_combination;  // design, characteristic, characteristic
    CLdjxQuery m_query;
};
