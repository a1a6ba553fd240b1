/*
 * Holds the work path, the message lines and the last progress figure in one record for the whole
 * process. Callers add messages and progress, and the functions in stand_in set the path and read
 * back or clear what was gathered. Each function that touches the record takes its mutex first and
 * hands out copies, so a returned list does not change afterwards. Reset leaves the work path in
 * place.
 */
#include "elemsolver/internal/calc_frame_link.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace elemsolver::frame {
namespace {

struct StandIn {
    std::mutex mutex;
    std::string workPath;
    std::vector<stand_in::Line> lines;
    int progress = 0;
};

StandIn& State() {
    static StandIn state;
    return state;
}

constexpr int kInfoCode = -2;

}  // namespace

std::string WorkPath() {
    std::lock_guard lock(State().mutex);
    return State().workPath;
}

void ShowInfo(const std::string& text) {
    std::lock_guard lock(State().mutex);
    State().lines.push_back({kInfoCode, text});
}

void ShowProgress(int percent) {
    std::lock_guard lock(State().mutex);
    State().progress = percent < 0 ? 0 : percent > 100 ? 100 : percent;
}

void TellError(int code, const std::string& text) {
    std::lock_guard lock(State().mutex);
    State().lines.push_back({code, text});
}

std::string VPrintf(const char* format, va_list args) {
    va_list again;
    // The first vsnprintf only measures and uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // The extra one is for the terminating null, which falls on the string's own terminator.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = VPrintf(format, args);
    va_end(args);
    return text;
}

namespace stand_in {

void SetWorkPath(std::string path) {
    std::lock_guard lock(State().mutex);
    State().workPath = std::move(path);
}

std::vector<Line> Lines() {
    std::lock_guard lock(State().mutex);
    return State().lines;
}

int LastProgress() {
    std::lock_guard lock(State().mutex);
    return State().progress;
}

void Reset() {
    std::lock_guard lock(State().mutex);
    State().lines.clear();
    State().progress = 0;
}

}  // namespace stand_in
}  // namespace elemsolver::frame
