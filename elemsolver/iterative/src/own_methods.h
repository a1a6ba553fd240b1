/*
 * Solves A x = b by improving a guess, with four interchangeable methods over one shared base.
 * compute must run before solveWithGuess, because it stores the address of A and prepares the
 * preconditioner. Each solve then loops until the relative residual is within tolerance, the
 * iteration limit is reached or, in the Krylov methods, a scalar needed as a divisor is zero. The
 * residual is recomputed from x after each step, so error() describes the returned vector even
 * after an early stop. iterations() and error() are overwritten by the next solve.
 */
#pragma once
// Library-internal iterative methods and the SSOR preconditioner on Eigen
// types, with the interface of Eigen's iterative solvers: compute(A),
// solveWithGuess(b, x0), iterations(), error() (the relative residual),
// setMaxIterations, setTolerance, preconditioner().

#include <Eigen/Core>
#include <Eigen/SparseCore>
#include <cmath>

namespace elemsolver::iterative {

using Matrix = Eigen::SparseMatrix<double, Eigen::RowMajor>;
using Vector = Eigen::VectorXd;

// M = (D + L) D^-1 (D + U), the symmetric Gauss-Seidel split (omega 1).
class SsorPreconditioner {
public:
    template <class MatrixType>
    SsorPreconditioner& compute(const MatrixType& A) {
        // A full copy, so A may be a temporary or a local transpose. The row-major storage lets
        // solve walk row i directly.
        a_ = A;
        diagonal_ = a_.diagonal();
        // A zero diagonal entry would make both sweeps divide by zero; 1 leaves that row unscaled.
        for (Eigen::Index i = 0; i < diagonal_.size(); ++i)
            if (diagonal_[i] == 0.0) diagonal_[i] = 1.0;
        return *this;
    }
    // Applies M^-1 in place: a forward sweep with D + L, a scaling by D, a backward sweep with D +
    // U. With A = [4 1; 1 3] and r = (4, 4), the forward sweep gives (1, 1), the scaling (4, 3)
    // and the backward sweep (0.75, 1).
    Vector solve(const Vector& r) const {
        Vector y = r;
        for (Eigen::Index i = 0; i < a_.rows(); ++i) {
            for (Matrix::InnerIterator it(a_, i); it; ++it)
                if (it.col() < i) y[i] -= it.value() * y[it.col()];
            y[i] /= diagonal_[i];
        }
        y = y.cwiseProduct(diagonal_);
        // Runs from the last row up, since row i needs the final values of the rows after it.
        for (Eigen::Index i = a_.rows() - 1; i >= 0; --i) {
            for (Matrix::InnerIterator it(a_, i); it; ++it)
                if (it.col() > i) y[i] -= it.value() * y[it.col()];
            y[i] /= diagonal_[i];
        }
        return y;
    }
    Eigen::ComputationInfo info() const { return Eigen::Success; }

private:
    Matrix a_;
    Vector diagonal_;
};

// The state every method shares.
template <class Preconditioner>
class MethodBase {
public:
    MethodBase& compute(const Matrix& A) {
        // Only the address is kept: A must outlive the solves, and after a change to its values
        // compute must run again to renew the preconditioner.
        a_ = &A;
        precond_.compute(A);
        return *this;
    }
    void setMaxIterations(int count) { maxIterations_ = count; }
    void setTolerance(double tolerance) { tolerance_ = tolerance; }
    int iterations() const { return iterations_; }
    double error() const { return error_; }
    Preconditioner& preconditioner() { return precond_; }

protected:
    // Relative residual of x; 0 for a zero right-hand side.
    double Residual(const Vector& b, const Vector& x) const {
        const double norm = b.norm();
        // A zero b gives nothing to divide by, so the absolute norm of A x is compared with the
        // tolerance instead.
        return norm > 0.0 ? (b - *a_ * x).norm() / norm : (*a_ * x).norm();
    }
    const Matrix* a_ = nullptr;
    Preconditioner precond_;
    int maxIterations_ = 1000;
    double tolerance_ = 1e-10;
    int iterations_ = 0;
    double error_ = 0.0;
};

// Stationary iterations: Jacobi (x += D^-1 r) or SSOR (x += M^-1 r); the
// preconditioner argument is not used.
template <class Step>
class Stationary : public MethodBase<Step> {
public:
    Vector solveWithGuess(const Vector& b, Vector x) {
        this->iterations_ = 0;
        this->error_ = this->Residual(b, x);
        // A guess already within tolerance returns unchanged with 0 iterations. A NaN residual
        // compares false and also ends the loop.
        while (this->error_ > this->tolerance_ && this->iterations_ < this->maxIterations_) {
            // Converges from any guess only if the spectral radius of I - M^-1 A is below 1.
            x += this->precond_.solve(b - *this->a_ * x);
            ++this->iterations_;
            this->error_ = this->Residual(b, x);
        }
        return x;
    }
};

// Conjugate gradients squared, preconditioned on the right.
template <class Preconditioner>
class Cgs : public MethodBase<Preconditioner> {
public:
    Vector solveWithGuess(const Vector& b, Vector x) {
        const Matrix& A = *this->a_;
        Vector r = b - A * x;
        // Stays fixed for the whole solve; rho and alpha are projections onto it.
        const Vector shadow = r;
        Vector p = Vector::Zero(b.size()), q = p, u;
        double rhoOld = 1.0;
        this->iterations_ = 0;
        this->error_ = this->Residual(b, x);
        while (this->error_ > this->tolerance_ && this->iterations_ < this->maxIterations_) {
            const double rho = shadow.dot(r);
            // A zero rho would make the next beta 0/0; x keeps its last value.
            if (rho == 0.0) break;
            // With beta 0 the first pass reduces to u = p = r, so the initial rhoOld has no
            // effect.
            const double beta = this->iterations_ == 0 ? 0.0 : rho / rhoOld;
            u = r + beta * q;
            p = u + beta * (q + beta * p);
            const Vector pHat = this->precond_.solve(p);
            const Vector v = A * pHat;
            const double alpha = rho / shadow.dot(v);
            q = u - alpha * v;
            // Right preconditioning: one corrected direction updates both x and r, which keeps r
            // the residual of the unpreconditioned system.
            const Vector uHat = this->precond_.solve(Vector(u + q));
            x += alpha * uHat;
            r -= alpha * (A * uHat);
            rhoOld = rho;
            ++this->iterations_;
            this->error_ = this->Residual(b, x);
        }
        return x;
    }
};

// Biconjugate gradients with the transposed system, preconditioned.
template <class Preconditioner>
class BiCg : public MethodBase<Preconditioner> {
public:
    Vector solveWithGuess(const Vector& b, Vector x) {
        const Matrix& A = *this->a_;
        const Matrix At = A.transpose();
        // Built from A^T, which for SSOR and Jacobi gives exactly M^T. It is default-constructed
        // in each solve, so settings made through preconditioner() do not reach it.
        Preconditioner transposed;
        transposed.compute(At);
        Vector r = b - A * x, shadow = r, p, pShadow;
        double rhoOld = 1.0;
        this->iterations_ = 0;
        this->error_ = this->Residual(b, x);
        while (this->error_ > this->tolerance_ && this->iterations_ < this->maxIterations_) {
            const Vector z = this->precond_.solve(r);
            const Vector zShadow = transposed.solve(shadow);
            // Computed before the directions change, as both beta and alpha need it; zero would
            // make the next beta undefined.
            const double rho = z.dot(shadow);
            if (rho == 0.0) break;
            if (this->iterations_ == 0) {
                p = z;
                pShadow = zShadow;
            } else {
                const double beta = rho / rhoOld;
                p = z + beta * p;
                pShadow = zShadow + beta * pShadow;
            }
            const Vector q = A * p;
            const double alpha = rho / pShadow.dot(q);
            x += alpha * p;
            r -= alpha * q;
            // The shadow residual follows A^T with the same alpha, which keeps the two sequences
            // biorthogonal.
            shadow -= alpha * (At * pShadow);
            rhoOld = rho;
            ++this->iterations_;
            this->error_ = this->Residual(b, x);
        }
        return x;
    }
};

// Quasi-minimal residual without look-ahead, the preconditioner applied
// on the left.
template <class Preconditioner>
class Qmr : public MethodBase<Preconditioner> {
public:
    Vector solveWithGuess(const Vector& b, Vector x) {
        const Matrix& A = *this->a_;
        const Matrix At = A.transpose();
        Preconditioner transposed;
        transposed.compute(At);
        Vector r = b - A * x;
        Vector vTilde = r, y = this->precond_.solve(vTilde);
        Vector wTilde = r, z = wTilde;
        // gamma 1, eta -1 and theta 0 are the neutral start of the recurrences below; the first
        // pass does not read epsilon.
        double rho = y.norm(), xi = z.norm(), gamma = 1.0, eta = -1.0, theta = 0.0, epsilon = 1.0;
        Vector p, q, d, s, v, w, pTilde;
        this->iterations_ = 0;
        this->error_ = this->Residual(b, x);
        while (this->error_ > this->tolerance_ && this->iterations_ < this->maxIterations_) {
            // Both norms are divisors in the scaling that follows.
            if (rho == 0.0 || xi == 0.0) break;
            v = vTilde / rho;
            y /= rho;
            w = wTilde / xi;
            z /= xi;
            const double delta = z.dot(y);
            if (delta == 0.0) break;
            const Vector yTilde = y;
            const Vector zTilde = transposed.solve(z);
            if (this->iterations_ == 0) {
                p = yTilde;
                q = zTilde;
            } else {
                // rho, xi and epsilon still hold the values from the end of the previous pass
                // here.
                p = yTilde - (xi * delta / epsilon) * p;
                q = zTilde - (rho * delta / epsilon) * q;
            }
            pTilde = A * p;
            epsilon = q.dot(pTilde);
            if (epsilon == 0.0) break;
            const double beta = epsilon / delta;
            vTilde = pTilde - beta * v;
            y = this->precond_.solve(vTilde);
            // Saved before rho is overwritten: theta takes the new norm, eta the old one.
            const double rhoOld = rho;
            rho = y.norm();
            wTilde = At * q - beta * w;
            z = wTilde;
            xi = z.norm();
            const double thetaOld = theta, gammaOld = gamma;
            theta = rho / (gammaOld * std::fabs(beta));
            // Lies between 0 and 1, and becomes 0 only when theta squared overflows. With new rho
            // 3, beta 4 and gammaOld 1, theta is 0.75 and gamma 0.8; with rhoOld 2, the first eta
            // is 2 * 0.64 / 4 = 0.32.
            gamma = 1.0 / std::sqrt(1.0 + theta * theta);
            if (gamma == 0.0) break;
            eta = -eta * rhoOld * gamma * gamma / (beta * gammaOld * gammaOld);
            if (this->iterations_ == 0) {
                d = eta * p;
                s = eta * pTilde;
            } else {
                // Carries part of the previous step into d, which smooths the residual's course
                // compared with BiCG.
                const double carry = (thetaOld * gamma) * (thetaOld * gamma);
                d = eta * p + carry * d;
                s = eta * pTilde + carry * s;
            }
            x += d;
            r -= s;
            ++this->iterations_;
            this->error_ = this->Residual(b, x);
        }
        return x;
    }
};

// Jacobi step: x += D^-1 r.
class JacobiStep {
public:
    template <class MatrixType>
    JacobiStep& compute(const MatrixType& A) {
        inverse_ = A.diagonal();
        // A zero diagonal entry gets factor 1, so its residual passes through: diagonal (4, 0)
        // turns r = (8, 3) into (2, 3).
        for (Eigen::Index i = 0; i < inverse_.size(); ++i) inverse_[i] = inverse_[i] != 0.0 ? 1.0 / inverse_[i] : 1.0;
        return *this;
    }
    Vector solve(const Vector& r) const { return r.cwiseProduct(inverse_); }

private:
    Vector inverse_;
};

}  // namespace elemsolver::iterative
