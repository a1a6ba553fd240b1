/*
 * Fills a rich-text view from a string or a file. A file is parsed as RTF and shown as HTML, its
 * pictures registered under the names the HTML uses; if parsing fails, its bytes are shown as GBK
 * text.
 */
#include "calcframe/rich_edit.h"

#include <winport/encoding.h>
#include <winport/format.h>
#include <winport/text_file.h>

#include <ui/controls.h>
#include <ui/requests.h>

#include "calcframe/doc_html.h"
#include "calcframe/doc_rtf.h"
#include "calcframe/globals.h"

int LoadTextToRichEdit(ui::RichText* view, std::string_view text) {
    if (!view) return 0;
    view->SetPlainText(text);
    return 1;
}

int LoadFileToRichEdit(ui::RichText* view, std::string_view name) {
    if (!view) return 0;
    // A relative name is joined to the work path as it stands, with no separator added.
    const std::string path = !name.empty() && name.front() == '/' ? std::string(name) : G_strWorkPath + std::string(name);
    std::string bytes;
    if (name.empty() || !winport::ReadFileBytes(path, bytes)) {
        // Clears the view so that the previous document does not stay on show.
        view->SetPlainText({});
        return 0;
    }
    calcframe::doc::Document document;
    if (calcframe::doc::ReadRtf(bytes, document) != 1) {
        view->SetPlainText(winport::GbkToUtf8(bytes).text);
        return 1;
    }
    // Image names of this view: showing another document replaces them.
    const std::string prefix = winport::Format("richtext%p_img", static_cast<const void*>(view));
    calcframe::doc::HtmlRendition html = calcframe::doc::ToHtml(document, prefix);
    // The HTML refers to the pictures by name, so they are registered before the view gets it.
    for (auto& image : html.images) ui::RegisterImage(image.name, std::move(image.png));
    view->SetHtml(html.html);
    return 1;
}
