#pragma once
// An offscreen OpenGL context for a test body: without one the test fails
// under QUAY_CI and is skipped elsewhere.

#include <cstdlib>
#include <string>

#include <glport/offscreen.h>

#define QB_OFFSCREEN_CONTEXT_OR_SKIP(context, width, height)                          \
    setenv("LP_NUM_THREADS", "2", 0);                                                 \
    std::string context##Error;                                                       \
    auto context = glport::OffscreenContext::Create(width, height, context##Error);   \
    if (!context) {                                                                   \
        if (std::getenv("QUAY_CI")) FAIL() << "no offscreen OpenGL context: " << context##Error; \
        GTEST_SKIP() << "no offscreen OpenGL context: " << context##Error;            \
    }
