#pragma once
// A font of the 3D view's texts, matched to an installed face by
// fontconfig ("Arial", "Times New Roman", "Verdana"; Chinese face names such
// as "宋体" take WenQuanYi Micro Hei), and text rendered in it into a
// one-bit bitmap for Bitmap.

#include <string>
#include <vector>

#include "spacekernel_export.h"

struct ViewFont {
    std::string face = "Arial";
    int pixelHeight = 16;
    int weight = 400;  // 400 normal, 700 bold
};

// Rows bottom-up, each padded to 32 bits, bit 7 of a byte leftmost; a set
// bit is a covered pixel, every other bit 0.
struct TextBitmap {
    int width = 0;        // pixels the text covers across
    int paddedWidth = 0;  // width rounded up to 32
    int height = 0;       // the font's line height
    int baseline = 0;     // rows below the base line (from the bottom)
    std::vector<unsigned char> bits;

    bool Covered(int column, int rowFromBottom) const;
};

// The text (UTF-8) rendered by FreeType; empty (no rows) for an empty text
// or when no face can be loaded.
SPACEKERNEL_EXPORT TextBitmap RenderTextBitmap(const std::string& text, const ViewFont& font);
// The font file fontconfig chooses for the face (empty when none).
SPACEKERNEL_EXPORT std::string MatchFontFile(const ViewFont& font);
