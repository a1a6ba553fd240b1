#pragma once
// The document as RTF and back.
//
// Written: {\rtf1\ansi\ansicpg936\deff0\uc1, fonts f0 SimSun (charset 134)
// and f1 Times New Roman, colours 1 black, 2 green, 3 blue, 4 grey,
// 5 orange, 6 red and then the other colours the runs use, A4 with 25 mm
// margins. Paragraphs are \pard\li…[\keepn][\tx…] with one group per run
// ({\f\fs\b\i\ul\cf[\sub|\super] text}) and \par; table rows are \trowd
// \trleft\trrh[\trhdr], per cell [\clvmgf|\clvmrg] \clbrdr…\brdrs\brdrw… \cellx,
// then \pard\intbl paragraphs, \cell per cell and \row; pictures are
// {\pict\wmetafile8 …} or {\pict\pngblip …} with hex data. Text outside
// ASCII is \uN? (signed 16-bit, surrogate pairs), "\\", "{", "}" are
// escaped and control bytes dropped: the file is ASCII with LF lines.

#include <string>
#include <string_view>

#include "calcframe/doc_model.h"

#include "calcframe_export.h"

namespace calcframe::doc {

CALCFRAME_EXPORT std::string WriteRtf(const Document& document);

// Reads the subset above (and \'hh as GBK, \plain, \b0, \i0, \ul0,
// \ulnone, \nosupersub, \line, \tab): unknown control words are ignored,
// unknown starred destinations skipped; groups nest at most 256 deep
// (deeper groups are skipped) and picture data and \bin are bounded by the
// bytes left. 1 with `out` filled, 0 when the bytes are not RTF.
CALCFRAME_EXPORT int ReadRtf(std::string_view bytes, Document& out);

// The run's text in RTF (ASCII).
std::string EscapeRtfText(std::string_view utf8);

}  // namespace calcframe::doc
