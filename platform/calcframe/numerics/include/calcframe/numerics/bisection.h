#pragma once
#include "calcframe/globals.h"

#include "calcframe_export.h"

// A root of f between lo and hi by bisection. Clears JS_ERROR_CODE first.
// Returns lo or hi when f is 0 there. When f(lo) and f(hi) have the same
// sign, or f gives NaN, sets JS_ERROR_CODE to 1 and returns lo. Otherwise
// halves until |hi - lo| <= 1e-10 * max(1, |x|) and returns the midpoint x;
// after 200 halvings without getting there it sets JS_ERROR_CODE to 1 and
// returns the midpoint it has.
CALCFRAME_EXPORT double two_divide_equ(double (*f)(double), double lo, double hi);
