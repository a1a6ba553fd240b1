#pragma once
// Folds the composite case out of the base steps for the length of a scope:
// the last case's loads become the precast loads (kLoads), or the case
// count is lowered by one (kCount); the destructor puts them back on every
// path.

class CMTDieHeBeamSecCalc;

namespace sectiondesign::wharf {

class CompositeFold {
public:
    enum class Mode { kLoads, kCount };
    CompositeFold(CMTDieHeBeamSecCalc& calc, Mode mode);
    ~CompositeFold();
    CompositeFold(const CompositeFold&) = delete;
    CompositeFold& operator=(const CompositeFold&) = delete;

private:
    CMTDieHeBeamSecCalc& calc_;
    Mode mode_;
    double keptM_[2] = {}, keptMk_[2] = {}, keptMq_[2] = {};
    int keptCount_ = 0;
};

}  // namespace sectiondesign::wharf
