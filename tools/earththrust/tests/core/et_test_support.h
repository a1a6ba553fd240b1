#pragma once
// Shared pieces of the earth-pressure core tests: the committed example
// built in code, and a host seam that records what the core asks of it.

#include <string>
#include <utility>
#include <vector>

#include "earththrust/earth_host_seam.h"

class CRTF;
#include "earththrust/tuyali_ji_suan.h"

namespace ettest {

// The example of tyl-default: wall 10 m, q 10 kPa, two back layers, two
// water levels, one strip load and one line load.
CTuYaLiData DefaultExample();
// tyl-closedform: α = β = δ = 0, one layer φ 30°, γ 18 / γ′ 10, water at
// 10 m, wall 15 m, q 10 kPa.
CTuYaLiData ClosedFormExample();
// tyl-rankine: the Rankine switch, ground slope 20°, one layer φ 30°.
CTuYaLiData RankineExample();
CStdTuCeng SoilLayer(const char* name, double thickness, double gama, double gamaBelow, double fai, double delta,
                     double c = 0.0);
std::string Fixture(const std::string& relative);
// Paragraph texts of a document, tables flattened cell by cell.
std::vector<std::string> Lines(const CRTF& writer);
bool Has(const std::vector<std::string>& lines, const std::string& text);
int CountContaining(const std::vector<std::string>& lines, const std::string& text);
std::string ReadBytes(const std::string& path);

// A data object wired to its calculation and result objects.
struct WiredRun {
    explicit WiredRun(CTuYaLiData d) : data(std::move(d)) {
        result.data = &data;
        calc.data = &data;
        calc.result = &result;
    }
    WiredRun(const WiredRun&) = delete;
    WiredRun& operator=(const WiredRun&) = delete;
    // CheckData, then JiSuan when it passed.
    int Go() { return calc.CheckData() && calc.JiSuan(); }

    CTuYaLiData data;
    CTuYaLiToolRes result;
    CTuYaLiToolJiSuan calc;
};

class RecordingSeam : public CTuYaLiHostSeam {
public:
    void DrawHostWall(CTuYaLiData&, CBase_SGT*, int group, double, double, double) override;
    void DrawHostFailurePlane(CTuYaLiData&, CBase_SGT*, double, double, double) override;
    int WriteBackUse(gravitymodel::CGRQWGongCheng*, gravitymodel::CGRQWFangAn*, CTuYaLiData&, CTuYaLiToolRes&) override;
    int WriteBackConstruction(gravitymodel::CGRQWGongCheng*, gravitymodel::CGRQWFangAn*, CTuYaLiData&,
                              CTuYaLiToolRes&) override;
    int WriteBackSeismic(gravitymodel::CGRQWGongCheng*, gravitymodel::CGRQWFangAn*, CTuYaLiData&,
                         CTuYaLiToolRes&) override;
    int HostLoadGroupCount(const CTuYaLiData&) const override { return groups; }
    double HostLayerWidth(const CTuYaLiData&) const override { return layerWidth; }
    void GetLayersFromModel(CTuYaLiData&) override { calls.push_back("layers"); }
    bool HostActualWallBack(const CTuYaLiData&) const override { return false; }
    bool HostResultantFrame(const CTuYaLiData&, double&, double&, double&) const override { return false; }
    bool HostStoredResultant(const CTuYaLiData&, int, int, int, int, int, int, int, int, double&,
                             double&) const override {
        return false;
    }

    int groups = 1;
    double layerWidth = 12.0;
    std::vector<std::string> calls;
};

}  // namespace ettest
