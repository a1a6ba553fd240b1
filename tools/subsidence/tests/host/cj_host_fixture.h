#pragma once
// The host program's side of the settlement tool's host-mode tests: the
// committed default project and caisson scheme of the gravity model, read
// with its readers, made into a wharf with levels (top 6.1, seabed −15,
// bed top −17), a backfill top of 2.0, the crane-rail count asked for, and
// loads placed about the earth-pressure plane: a yard load 3 m either side
// of it, a custom strip before it, a custom line load on it and one beyond
// it, a crane with rails at 2 m (front, top 6.3 m) and at the plane + 2 m
// (rear), a mooring force at the bollard and the caisson's stored weight at
// the design low level; one backfill region (γ 18, γ′ 10) behind the
// caisson.

#include <filesystem>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

namespace cj_host {

struct HostFixture {
    static constexpr double kYardQ = 20.0;
    static constexpr double kStructureWeight = 3000.0;
    static constexpr double kStructureArm = 6.0;

    gravitymodel::CGRQWGongCheng project;
    gravitymodel::CGRQWFangAn scheme;
    double plane = 0;  // the earth-pressure plane at the backfill top

    explicit HostFixture(int rails = 2) {
        const std::filesystem::path folder = SUBSIDENCE_HOST_FIXTURES;
        EXPECT_EQ(project.LoadData((folder / "project.txt").string()), 1);
        scheme.CreateData();
        auto f = calcframe::TextFile::Open((folder / "scheme.txt").string(), "rt");
        EXPECT_EQ(scheme.Load_Data(f.get()), 1);
        project.BaseInfo.RailCount = rails;
        project.BaseInfo.FrontBottom = -15.0;
        project.BackfillTop = 2.0;
        gravitymodel::CGRQWDuanMian_ChenXiang& s = Section();
        s.TopLevel = project.BaseInfo.WharfTop;
        s.SeabedLevel = project.BaseInfo.FrontBottom;
        s.BedTopLevel = project.BaseInfo.BedTop;
        s.UpdateDuanMianModel();
        plane = s.GetTYLX(project.BackfillTop);
        AddBackfillRegion();
        AddLoads();
    }

    // One backfill region behind the caisson's back face, γ 18, γ′ 10.
    void AddBackfillRegion() {
        gravitymodel::CSoilLayerDomain& domain = Section().DiCeng.SoilDomain;
        const double x0 = Section().GetTYLX(project.BaseInfo.WharfTop);
        const double top = project.BaseInfo.WharfTop;
        int no = 1001;
        for (auto [x, y] : {std::pair{x0, -17.0}, {120.0, -17.0}, {120.0, top}, {x0, top}}) {
            gravitymodel::CDMDiCeng_Node node;
            node.No = no++;
            node.X = x;
            node.Y = y;
            domain.NodesAdd.push_back(node);
        }
        gravitymodel::CDomainTuCeng region;
        region.Name = "回填中砂";
        region.GamaAbove = 18.0;
        region.GamaBelow = 10.0;
        region.GamaSat = 20.0;
        region.NodeNos = {1001, 1002, 1003, 1004};
        domain.Layers.push_back(region);
    }

    gravitymodel::CGRQWDuanMian_ChenXiang& Section() { return *scheme.DuanMian; }

    static gravitymodel::CMTLoadDuiHuo Strip(double start, double length, double q1, double q2) {
        gravitymodel::CMTLoadDuiHuo load;
        load.StartX = start;
        load.Length = length;
        load.q1 = q1;
        load.q2 = q2;
        return load;
    }

    void AddLoads() {
        for (std::size_t k = 0; k < 2; ++k) {
            gravitymodel::CMTGongYiTiaoJian& route = project.GongYi[k];
            route.DuiHuo2.Count = 1;
            route.DuiHuo2.Items[0] = Strip(plane - 3.0, 6.0, kYardQ, kYardQ);
            route.FenBu1.Count = 1;
            route.FenBu1.Items[0] = Strip(plane - 4.0, 2.0, 10.0, 30.0);
            route.JiZhong1.Count = 2;
            route.JiZhong1.Items[0].x = plane;  // on the plane: listed on the structure, adds nothing
            route.JiZhong1.Items[0].Value = 50.0;
            route.JiZhong1.Items[1].x = plane + 8.0;
            route.JiZhong1.Items[1].Value = 100.0;
            gravitymodel::CMTMenJiLoad& crane = Section().HeZai.Crane[k];
            crane.RearRail = 1;
            crane.R1 = 2.0;
            crane.R2 = plane + 2.0;
            crane.R3 = 6.3;
            crane.RailWidth = 0.5;
            crane.Count = 2;
            crane.A = {};
            crane.B = {};
            crane.C = {};
            crane.D = {};
            crane.A[0] = 250.0;
            crane.A[1] = 300.0;
            crane.B[0] = 200.0;
            crane.B[1] = 150.0;
            crane.C[1] = 12.0;
            crane.D[1] = 9.0;
        }
        gravitymodel::CMTGongYiTiaoJian& first = project.GongYi[0];
        first.FenBu2.Count = 1;
        first.FenBu2.Items[0] = Strip(plane + 1.0, 10.0, 20.0, 20.0);
        first.JiZhong2.Count = 1;
        first.JiZhong2.Items[0].x = plane + 6.0;
        first.JiZhong2.Items[0].Value = 80.0;
        // The caisson's own weight at the design low level, 3000 kN/m at
        // 6 m behind its front.
        gravitymodel::CMTGouJianGravity& weight = Section().HeZai.StructW[2];
        weight.W = kStructureWeight;
        weight.x = Section().GetMainGouJianPtr()->FrontX + kStructureArm;
        auto& ship = Section().HeZai.Ship.R;
        ship.fill(0.0);
        ship[0] = 1.0;    // bollard x
        ship[1] = 0.3;    // bollard height
        ship[4] = 300.0;  // lateral component
        ship[6] = 60.0;   // vertical component
    }
};

}  // namespace cj_host
