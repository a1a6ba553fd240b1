#pragma once
// Library-internal: the one place where the finite-element code reaches the
// calculation framework's message sink and work path.

#include <cstdarg>
#include <string>
#include <utility>
#include <vector>

namespace elemsolver::frame {

std::string WorkPath();                             // the framework's work path
void ShowInfo(const std::string& text);             // one information line
void ShowProgress(int percent);                     // 0..100
void TellError(int code, const std::string& text);  // an error or warning text

// printf-style formatting into a string of any length.
std::string Printf(const char* format, ...) [[gnu::format(printf, 1, 2)]];
std::string VPrintf(const char* format, va_list args);

// Stand-in state until the framework's sink is linked: what the calls above
// recorded, and the work path they answer.
namespace stand_in {
void SetWorkPath(std::string path);
struct Line {
    int code;  // -2 for information lines
    std::string text;
};
std::vector<Line> Lines();
int LastProgress();
void Reset();
}  // namespace stand_in

}  // namespace elemsolver::frame
