// The display names of action and combination types.

#include "gravitychecks/action_types.h"

const std::array<std::string, 4> G_strActionType{"永久作用", "可变作用", "地震作用", "偶然作用"};
const std::array<std::string, 4> G_strActCombType{"持久组合", "短暂组合", "地震组合", "偶然组合"};
