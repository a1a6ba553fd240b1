#pragma once
// A prestress block on its own: the member classes store it inside their
// files; this holder's files hold nothing else, which the tests and the
// fuzz target use to read and write the block alone.

#include <memory>
#include <string>

#include <calcframe/text_file.h>

#include "tendoncalc/yyl_data.h"

namespace tendoncalc::testing {

class BlockHolder : public CYYLData_2011 {
public:
    using CYYLData_2011::LoadData;
    using CYYLData_2011::SaveData;

    int LoadData(const std::string& path) override {
        auto f = calcframe::TextFile::Open(path, "rt");
        return f ? LoadData(f.get()) : 0;
    }
    int SaveData(const std::string& path) override {
        auto f = calcframe::TextFile::Open(path, "wt");
        if (!f || !SaveData(f.get())) return 0;
        return f->Close() ? 1 : 0;
    }

    // The block's bytes as written.
    std::string Bytes() {
        auto f = calcframe::TextFile::ToMemory();
        SaveData(f.get());
        return f->Bytes();
    }
};

}  // namespace tendoncalc::testing
