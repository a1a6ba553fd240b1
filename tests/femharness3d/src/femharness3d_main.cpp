// femharness3d <command> <args…>: see the usage text.
#include <iostream>
#include <string>
#include <vector>

#include "femharness3d/harness3d.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return femharness3d::RunHarness(args, std::cout, std::cerr);
}
