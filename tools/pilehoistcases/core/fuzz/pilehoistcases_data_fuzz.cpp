// Fuzz target of the multi-case hoisting data file: read, check, calculate
// (see toolframe/data_file_fuzz.h). The sweep costs one lifting position
// per angle step, so data of more than kMostRuns positions is read and
// checked but not swept. The boxes are answered silently.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>
#include <winport/message_box.h>

#include "pilehoistcases/lddm_tool.h"

namespace {

constexpr double kMostRuns = 400;

struct HoistCasesData : C6DDDataMGK {
    int ReadData(calcframe::TextFile& f) { return LoadData(&f); }
    int WriteData(calcframe::TextFile& f) { return SaveData(&f); }
};

struct SilentBoxes : winport::MessageBoxBackend {
    int Show(const winport::MessageBoxRequest& request) override { return winport::DefaultAnswer(request.flags); }
};

struct FewRuns {
    bool operator()(const HoistCasesData& data) const {
        double runs = 0;
        for (int i = 0; i < std::clamp(data.m_nGKNum, 0, C6DDDataMGK::kMaxCases); ++i) {
            const double* g = data.m_GK[i].m_dValue;
            const double step = g[C6DDGongKuang::kStep];
            if (step > 0) runs += std::max(0.0, (g[C6DDGongKuang::kEnd] - g[C6DDGongKuang::kStart]) / step);
        }
        return runs <= kMostRuns;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static SilentBoxes boxes;
    winport::ScopedMessageBoxBackend silent(&boxes);
    return toolframe::FuzzDataFileAndCalculate<HoistCasesData, pilehoistcases::C6DDMGKJiSuan,
                                               pilehoistcases::C6DDMGKResult>(bytes, size, FewRuns{});
}
