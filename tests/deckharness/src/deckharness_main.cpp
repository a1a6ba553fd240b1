// deckharness <command> ...: the outside high-pile design program's part
// that drives PierCalc's wave, uplift and deck-slab classes.

#include <iostream>

#include "deckharness/registry.h"

int main(int argc, char** argv) { return deckharness::Run(argc, argv, std::cout, std::cerr); }
