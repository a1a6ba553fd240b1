#pragma once
// Reading back what the wave rules wrote into a document, and an
// independent wave length for the examples.

#include <string>
#include <vector>

#include <calcframe/rtf.h>

namespace gcwave_test {

// The document's paragraphs as plain text (markup resolved: "d`1~" reads
// "d1"); a table row is one line of its cells, each closed by "|"
// ("|8.1.2.1 (1)|T*||8.000|s|").
std::vector<std::string> Lines(const CRTF& writer);
// All paragraphs joined with "\n".
std::string Text(const CRTF& writer);
// The colour (0xRRGGBB) of the first run containing `part`, or -1.
int ColourOf(const CRTF& writer, const std::string& part);
// L = gT²/2π·tanh(2πd/L) by Newton's method on f(L) = L − L0·tanh(2πd/L).
double WaveLength(double T, double d, double g = 9.8);

}  // namespace gcwave_test
