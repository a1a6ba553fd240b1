#include "calcframe/numerics/js_error_code.h"

// The status belongs with the framework's file services, which define it
// there; this weak definition lets the numerics link on their own and gives
// way to that definition when both are in the library.
[[gnu::weak]] int JS_ERROR_CODE = 0;
