#pragma once
// A private folder for one test, removed with everything in it.

#include "qbtest/scratch_folder.h"

namespace winport_test {

class ScratchFolder : public qbtest::ScratchFolder {
public:
    ScratchFolder() : qbtest::ScratchFolder("winport-test") {}
};

}  // namespace winport_test
