#pragma once
// Evaluates a list of circles side by side: a pool of workers, each with
// its own work object, takes the circles by an atomic index; the caller's
// thread takes part. The search context is only read.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "stabilityarc/zhengti_ji_suan.h"

class CZTWDCirclePool {
public:
    struct Circle {
        double x, y, R;
    };
    // What one circle's K is: the context's rule for route r (admissibility,
    // evaluation); called with the evaluating thread's work object.
    using Evaluate = std::function<double(const Circle&, CZTWDCircleWork&)>;

    // threads ≤ 1: every circle on the caller's thread.
    CZTWDCirclePool(int threads, Evaluate evaluate);
    ~CZTWDCirclePool();
    CZTWDCirclePool(const CZTWDCirclePool&) = delete;
    CZTWDCirclePool& operator=(const CZTWDCirclePool&) = delete;

    // K of every circle into ks (same order). False when a stop was
    // requested before all were evaluated (ks then incomplete).
    bool Run(const std::vector<Circle>& circles, std::vector<double>& ks, std::stop_token stop);
    // Circles and slices evaluated by the pool so far (between runs).
    void AddTotals(long& circles, long& slices) const;

private:
    struct Batch {
        const std::vector<Circle>* circles = nullptr;
        std::vector<double>* ks = nullptr;
        std::stop_token stop;
    };
    void Work(std::stop_token poolStop, std::size_t worker);
    // Takes circles of the batch until none is left.
    void Drain(const Batch& batch, CZTWDCircleWork& work);

    Evaluate evaluate_;
    std::vector<CZTWDCircleWork> works_;  // one per thread, the caller's last
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    Batch batch_;  // the batch being evaluated; empty between batches
    std::atomic<std::size_t> next_{0};
    std::size_t busy_ = 0;        // workers inside the batch
    unsigned long generation_ = 0;
    std::vector<std::jthread> workers_;
};
