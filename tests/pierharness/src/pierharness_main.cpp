// pierharness <command> ...: the outside high-pile design program's part.

#include <iostream>

#include "pierharness/registry.h"

int main(int argc, char** argv) { return pierharness::Run(argc, argv, std::cout, std::cerr); }
