// Fuzz target of the single-position hoisting data file: read, check,
// calculate (see toolframe/data_file_fuzz.h). The boxes of the checks and
// of a failed case are answered silently.

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>
#include <winport/message_box.h>

#include "pilehoist/ldd_tool.h"

namespace {

// The hoisting data with the record reader and writer the fuzz body calls.
struct HoistData : C6DDData {
    int ReadData(calcframe::TextFile& f) { return LoadData(&f); }
    int WriteData(calcframe::TextFile& f) { return SaveData(&f); }
};

struct SilentBoxes : winport::MessageBoxBackend {
    int Show(const winport::MessageBoxRequest& request) override { return winport::DefaultAnswer(request.flags); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static SilentBoxes boxes;
    winport::ScopedMessageBoxBackend silent(&boxes);
    return toolframe::FuzzDataFileAndCalculate<HoistData, pilehoist::C6DDJiSuan, pilehoist::C6DDResult>(bytes, size);
}
