#pragma once
// Test-only problem model over the test elements: an element factory by
// the next record's tag, and node binding by the stored node numbers.

#include "elemsolver/fem_base.h"

namespace femtest {

class TestModel : public CFemBase {
public:
    // Reads count records of truss bars and frame beams; 0 (error 201) on
    // another tag or a bad record.
    int LoadElement(int count, std::FILE* file) override;
    // Binds every element to the nodes its stored numbers name and lists
    // the element at each node; 0 (error 201) on a number outside 1..N.
    int SetNodeInElement() override;
};

}  // namespace femtest
