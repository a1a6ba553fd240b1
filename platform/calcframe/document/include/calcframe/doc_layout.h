#pragma once
// Fitting a document to its page before it is written.

#include "calcframe/doc_model.h"

#include "calcframe_export.h"

namespace calcframe::doc {

// Lays the document out for the A4 text width: every table and picture
// fits within it, no cell is narrower than its longest unbreakable word
// (numbers never wrap) unless the table cannot fit otherwise, a table that
// cannot fit at its font is set one font step smaller, headings and the
// labels of tables and pictures keep with what follows them, and the title
// rows of a table repeat on each page it reaches, and no row asks for more
// height than one line of its largest text. A document that already fits
// keeps its sizes.
CALCFRAME_EXPORT void LayOutForPaper(Document& document);

// Puts a picture beside a table, in a column without borders on its right
// merged over all its rows: the table's columns narrow to what their text
// needs (with some room to spare) and the picture takes the width left up
// to its own, keeping its aspect. false, and the table unchanged, when less
// than `minWidthTwips` (or the picture's width, when smaller) is left.
CALCFRAME_EXPORT bool PlaceBeside(Table& table, Picture picture, int minWidthTwips);
// The widest picture PlaceBeside can put beside the table (0: none).
CALCFRAME_EXPORT int WidthBeside(const Table& table);

}  // namespace calcframe::doc
