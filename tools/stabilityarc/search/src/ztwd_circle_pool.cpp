// The pool that evaluates the circles of one search step.

#include "ztwd_circle_pool.h"

// Spreads each list of circles over a fixed set of threads that sleep between lists. Run publishes
// a batch under the mutex and raises generation_; the workers and the caller then draw indices
// from next_ in Drain, and Run returns after busy_ has fallen to zero. Runs must not overlap,
// because batch_, next_ and busy_ serve a single batch.
CZTWDCirclePool::CZTWDCirclePool(int threads, Evaluate evaluate) : evaluate_(std::move(evaluate)) {
    const std::size_t n = threads > 1 ? static_cast<std::size_t>(threads) : 1;
    works_.resize(n);
    for (std::size_t i = 0; i + 1 < n; ++i)
        workers_.emplace_back([this, i](std::stop_token poolStop) { Work(poolStop, i); });
}

CZTWDCirclePool::~CZTWDCirclePool() {
    for (std::jthread& worker : workers_) worker.request_stop();
    {
        // Taking the mutex here means that a worker which has just tested its wait condition is
        // already asleep when notify_all comes, so it cannot miss it.
        std::lock_guard lock(mutex_);
        ++generation_;
    }
    wake_.notify_all();
    workers_.clear();  // joins
}

void CZTWDCirclePool::Drain(const Batch& batch, CZTWDCircleWork& work) {
    const std::vector<Circle>& circles = *batch.circles;
    for (std::size_t i = next_.fetch_add(1); i < circles.size(); i = next_.fetch_add(1)) {
        if (batch.stop.stop_requested()) return;
        (*batch.ks)[i] = evaluate_(circles[i], work);
    }
}

void CZTWDCirclePool::Work(std::stop_token poolStop, std::size_t worker) {
    unsigned long seen = 0;
    while (true) {
        Batch batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return generation_ != seen || poolStop.stop_requested(); });
            if (poolStop.stop_requested()) return;
            seen = generation_;
            // A batch that ended before this worker woke is gone.
            if (batch_.circles == nullptr) continue;
            // Copied and counted under one lock: Run waits for busy_ under the same mutex, so it
            // cannot return while a counted worker still uses circles and ks.
            batch = batch_;
            ++busy_;
        }
        Drain(batch, works_[worker]);
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        finished_.notify_one();
    }
}

bool CZTWDCirclePool::Run(const std::vector<Circle>& circles, std::vector<double>& ks, std::stop_token stop) {
    ks.assign(circles.size(), kZtwdNoResult);
    if (circles.empty()) return !stop.stop_requested();
    Batch batch{&circles, &ks, stop};
    {
        std::lock_guard lock(mutex_);
        batch_ = batch;
        // Reset while busy_ is 0, so no late fetch_add from the previous batch can skip a circle.
        next_.store(0);
        ++generation_;
    }
    wake_.notify_all();
    Drain(batch, works_.back());
    {
        // Every circle has been taken; wait for the workers still on theirs.
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return busy_ == 0; });
        batch_ = Batch{};
    }
    return !stop.stop_requested();
}

void CZTWDCirclePool::AddTotals(long& circles, long& slices) const {
    for (const CZTWDCircleWork& work : works_) {
        circles += work.circles;
        slices += work.slices;
    }
}
