#pragma once
// How the control's arguments reach the pen: texts cut to the byte sizes of
// their kind in GBK, file paths refused beyond 259 bytes, and arrays read by
// the count rule.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sketchcontrol/automation.h"

namespace sketch {

// Buffer sizes in bytes of the text kinds (the text keeps one byte less).
inline constexpr std::size_t kNameBuffer = 50;    // colour, layer, style, line-type names; positions; YqText
inline constexpr std::size_t kLabelBuffer = 100;  // symbol and bar labels; table names
inline constexpr std::size_t kPathBuffer = 260;   // file paths
inline constexpr std::size_t kLongBuffer = 300;   // dimension, leader and drawing-name texts

inline constexpr int kDone = 0;
inline constexpr int kNameTooLong = 2001;
inline constexpr int kIndexBelow = 2010;
inline constexpr int kIndexAbove = 2011;
inline constexpr int kNoDrawing = 2012;
inline constexpr int kArrayLonger = 2013;
inline constexpr int kArrayShorter = 2014;
inline constexpr int kArrayNone = 2015;
inline constexpr int kNot3D = 2020;

// The longest start of the text that fits a buffer of `buffer` bytes.
std::string CutText(std::string_view text, std::size_t buffer);
// Whether a file path fits its buffer (a cut path would name another file).
bool PathFits(std::string_view path);

// The arrays of one call, read in parameter order with the call's count.
// A non-array argument holds no values. The pen gets the smallest count
// any array yielded; the status is that of the last array read, and 2015
// from any array means the pen is not called.
class ArrayReader {
public:
    // The values of the array (count, or count + 1 for the arrays that
    // carry one value more than their count).
    const float* Read(const Variant& array, int count, bool oneExtra = false);
    int Status() const { return status_; }
    bool Empty() const { return empty_; }
    // The count to pass the pen (for a one-extra array: values − 1).
    int Count() const { return count_; }
    // The values read, growable copies for the pen.
    const std::vector<float>& List(std::size_t i) const { return lists_[i]; }

private:
    std::vector<std::vector<float>> lists_;
    int status_ = kDone;
    int count_ = -1;
    bool empty_ = false;
};

}  // namespace sketch
