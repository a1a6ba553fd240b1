#pragma once
// What one fill of a 3D driver keeps while it runs: the indexes that
// answer the edge searches among all elements and among a member's
// elements (what a scan of the array or the list answers), and the
// virtual line members whose loads an area load
// has applied. FillFemData opens one; the searches and the area loads of a
// driver use the one open for it, and without one scan and apply as they
// go.

#include <memory>
#include <vector>

#include "elemsolver_export.h"

class CFemEasy3D;
class CFemElement;
class CJsLineGouJian3D;

namespace elemsolver {

class ELEMSOLVER_EXPORT FillRun3D {
public:
    explicit FillRun3D(CFemEasy3D& driver);
    ~FillRun3D();
    FillRun3D(const FillRun3D&) = delete;
    FillRun3D& operator=(const FillRun3D&) = delete;

    // The run open for the driver, or null.
    static FillRun3D* Of(const CFemEasy3D& driver);

    // The first element of the driver's array, in array order, that
    // holds the segment by FindFemElementByEdge's rule, or null.
    CFemElement* FirstOnEdge(const double* p, const double* q, double tol);
    // The same among a member's list of elements (a list in place for the
    // run; elements appended to it are taken in at the next search).
    CFemElement* FirstOnEdge(const std::vector<CFemElement*>& list, const double* p, const double* q, double tol);
    // True the first time a host is named in this run.
    bool FirstApplication(const CJsLineGouJian3D* host);

    struct State;

private:
    CFemEasy3D& m_driver;
    std::unique_ptr<State> m_state;
};

// Whether an element holds the segment p-q by the edge rule (triangles,
// quadrilaterals with the 0.1 box margin, beams on their line).
ELEMSOLVER_EXPORT bool ElementHoldsEdge3D(CFemElement& element, const double* p, const double* q, double tol);

}  // namespace elemsolver
