#pragma once
// Test-only problem model over registered element kinds: an element factory
// by the next record's tag, and node binding by the stored node numbers.

#include <memory>
#include <span>

#include "elemsolver/fem_base.h"

namespace femtest {

// How the test model makes an element of one type tag and where the element
// keeps its stored 1-based node numbers.
struct ElementKind {
    std::unique_ptr<CFemElement> (*make)();
    std::span<int> (*nodeNumbers)(CFemElement& element);
};

// Registers (or replaces) the kind of a tag. Returns true, so a test file
// can register its elements at namespace scope. The truss bar and the plane
// frame beam are registered from the start.
bool RegisterElementKind(int tag, ElementKind kind);

class TestModel : public CFemBase {
public:
    // Reads count records of registered kinds; 0 (error 201) on another tag
    // or a bad record.
    int LoadElement(int count, std::FILE* file) override;
    // Binds every element to the nodes its stored numbers name and lists
    // the element at each node; 0 (error 201) on a number outside 1..N or
    // an element of no registered kind.
    int SetNodeInElement() override;
};

}  // namespace femtest
