#pragma once
// The framework's calculation status: 0, or nonzero after a failed step
// (a failed file open, a bisection without a root, ...). Callers read it
// after the call that may set it.
extern int JS_ERROR_CODE;
