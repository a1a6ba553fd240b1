#pragma once
// The host program's side in the host-mode tests: the default project and
// its caisson scheme as the gravity model commits them.

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

namespace wt_test {

struct HostModel {
    gravitymodel::CGRQWGongCheng project;
    gravitymodel::CGRQWFangAn scheme;

    HostModel() {
        const std::filesystem::path folder = WAVETHRUST_HOST_FIXTURES;
        EXPECT_EQ(project.LoadData((folder / "project.txt").string()), 1);
        scheme.CreateData();
        auto f = calcframe::TextFile::Open((folder / "scheme.txt").string(), "rt");
        EXPECT_EQ(scheme.Load_Data(f.get()), 1);
    }
    std::vector<gravitymodel::CMTBoLangLi>& Stored() { return scheme.DuanMian->HeZai.Wave; }
};

}  // namespace wt_test
