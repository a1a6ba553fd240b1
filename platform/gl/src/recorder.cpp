/*
 * Keeps one current recorder per thread, each remembering the one it displaced, so recorders must
 * end in the reverse order of their creation.
 */
#include "glport/recorder.h"

namespace glport {
namespace {
thread_local ScopedRecorder* current_recorder = nullptr;
}

ScopedRecorder::ScopedRecorder() : previous_(current_recorder) { current_recorder = this; }

ScopedRecorder::~ScopedRecorder() { current_recorder = previous_; }

bool ScopedRecorder::Record(const char* name, std::initializer_list<double> args) {
    if (current_recorder == nullptr) return false;
    current_recorder->calls_.push_back({name, std::vector<double>(args)});
    return true;
}

unsigned ScopedRecorder::StandInLists(int range) {
    // With nextList_ at 5, a range of 3 returns 5 and leaves 8; a range of 0 or less reserves
    // nothing.
    const unsigned first = current_recorder->nextList_;
    current_recorder->nextList_ += range > 0 ? static_cast<unsigned>(range) : 0u;
    return first;
}

}  // namespace glport
