#pragma once
// "补充说明": the note dialog of the member dialog. It edits the note of a
// member's data; "确认" takes the text, asks the host window to save and
// closes with OK.

#include <ui/dialog.h>

#include "piercalc_export.h"

class CGzJsBase_GJ;

class PIERCALC_EXPORT CDlgGJ_Note : public ui::Dialog {
public:
    static constexpr int kTemplateId = 32400;
    static constexpr int kIdText = 32401;
    static constexpr int kIdConfirm = 32616;
    static constexpr int kSaveCommand = 32618;  // sent to the host window

    CDlgGJ_Note(CGzJsBase_GJ* data, ui::Window* host, ui::Window* owner = nullptr);

    bool OnInitDialog() override;
    // Replaces the text by the note of the data.
    void RefillText();

    CGzJsBase_GJ* m_pData;
    ui::Window* m_pHost;
};
