// The water-level mark of the input sketch is drawn at the canvas ratio
// set for it (0.2): its label no taller than the sketch's layer labels.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <winport/format.h>

#include "zt_test_support.h"

namespace zt_water_mark_test {

TEST(ZtWaterMark, LabelAtTheMarkRatio) {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    zttest::Phi0Slope(data, domain, 1.0);
    data.m_ShuiWeiXian.Y0 = -3.0;
    for (double s : {1000.0, 50.0}) {
        CBase_SGT canvas;
        canvas.New_MemDxf();
        ASSERT_EQ(data.DrawInput(&canvas, 0, 0, 0, s), 1);
        const ACAD_TEXT* level = nullptr;
        double layerHeight = 0;
        for (int i = 0; i < canvas.GetEntityCount(); ++i) {
            const auto* t = dynamic_cast<const ACAD_TEXT*>(canvas.GetEntity(i));
            if (!t) continue;
            if (t->text == "-3.000") level = t;
            if (t->text.rfind("1.", 0) == 0) layerHeight = t->height;  // "1.<layer name>"
        }
        ASSERT_NE(level, nullptr) << s;
        EXPECT_NEAR(level->height, 0.2 * canvas.m_fTextH * s, 1e-3 * s) << s;
        EXPECT_GT(layerHeight, 0.0) << s;
        EXPECT_LE(level->height, layerHeight) << s;
    }
}

}  // namespace zt_water_mark_test
