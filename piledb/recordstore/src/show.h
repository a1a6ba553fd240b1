#pragma once
// The boxes of the database functions.

#include <string>

#include <winport/message_box.h>

namespace recordstore {

inline void Show(const std::string& text, unsigned icon = winport::MB_ICONWARNING) {
    if (!text.empty()) winport::MessageBox(nullptr, text, "提示", winport::MB_OK | icon);
}

}  // namespace recordstore
