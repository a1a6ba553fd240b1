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
// rows of a table repeat on each page it reaches. A document that already
// fits keeps its sizes.
CALCFRAME_EXPORT void LayOutForPaper(Document& document);

}  // namespace calcframe::doc
