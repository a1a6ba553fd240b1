// The control's library: the calculation framework runs in its mode for use
// inside a control from the moment the library is loaded.
#include <calcframe/globals.h>

namespace {

[[maybe_unused]] const bool kForOcxUse = [] {
    SetForOcxUse(1);
    return true;
}();

}  // namespace
