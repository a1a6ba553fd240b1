#pragma once
// Recording of the calls that go through the GL seam. While a recorder is
// alive on a thread, the seam calls of that thread are logged into it (name
// and arguments as doubles) and do not reach libGL; recorders nest.

#include <initializer_list>
#include <string>
#include <vector>

#include "glport_export.h"

namespace glport {

struct RecordedCall {
    std::string name;          // the OpenGL name, e.g. "glBegin"
    std::vector<double> args;  // the arguments in order, widened to double

    bool operator==(const RecordedCall&) const = default;
};

class GLPORT_EXPORT ScopedRecorder {
public:
    ScopedRecorder();
    ~ScopedRecorder();
    ScopedRecorder(const ScopedRecorder&) = delete;
    ScopedRecorder& operator=(const ScopedRecorder&) = delete;

    const std::vector<RecordedCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    // Logs a call into the recorder current on this thread; false (nothing
    // logged) when there is none and the call is to reach libGL.
    static bool Record(const char* name, std::initializer_list<double> args);
    // The stand-in result of glGenLists under the current recorder: the
    // recorder's next free list names 1, 2, … (range of them).
    static unsigned StandInLists(int range);

private:
    std::vector<RecordedCall> calls_;
    unsigned nextList_ = 1;
    ScopedRecorder* previous_;
};

}  // namespace glport
