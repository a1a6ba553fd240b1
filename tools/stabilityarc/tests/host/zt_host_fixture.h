#pragma once
// The host program's side of the stability tool's host-mode tests: the
// committed default project and caisson scheme of the gravity model, read
// with its readers, made into a wharf with a backfill region behind the
// caisson (x from 12.4 to 80, bed bottom to the wharf top), three crane
// rails (two process routes) with yard, concentrated and construction-time
// loads and one crane case of each route.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

namespace zttest {

struct HostWharf {
    static constexpr double kBackX = 12.4;  // the caisson's back

    gravitymodel::CGRQWGongCheng project;
    gravitymodel::CGRQWFangAn scheme;

    explicit HostWharf(int rails = 3, bool withSlab = true) {
        const std::filesystem::path folder = STABILITYARC_HOST_FIXTURES;
        EXPECT_EQ(project.LoadData((folder / "project.txt").string()), 1);
        scheme.CreateData();
        auto f = calcframe::TextFile::Open((folder / "scheme.txt").string(), "rt");
        EXPECT_EQ(scheme.Load_Data(f.get()), 1);
        project.BaseInfo.RailCount = rails;
        gravitymodel::CGRQWDuanMian_ChenXiang& s = Section();
        if (!withSlab) s.GaiBan.Width = 0.0;
        // The section's levels from the project, as the host program keeps
        // them (the files do not hold them).
        s.TopLevel = project.BaseInfo.WharfTop;
        s.SeabedLevel = project.BaseInfo.FrontBottom;
        s.BedTopLevel = project.BaseInfo.BedTop;
        s.UpdateDuanMianModel();
        AddBackfill();
        AddLoads();
    }

    gravitymodel::CGRQWDuanMian_ChenXiang& Section() { return *scheme.DuanMian; }

    void AddBackfill() {
        gravitymodel::CSoilLayerDomain& domain = Section().DiCeng.SoilDomain;
        const double top = project.BaseInfo.WharfTop;
        const double bottom = Section().JiChuang.GetGCBottom();
        int no = 1001;
        for (auto [x, y] : {std::pair{kBackX, bottom}, {80.0, bottom}, {80.0, top}, {kBackX, top}}) {
            gravitymodel::CDMDiCeng_Node node;
            node.No = no++;
            node.X = x;
            node.Y = y;
            domain.NodesAdd.push_back(node);
        }
        gravitymodel::CDomainTuCeng region;
        region.Name = "回填块石";
        region.GamaAbove = 18.0;
        region.GamaSat = 20.0;
        region.GamaBelow = 11.0;
        region.CAbove = region.CBelow = 0.0;
        region.FaiAbove = region.FaiBelow = 40.0;
        region.NodeNos = {1001, 1002, 1003, 1004};
        domain.Layers.push_back(region);
        // A region without any node: the translation drops it.
        gravitymodel::CDomainTuCeng empty;
        empty.Name = "无节点";
        domain.Layers.push_back(empty);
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
            route.DuiHuo1.Count = 1;
            route.DuiHuo1.Items[0] = Yard(20.0, 10.0, 20.0 + 10.0 * static_cast<double>(k));
            route.DuiHuo2.Count = 1;
            route.DuiHuo2.Items[0] = Yard(30.0, 20.0, 30.0);
            route.JiZhong1.Count = 1;
            route.JiZhong1.Items[0].x = 25.0;
            route.JiZhong1.Items[0].Value = 100.0;
            gravitymodel::CMTMenJiLoad& crane = Section().HeZai.Crane[k];
            crane.RearRail = 1;
            crane.R1 = 3.0;
            crane.R2 = 16.0 + 2.0 * static_cast<double>(k);
            crane.RailWidth = 0.5;
            crane.Count = 2;
            crane.A = {};
            crane.B = {};
            crane.A[0] = 250.0;
            crane.A[1] = 300.0;
            crane.B[0] = 200.0;
            crane.B[1] = 150.0;
        }
        gravitymodel::CMTGongYiTiaoJian& first = project.GongYi[0];
        first.FenBu2.Count = 1;
        first.FenBu2.Items[0] = Yard(15.0, 10.0, 10.0);
    }
};

}  // namespace zttest
