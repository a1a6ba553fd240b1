// The input sketch: wall geometry, layer and level names as data, and the
// host-mode parts handed to the seam.

#include <cmath>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "core/et_test_support.h"

namespace {

bool HasLine(const CBase_SGT& canvas, double x1, double y1, double x2, double y2) {
    for (int i = 0; i < canvas.GetEntityCount(); ++i) {
        const auto* line = dynamic_cast<const ACAD_LINE*>(canvas.GetEntity(i));
        if (line && std::fabs(line->p1.x - x1) < 0.01 && std::fabs(line->p1.y - y1) < 0.01 &&
            std::fabs(line->p2.x - x2) < 0.01 && std::fabs(line->p2.y - y2) < 0.01)
            return true;
    }
    return false;
}

bool HasText(const CBase_SGT& canvas, const std::string& text) {
    for (int i = 0; i < canvas.GetEntityCount(); ++i) {
        const auto* t = dynamic_cast<const ACAD_TEXT*>(canvas.GetEntity(i));
        if (t && t->text.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(EtCoreSketch, WallBackEndsAtTheHeel) {
    CTuYaLiData d = ettest::DefaultExample();
    d.wallHeight = 15.0;
    d.wallAngle = 10.0;
    auto canvas = CBase_SGT::NewMemDxf();
    d.DrawWall(canvas.get(), 0, 0.0, 0.0, 1000.0);
    // 15000·tan 10° = 2644.90; the wall is 0.2·H wide at the top.
    EXPECT_TRUE(HasLine(*canvas, 0, 0, 2644.90, -15000));
    EXPECT_TRUE(HasLine(*canvas, 0, 0, -3000, 0));
    EXPECT_TRUE(HasLine(*canvas, -3000, 0, -3000, -15000));
    EXPECT_TRUE(HasLine(*canvas, 2644.90, -15000, -3000, -15000));
}

TEST(EtCoreSketch, SketchDrawsLayersLoadsAndLevelsWithTheirNames) {
    CTuYaLiData d = ettest::DefaultExample();
    d.levelName[1] = "低水位 %d%s";  // a name is never a format
    d.platformOn = 1;
    auto canvas = CBase_SGT::NewMemDxf();
    d.DrawSketch(canvas.get(), 0, 0.0, 0.0, 1000.0);
    EXPECT_TRUE(HasText(*canvas, "回填块石"));
    EXPECT_TRUE(HasText(*canvas, "中粗砂 回填"));
    EXPECT_TRUE(HasText(*canvas, "设计高水位"));
    EXPECT_TRUE(HasText(*canvas, "低水位 %d%s"));
    // Ground line to (H, H·sin β), layer boundaries at −4000 and −10000,
    // platform underside from the back out by Xo.
    EXPECT_TRUE(HasLine(*canvas, 0, 0, 10000, 0));
    EXPECT_TRUE(HasLine(*canvas, 0, -4000, 10000, -4000));
    EXPECT_TRUE(HasLine(*canvas, 0, -10000, 10000, -10000));
    EXPECT_TRUE(HasLine(*canvas, 0, -1000, 2000, -1000));
    EXPECT_TRUE(HasLine(*canvas, 0, 0, -10436, 0));
    // The line load is drawn from a copy: the load keeps its own arrow.
    EXPECT_EQ(d.JiZhong(0, 0).AutoArrowLength, gravitymodel::CMTLoadJiZhong().AutoArrowLength);
}

TEST(EtCoreSketch, HostModeDrawsTheSectionAndFailurePlaneThroughTheSeam) {
    CTuYaLiData d = ettest::DefaultExample();
    ettest::RecordingSeam seam;
    static char scheme;
    d.standAlone = 0;
    d.hostSeam = &seam;
    d.hostScheme = reinterpret_cast<gravitymodel::CGRQWFangAn*>(&scheme);
    auto canvas = CBase_SGT::NewMemDxf();
    d.DrawSketch(canvas.get(), 1, 0.0, 0.0, 1000.0);
    EXPECT_EQ(seam.calls, (std::vector<std::string>{"wall 0", "plane"}));
    EXPECT_FALSE(HasLine(*canvas, 0, 0, -10436, 0));  // no stand-alone level marks
    EXPECT_TRUE(HasText(*canvas, "回填块石"));

    d.hostSeam = nullptr;  // without the seam the stand-alone wall is drawn
    auto plain = CBase_SGT::NewMemDxf();
    d.DrawSketch(plain.get(), 0, 0.0, 0.0, 1000.0);
    EXPECT_TRUE(HasLine(*plain, 0, 0, 0, -10000));
}

}  // namespace
