// The line-load labels of the plates drawn through the shared plate
// procedures: written at the tails of the diagram when their height
// h x 1000 exceeds 1.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "beams/beam_builders.h"
#include "calcframe/base_sgt.h"
#include "calcframe/dxf_entities.h"
#include "drawings/drawing_nodes.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_plate_qua4_thick_iso.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/plate_qua4_thick_iso_xian_load.h"
#include "elemsolver/plate_qua4_thick_xian_load.h"
#include "elemsolver/plate_tri3_thick_xian_load.h"
#include "elemsolver/plate_tri3_xian_load.h"

namespace plate_line_labels_test {
namespace {

using namespace femtest;

struct Label {
    std::string text;
    double x, y, height;
};

std::vector<Label> Labels(const CBase_SGT& sgt) {
    std::vector<Label> labels;
    for (int i = 0; i < sgt.GetEntityCount(); ++i)
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(sgt.GetEntity(i)))
            labels.push_back({t->text, t->pt.x, t->pt.y, t->height});
    return labels;
}

// Kind 2 of an element with one line load q1 -> q2 from (1, 0) to (1, 2),
// diagram scale s = 0.1, label size h.
template <class Element, class LineLoad>
std::vector<Label> LineLoadLabels(double q1, double q2, float h) {
    const bool quad = !std::is_base_of_v<CElePlateTriangle, Element>;
    DrawingNodes nodes({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 3);
    Element element;
    if (quad)
        nodes.Bind(element, {0, 1, 2, 3});
    else
        nodes.Bind(element, {0, 1, 2});
    auto& q = AddLoad<LineLoad>(element);
    q.m_fQ1 = q1, q.m_fQ2 = q2, q.m_fX1 = 1, q.m_fY1 = 0, q.m_fX2 = 1, q.m_fY2 = 2;
    auto sgt = CBase_SGT::NewMemDxf();
    float sizes[3] = {0.1f, h, 0.1f};
    EXPECT_EQ(element.DrawDXF(2, sgt.get(), sizes), 1);
    return Labels(*sgt);
}

template <class Element, class LineLoad>
void ExpectLabelsAtTails(const char* name) {
    SCOPED_TRACE(name);
    // The horizontal-plane model's h = 0.1: labels of height 100 at the tails x - s q.
    auto labels = LineLoadLabels<Element, LineLoad>(4.0, 6.0, 0.1f);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "4.00");
    EXPECT_NEAR(labels[0].x, 600.0, 1e-3);
    EXPECT_NEAR(labels[0].y, 0.0, 1e-3);
    EXPECT_EQ(labels[1].text, "6.00");
    EXPECT_NEAR(labels[1].x, 400.0, 1e-3);
    EXPECT_NEAR(labels[1].y, 2000.0, 1e-3);
    for (const auto& l : labels) EXPECT_NEAR(l.height, 100.0, 1e-3);
    // Equal ends (within 1e-5): one label midway.
    labels = LineLoadLabels<Element, LineLoad>(5.0, 5.000001, 0.1f);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "5.00");
    EXPECT_NEAR(labels[0].x, 500.0, 1e-2);
    EXPECT_NEAR(labels[0].y, 1000.0, 1e-3);
    // Height 0.5: no label, the diagram alone.
    EXPECT_TRUE((LineLoadLabels<Element, LineLoad>(4.0, 6.0, 0.0005f).empty()));
}

TEST(FemDrawingsPlateLineLoads, LabelledWhenTheirHeightExceedsOne) {
    ExpectLabelsAtTails<CElePlateTri3, CPlateTri3_XianLoad>("CElePlateTri3");
    ExpectLabelsAtTails<CElePlateTri3thick, CPlateTri3thick_XianLoad>("CElePlateTri3thick");
    ExpectLabelsAtTails<CElePlateQua4thick, CPlateQua4thick_XianLoad>("CElePlateQua4thick");
    ExpectLabelsAtTails<CElePlateQua4thickIso, CPlateQua4thickIso_XianLoad>("CElePlateQua4thickIso");
}

}  // namespace
}  // namespace plate_line_labels_test
