/*
 * Builds the example walls in code and supplies the file, text and host helpers that the core
 * tests share. Each example begins as a default data object and sets only what its case needs, so
 * the remaining fields follow the defaults of CTuYaLiData. The recording seam appends a word to
 * its call list in place of drawing or storing anything, which lets a test compare both the calls
 * and their order.
 */
#include "core/et_test_support.h"

#include <fstream>
#include <sstream>

#include <calcframe/rtf.h>
#include <winport/format.h>

namespace ettest {

std::vector<std::string> Lines(const CRTF& writer) {
    return calcframe::doc::PlainTextLines(writer.GetDocument());
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l == text) return true;
    return false;
}

// Counts lines, not occurrences: each comparison adds 0 or 1, so a line holding the text twice
// counts once.
int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(text) != std::string::npos;
    return n;
}


CStdTuCeng SoilLayer(const char* name, double thickness, double gama, double gamaBelow, double fai, double delta,
                     double c) {
    CStdTuCeng l;
    l.SetName(name);
    l.thickness = thickness;
    l.GamaAbove = gama;
    l.GamaBelow = gamaBelow;
    // Friction, wall friction and cohesion are the same above and below water; only the unit
    // weight differs.
    l.FaiAbove = l.FaiBelow = fai;
    l.DeltaAbove = l.DeltaBelow = delta;
    l.CAbove = l.CBelow = c;
    return l;
}

CTuYaLiData DefaultExample() {
    CTuYaLiData d;
    d.wallHeight = 10.0;
    d.groundLoad = 10.0;
    // The thicknesses, 4 + 6 = 10 m, must reach the wall height or CheckData reports missing
    // backfill.
    d.backLayers.layers = {SoilLayer("回填块石", 4.0, 18.0, 8.0, 30.0, 10.0),
                           SoilLayer("中粗砂 回填", 6.0, 19.0, 9.5, 32.0, 32.0 / 3.0)};
    d.levelCount = 2;
    d.levelDepth[0] = 6.0;
    d.levelDepth[1] = 8.0;
    d.levelName[0] = "设计高水位";
    d.levelName[1] = "设计低水位";
    d.distributedCount[0] = 1;
    d.FenBu(0, 0).StartX = 2.0;
    d.FenBu(0, 0).Length = 3.0;
    d.FenBu(0, 0).q1 = d.FenBu(0, 0).q2 = 20.0;
    d.concentratedCount[0] = 1;
    d.JiZhong(0, 0).x = 3.0;
    d.JiZhong(0, 0).Value = 50.0;
    return d;
}

CTuYaLiData ClosedFormExample() {
    CTuYaLiData d;
    d.wallHeight = 15.0;
    d.groundLoad = 10.0;
    d.backLayers.layers = {SoilLayer("砂土", 15.0, 18.0, 10.0, 30.0, 0.0)};
    d.levelDepth[0] = 10.0;
    d.levelName[0] = "设计低水位";
    return d;
}

CTuYaLiData RankineExample() {
    CTuYaLiData d;
    d.rankine = 1;
    d.wallHeight = 10.0;
    d.groundSlope = 20.0;
    d.groundLoad = 10.0;
    d.backLayers.layers = {SoilLayer("砂土", 10.0, 18.0, 10.0, 30.0, 0.0)};
    d.levelDepth[0] = 10.0;
    d.levelName[0] = "设计低水位";
    return d;
}

std::string Fixture(const std::string& relative) { return std::string(EARTHTHRUST_FIXTURES) + "/" + relative; }

// Binary mode keeps line ends untranslated for byte comparison. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void RecordingSeam::DrawHostWall(CTuYaLiData&, CBase_SGT*, int group, double, double, double) {
    calls.push_back(winport::Format("wall %d", group));
}
void RecordingSeam::DrawHostFailurePlane(CTuYaLiData&, CBase_SGT*, double, double, double) { calls.push_back("plane"); }
// The write-backs report success and leave their pointers alone, so a test may pass a placeholder
// address.
int RecordingSeam::WriteBackUse(gravitymodel::CGRQWGongCheng*, gravitymodel::CGRQWFangAn*, CTuYaLiData&,
                                CTuYaLiToolRes&) {
    calls.push_back("use");
    return 1;
}
int RecordingSeam::WriteBackConstruction(gravitymodel::CGRQWGongCheng*, gravitymodel::CGRQWFangAn*, CTuYaLiData&,
                                         CTuYaLiToolRes&) {
    calls.push_back("construction");
    return 1;
}
int RecordingSeam::WriteBackSeismic(gravitymodel::CGRQWGongCheng*, gravitymodel::CGRQWFangAn*, CTuYaLiData&,
                                    CTuYaLiToolRes&) {
    calls.push_back("seismic");
    return 1;
}

}  // namespace ettest
