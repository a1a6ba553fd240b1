#pragma once
// Helpers shared by the calculation dialog's sources: the pixel layout of
// its own windows and the run record's steps.

#include <string>

#include <ui/types.h>

#include "dialogshell/run_record.h"

namespace dialogshell::detail {

constexpr ui::Rect kTabRect{5, 5, 520, 440};
constexpr int kTabHeader = 30;
// Where the input page and the result views of the tabs sit.
constexpr ui::Rect kTabPageRect{kTabRect.left + 2, kTabRect.top + kTabHeader, kTabRect.right - 2, kTabRect.bottom - 2};
constexpr ui::Rect kFigureRect{530, 5, 775, 200};
constexpr ui::Rect kPromptRect{530, 205, 775, 320};
constexpr ui::Rect kInfoRect{530, 325, 775, 440};

inline constexpr const char* kNotice = "提示";

inline std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

inline void Step(const std::string& step) { MutableRunRecord().steps.push_back(step); }

}  // namespace dialogshell::detail
