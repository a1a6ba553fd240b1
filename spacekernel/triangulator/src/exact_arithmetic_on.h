#pragma once
// Turns the exact predicates on for the lifetime of the guard (the mesh
// checks and the Delaunay constructions), restoring the setting after.

namespace tricore {

class ExactArithmeticOn {
public:
    explicit ExactArithmeticOn(int& noExact) : noExact_(noExact), saved_(noExact) { noExact_ = 0; }
    ~ExactArithmeticOn() { noExact_ = saved_; }
    ExactArithmeticOn(const ExactArithmeticOn&) = delete;
    ExactArithmeticOn& operator=(const ExactArithmeticOn&) = delete;

private:
    int& noExact_;
    int saved_;
};

}  // namespace tricore
