#pragma once
// What a running search tells the window that shows its progress: the bar's
// range and position and the latest caption. The search writes it from its
// thread; the window reads it from its own, never the other way round.

#include <atomic>
#include <mutex>
#include <string>

class CZTWDSearchProgress {
public:
    // A new rectangle: the bar's range, its position 0.
    void StartRange(int range) {
        done_.store(0, std::memory_order_relaxed);
        range_.store(range, std::memory_order_release);
    }
    void StepCentre() { done_.fetch_add(1, std::memory_order_release); }
    void SetCaption(std::string caption) {
        std::lock_guard lock(mutex_);
        caption_ = std::move(caption);
    }

    int Range() const { return range_.load(std::memory_order_acquire); }
    int Done() const { return done_.load(std::memory_order_acquire); }
    std::string Caption() const {
        std::lock_guard lock(mutex_);
        return caption_;
    }

private:
    std::atomic<int> range_{100};
    std::atomic<int> done_{0};
    mutable std::mutex mutex_;
    std::string caption_;
};
