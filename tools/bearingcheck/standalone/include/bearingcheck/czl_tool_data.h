#pragma once
// The stand-alone bearing-capacity tool's input: one calculation plane with
// its loads, factors and geology, held in the bearing calculation whose
// members are the tool's fields.

#include <gravitychecks/dijichengzaili.h>
#include <toolframe/tool_data.h>

namespace bearingcheck {

// Foundation types of the calculation.
inline constexpr int kUniformSoil = 0;
inline constexpr int kLayeredSoil = 1;
inline constexpr int kNonUniformSoil = 2;

class CDiJiCZLToolData : public CToolData {
public:
    static constexpr int kFileVersion = 2;

    // "2"; type, Be, plane elevation, start x, rear and front stress; Hk,
    // γ0, γs, γR, M, Δθ; the side load; the geology. 0 for a null file.
    int WriteTo(calcframe::TextFile* f) const;
    // Reads into a copy that replaces this object only when the file is
    // whole. 0 for a null file, a version of 0 or less (nothing read), an
    // interval count outside 1…10 000 or a polar step outside 0.001…360°
    // (m_strLoadFault says which) or a file that ends inside a record; 1
    // otherwise. A version-1 file has no
    // side load (0). The figure tabs follow the foundation type. The
    // layers' below-water strength pair is read as stored; the check
    // replaces it with the entered pair before every calculation.
    int ReadFrom(calcframe::TextFile* f);

    // One figure tab "计算简图" for non-uniform soil, none otherwise.
    void UpdateFigureTabs();

    CDiJiChengZaiLiJiSuan bearing;

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteTo(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFrom(&file); }
};

// The stand-alone descriptor: "CZLT", "地基承载力计算工具", one report tab
// "计算书", the figure tabs of the data.
void DiJiCZLToolDescriptor(CDiJiCZLToolData& data);

}  // namespace bearingcheck
