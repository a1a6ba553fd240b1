#pragma once
// Building a control tree from a skin file. The format is described in
// src/skin_format.md.

#include <memory>
#include <string>
#include <string_view>

#include "skinui/controls.h"

#include "skinui_export.h"

namespace skinui {

class CPaintManagerUI;

class IDialogBuilderCallback {
public:
    virtual ~IDialogBuilderCallback() = default;
    // A control for an element the layer does not know, or null.
    virtual std::unique_ptr<CControlUI> CreateControl(std::string_view className) = 0;
};

class SKINUI_EXPORT CDialogBuilder {
public:
    // Builds the tree of the skin file `xmlFile` (a resource name) and
    // sets the window values on `manager`. Null when the file is missing
    // or not a well-formed skin; `LastError` says why.
    std::unique_ptr<CControlUI> Create(std::string_view xmlFile, std::string_view type = {},
                                       IDialogBuilderCallback* callback = nullptr,
                                       CPaintManagerUI* manager = nullptr);
    // The same from the skin text itself.
    std::unique_ptr<CControlUI> CreateFromText(std::string_view xml, IDialogBuilderCallback* callback = nullptr,
                                               CPaintManagerUI* manager = nullptr);
    const std::string& LastError() const { return error_; }

private:
    std::string error_;
};

}  // namespace skinui
