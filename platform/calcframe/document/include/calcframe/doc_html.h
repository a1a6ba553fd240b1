#pragma once
// The document as HTML for the report view (the Qt rich-text subset):
// paragraphs <p style="margin-left">, runs <span style="font-size;color;
// font-weight">, <sub>, <sup>, tables <table border cellspacing=0> with cell
// widths and rowspan from vertical merges, pictures <img src="<prefix><n>">
// with their PNGs (metafiles drawn at 150 dpi). Every text is escaped; the
// HTML refers to nothing but its own images.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calcframe/doc_model.h"

#include "calcframe_export.h"

namespace calcframe::doc {

struct NamedImage {
    std::string name;
    std::vector<std::uint8_t> png;
};

struct HtmlRendition {
    std::string html;
    std::vector<NamedImage> images;
};

inline constexpr int kHtmlPictureDpi = 150;

CALCFRAME_EXPORT HtmlRendition ToHtml(const Document& document, std::string_view imagePrefix = "img");

// Text with &, <, >, " escaped and control characters (but tab) dropped.
std::string EscapeHtml(std::string_view utf8);

}  // namespace calcframe::doc
