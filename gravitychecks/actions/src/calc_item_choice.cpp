// The calculation-item choice of a combination.

#include <algorithm>

#include <calcframe/easy_input.h>
#include <winport/message_box.h>

#include "gravitychecks/mt_action.h"

namespace {

// Lets the user tick the combination's calculation items and takes the choice over only when the
// form is confirmed. The form is bound to a copy of the items, and the loop shows it again for as
// long as the resulting choice breaks the rule on empty selections.
constexpr const char* kTitle = "计算内容选择";

template <class Items>
bool AnySelected(const Items& items, int count) {
    return std::any_of(items.begin(), items.begin() + count, [](const CMTActCombCalItem& item) {
        return item.selected != 0;
    });
}

}  // namespace

int CMTActionCombination::DoCalItemSel(int allowEmpty) {
    const int count = std::clamp(calcItemCount, 0, kMaxCalcItems);
    // No check box could ever satisfy the rule: nothing to ask.
    if (count == 0 && allowEmpty == 0) return 0;
    auto working = calcItems;
    CEasyInput form(125, 100);
    for (int i = 0; i < count; ++i) form.AddCheck(working[static_cast<std::size_t>(i)].name, &working[static_cast<std::size_t>(i)].selected);
    for (;;) {
        const int result = form.DoInput(kTitle, 1, 1, 0);
        const bool confirmed = result == 1;
        // The set tested is the one that would stay in force: the edited copy after a confirm, the
        // stored items after a cancel. So a cancel also brings the form back when nothing is
        // selected in the stored items and allowEmpty is 0.
        if (allowEmpty == 0 && !AnySelected(confirmed ? working : calcItems, count)) {
            winport::MessageBox(nullptr, "不能没有任何计算内容！", kTitle, winport::MB_OK | winport::MB_ICONERROR);
            continue;
        }
        if (confirmed)
            for (int i = 0; i < count; ++i) {
                calcItems[static_cast<std::size_t>(i)].name = working[static_cast<std::size_t>(i)].name;
                calcItems[static_cast<std::size_t>(i)].selected = working[static_cast<std::size_t>(i)].selected;
            }
        return result;
    }
}
