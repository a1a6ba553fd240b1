// A two-span frame beam through the model's own solution path, against the
// dense assembler; the drawing of the solved beam is written to a file.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "beams/beam_builders.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/ele_beam_v2d.h"
#include "support/dense_assembler.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

// Spans of 4 and 3 on pins at x = 0, 4, 7; a uniform load on the first, a
// point load with a moment on the second.
template <class AddBeamFn>
void LoadTwoSpans(AddBeamFn addBeam) {
    CEleBeamV2D& first = addBeam(1, 2);
    CEleBeamV2D& second = addBeam(2, 3);
    auto& q = AddLoad<CBeamV2D_FenBuLoad>(first);
    q.m_fQ1 = q.m_fQ2 = -10.0;
    q.m_fLength = 4.0;
    auto& p = AddLoad<CBeamV2D_JiZhongLoad>(second);
    p.m_fP = -20.0, p.m_fM = 5.0, p.m_fN = 3.0, p.m_fPos = 1.0;
}

constexpr double kEA = 1e6, kEI = 2e4;

TEST(FemBeamKernelTest, TwoSpanBeamMatchesTheDenseSolutionAndBalances) {
    ScratchWork work;
    TestModel model;
    MakePlaneFrame(model);
    Fix(AddNode(model, 0, 0), {0, 1});
    Fix(AddNode(model, 4, 0), {1});
    Fix(AddNode(model, 7, 0), {1});
    LoadTwoSpans([&](int a, int b) -> CEleBeamV2D& { return AddBeam(model, a, b, kEA, kEI); });
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    ASSERT_EQ(model.Out_Disp(&one), 1);

    DenseAssembler dense({0, 1, 5});
    dense.AddNode(0, 0), dense.AddNode(4, 0), dense.AddNode(7, 0);
    dense.Fix(1, {0, 1}), dense.Fix(2, {1}), dense.Fix(3, {1});
    LoadTwoSpans([&](int a, int b) -> CEleBeamV2D& {
        auto beam = std::make_unique<CEleBeamV2D>();
        beam->m_fModulus = 1.0, beam->m_fArea = kEA, beam->m_fInertia = kEI;
        return dense.Add(std::move(beam), {a, b});
    });
    ASSERT_EQ(dense.Solve(), 1);
    for (int n = 0; n < 3; ++n)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(model.m_nodes[n]->m_fDisp[k], dense.m_nodes[n]->m_fDisp[k], 1e-12) << n << " " << k;

    // Reactions balance the loads: vertical 40 + 20 down, horizontal 3.
    double sumX = 0.0, sumY = 0.0;
    for (int n = 1; n <= 3; ++n) {
        double r[3];
        ASSERT_EQ(model.GetNodeZhiFanLi(n, r), 1);
        sumX += r[0], sumY += r[1];
    }
    EXPECT_NEAR(sumY, 60.0, 1e-8);
    EXPECT_NEAR(sumX, -3.0, 1e-8);

    // Sketch, loads, deformed shape and moment diagram of the solved beam.
    auto sgt = CBase_SGT::NewMemDxf();
    float sketch[3] = {0.15f, 0.0f, 0.0f}, loads[3] = {0.02f, 0.12f, 0.2f}, spread[3] = {0.04f, 0.12f, 0.5f},
          shape[3] = {200.0f, 0.12f, 0.0f}, moment[3] = {0.02f, 0.12f, 0.0f};
    for (const auto& element : model.m_elements) {
        EXPECT_EQ(element->DrawDXF(0, sgt.get(), sketch), 1);
        EXPECT_EQ(element->DrawDXF(1, sgt.get(), loads), 1);
        EXPECT_EQ(element->DrawDXF(2, sgt.get(), spread), 1);
        EXPECT_EQ(element->DrawDXF(4, sgt.get(), shape), 1);
        EXPECT_EQ(element->DrawDXF(7, sgt.get(), moment), 1);
    }
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "out" / "S13-A";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(sgt->Write_MemDxf_To_File((folder / "frame.dxf").string()), 1);
    CBase_SGT back;
    EXPECT_EQ(back.Read_FileDxf_To_Mem((folder / "frame.dxf").string()), 1);
}

}  // namespace
