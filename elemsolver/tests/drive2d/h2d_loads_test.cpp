// Load distribution of the horizontal driver.

#include <gtest/gtest.h>

#include "drive2d/h2d_models.h"

namespace {

using namespace drivetest;

}  // namespace
