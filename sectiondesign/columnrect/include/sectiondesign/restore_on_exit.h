#pragma once
// Puts a stand-in value into a member for the duration of a scope and
// restores the member's own value on every way out of it.

template <class T>
class RestoreOnExit {
public:
    RestoreOnExit(T& slot, T standIn) : slot_(slot), kept_(slot) { slot_ = standIn; }
    ~RestoreOnExit() { slot_ = kept_; }
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    T& slot_;
    T kept_;
};
