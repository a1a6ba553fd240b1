#pragma once
// The host program's side of the host-mode tests: the committed default
// project and caisson scheme of the gravity model, read with its readers,
// then made into a wharf the earth-pressure tool can work on: levels (top
// 6.1, seabed −15, bed top −17, bed bottom −18), the earth-pressure line
// at x = 12.4, one backfill region behind it (γ 18, γ′ 10,
// φ 30, c 0), a construction fill level of 2.0, the crane-rail count asked
// for and loads before, across and beyond X0 = 12.4.

#include <filesystem>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

namespace ettest {

struct HostFixture {
    static constexpr double kX0 = 12.4;  // earth-pressure line of the caisson back

    gravitymodel::CGRQWGongCheng project;
    gravitymodel::CGRQWFangAn scheme;

    explicit HostFixture(int rails = 2, bool withLoads = true) {
        const std::filesystem::path folder = EARTHTHRUST_HOST_FIXTURES;
        EXPECT_EQ(project.LoadData((folder / "project.txt").string()), 1);
        scheme.CreateData();
        auto f = calcframe::TextFile::Open((folder / "scheme.txt").string(), "rt");
        EXPECT_EQ(scheme.Load_Data(f.get()), 1);
        project.BaseInfo.RailCount = rails;
        project.BaseInfo.FrontBottom = -15.0;
        project.BackfillTop = 2.0;
        // The section's levels from the project, as the host program keeps
        // them (the files do not hold them).
        gravitymodel::CGRQWDuanMian_ChenXiang& s = Section();
        s.TopLevel = project.BaseInfo.WharfTop;
        s.SeabedLevel = project.BaseInfo.FrontBottom;
        s.BedTopLevel = project.BaseInfo.BedTop;
        s.UpdateDuanMianModel();
        AddBackfillRegion();
        if (withLoads) AddLoads();
    }

    gravitymodel::CGRQWDuanMian_ChenXiang& Section() { return *scheme.DuanMian; }

    void AddBackfillRegion() {
        gravitymodel::CSoilLayerDomain& domain = Section().DiCeng.SoilDomain;
        const double top = project.BaseInfo.WharfTop;
        int no = 1001;
        for (auto [x, y] : {std::pair{kX0, -17.0}, {80.0, -17.0}, {80.0, top}, {kX0, top}}) {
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
        region.CAbove = region.CBelow = 0.0;
        region.FaiAbove = region.FaiBelow = 30.0;
        region.NodeNos = {1001, 1002, 1003, 1004};
        domain.Layers.push_back(region);
    }

    static gravitymodel::CMTLoadDuiHuo Yard(double start, double length, double q) {
        gravitymodel::CMTLoadDuiHuo load;
        load.StartX = start;
        load.Length = length;
        load.q1 = load.q2 = q;
        return load;
    }

    void AddLoads() {
        for (std::size_t k = 0; k < 2; ++k) {
            gravitymodel::CMTGongYiTiaoJian& route = project.GongYi[k];
            route.DuiHuo1.Count = 2;
            route.DuiHuo1.Items[0] = Yard(2.0, 5.0, 20.0);    // ends left of X0: left out
            route.DuiHuo1.Items[1] = Yard(10.0, 20.0, 30.0);  // across X0: cut there
            route.DuiHuo2.Count = 1;
            route.DuiHuo2.Items[0] = Yard(20.0, 10.0, 15.0);  // beyond X0
            route.FenBu1.Count = 1;
            route.FenBu1.Items[0] = Yard(kX0 - 1.0, 4.0, 10.0);
            route.FenBu1.Items[0].q2 = 20.0;
            route.JiZhong1.Count = 2;
            route.JiZhong1.Items[0].x = 5.0;  // on the structure: left out
            route.JiZhong1.Items[0].Value = 50.0;
            route.JiZhong1.Items[1].x = 20.0;
            route.JiZhong1.Items[1].Value = 100.0;
            gravitymodel::CMTMenJiLoad& crane = Section().HeZai.Crane[k];
            crane.RearRail = 1;
            crane.R2 = 16.0;
            crane.RailWidth = 0.5;
            crane.Count = 2;
            crane.B[0] = 200.0;
            crane.B[1] = 150.0;
        }
        gravitymodel::CMTGongYiTiaoJian& first = project.GongYi[0];
        first.FenBu2.Count = 1;
        first.FenBu2.Items[0] = Yard(10.0, 10.0, 20.0);
        first.JiZhong2.Count = 1;
        first.JiZhong2.Items[0].x = 18.0;
        first.JiZhong2.Items[0].Value = 80.0;
    }
};

}  // namespace ettest
