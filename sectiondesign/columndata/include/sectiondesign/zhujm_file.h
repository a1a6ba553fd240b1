#pragma once
// The column member data file and the column result file both open with the
// tag line "ZhuJM20". The line after it marks the kind; it is a comment, so
// every reader skips it and older unmarked files read as before.

#include <string_view>

namespace sectiondesign {

inline constexpr std::string_view kZhuJMTag = "ZhuJM20";
inline constexpr std::string_view kZhuJMDataMark = "##ZhuJM20:data";
inline constexpr std::string_view kZhuJMResultMark = "##ZhuJM20:result";

}  // namespace sectiondesign
