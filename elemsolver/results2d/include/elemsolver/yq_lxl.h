#pragma once
// The continuous-beam calculator: up to 50 spans on up to 51 supports,
// computed as a horizontal 2D model by its own driver. The caller fills
// m_nKuaNum, the supports and the spans, runs JiSuan and reads deflections,
// moments and shears at relative positions of a span, and support
// reactions, through GetResult.

#include "elemsolver/fem_data_easy2d.h"
#include "elemsolver/fem_easy_h2d.h"

#include "elemsolver_export.h"

// A support: 0 free, 1 simple (deflection held), 2 clamped, 3 spring of
// stiffness m_fZcValue, 4 prescribed deflection m_fZcValue; other values
// hold nothing.
class CYqLxlZhiCheng {
public:
    int m_nZcType = 0;
    double m_fZcValue = 0.0;
};

// A span load: the line-load type of the horizontal driver and its values.
class CYqLxlKuaLoad {
public:
    int m_nKlType = 0;
    double m_fKlP[4] = {};
};

class CYqLxlKua {
public:
    double m_fKuaE = 0.0;
    double m_fKuaG = 0.0;
    double m_fKuaFai = 0.0;  // shear factor
    double m_fKuaI = 0.0;
    double m_fKuaL = 0.0;
    int m_nKuaLoadNum = 0;   // 0 to 50
    CYqLxlKuaLoad m_cKuaLoad[50];
};

class ELEMSOLVER_EXPORT CYqLxl {
public:
    static constexpr int kMaxSpans = 50;

    CYqLxl() = default;
    CYqLxl(const CYqLxl&) = delete;
    CYqLxl& operator=(const CYqLxl&) = delete;

    // Builds the model afresh (a second call gives the same model), fills
    // and solves it: 1, or 0 when the span count lies outside 1..50 or
    // filling or solving fails.
    int JiSuan();
    // Kind 1 deflection, 2 bending moment, 3 shear of span `number` at
    // relative position t; any other kind: the vertical reaction of support
    // `number`. A number out of range shows "跨编号错误" or "支座编号错误"
    // and gives 0.
    double GetResult(int number, int kind, double t);

    int m_nKuaNum = 0;
    CYqLxlZhiCheng m_cZhiCheng[kMaxSpans + 1];
    CYqLxlKua m_cKua[kMaxSpans];
    CFemDataEasy2D m_cFemData;
    CFemEasyH2D m_cFemH2D;  // destroyed before the model it reads

private:
    int GenerateNode();
    int GenerateLine();
    int GenerateLineGJ();
    int AddYueShu(CJsNode* point);
};
