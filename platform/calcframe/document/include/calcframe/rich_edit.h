#pragma once
// Loading texts and documents into a rich text view (the report tabs and
// the prompt view).

#include <string_view>

#include "calcframe_export.h"

namespace ui {
class RichText;
}

// Shows the text as plain text. 1, or 0 for a null view.
CALCFRAME_EXPORT int LoadTextToRichEdit(ui::RichText* view, std::string_view text);

// Shows a file: a name without a leading '/' is taken in G_strWorkPath. A
// document written by CRTF ("{\rtf") is shown as HTML with its pictures
// (registered as images named after the view); any other file as plain text
// (GBK). A missing file empties the view. 1 when a file was shown, else 0.
CALCFRAME_EXPORT int LoadFileToRichEdit(ui::RichText* view, std::string_view name);
