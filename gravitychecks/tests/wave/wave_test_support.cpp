/*
 * Flattens a written calculation document into plain strings so that tests can compare report
 * lines, and computes a wave length without calling the wave rules. Paragraphs and tables are
 * walked in document order; Text builds on Lines, while the colour search goes down to the single
 * runs, where the colour is held.
 */
#include "wave_test_support.h"

#include <cmath>
#include <numbers>
#include <variant>

namespace gcwave_test {

namespace {

// Every paragraph of the document, those of table cells in row order.
std::vector<const calcframe::doc::Paragraph*> Paragraphs(const calcframe::doc::Document& document) {
    std::vector<const calcframe::doc::Paragraph*> paragraphs;
    for (const auto& block : document.blocks) {
        if (const auto* paragraph = std::get_if<calcframe::doc::Paragraph>(&block)) {
            paragraphs.push_back(paragraph);
            continue;
        }
        // A block that is not a paragraph is taken to be a table; std::get throws if it is
        // anything else.
        for (const auto& row : std::get<calcframe::doc::Table>(block).rows)
            for (const auto& cell : row.cells)
                for (const auto& paragraph : cell.paragraphs) paragraphs.push_back(&paragraph);
    }
    return paragraphs;
}

}  // namespace

std::vector<std::string> Lines(const CRTF& writer) {
    std::vector<std::string> lines;
    for (const auto& block : writer.GetDocument().blocks) {
        if (const auto* paragraph = std::get_if<calcframe::doc::Paragraph>(&block)) {
            lines.push_back(calcframe::doc::PlainText(*paragraph));
            continue;
        }
        for (const auto& row : std::get<calcframe::doc::Table>(block).rows) {
            std::string line;
            for (const auto& cell : row.cells) {
                line += "|";
                for (const auto& paragraph : cell.paragraphs) line += calcframe::doc::PlainText(paragraph);
            }
            lines.push_back(line + "|");
        }
    }
    return lines;
}

std::string Text(const CRTF& writer) {
    std::string text;
    for (const std::string& line : Lines(writer)) text += line + "\n";
    return text;
}

int ColourOf(const CRTF& writer, const std::string& part) {
    // The named document has to outlive the loop, because Paragraphs returns pointers into it.
    const calcframe::doc::Document document = writer.GetDocument();
    for (const auto* paragraph : Paragraphs(document))
        for (const auto& run : paragraph->runs)
            if (run.text.find(part) != std::string::npos) return run.rgb;
    return -1;
}

double WaveLength(double T, double d, double g) {
    const double k = 2 * std::numbers::pi * d;
    const double L0 = g * T * T / (2 * std::numbers::pi);
    // Starts from the deep-water length, an upper bound because tanh stays below 1: T 5 and d 10
    // start at 38.99 and settle at 36.5628.
    double L = L0;
    for (int step = 0; step < 100; ++step) {
        const double t = std::tanh(k / L);
        const double f = L - L0 * t;
        // The derivative of tanh(k/L) by L is (1 − t²)·(−k/L²), which brings in the second minus
        // sign.
        const double df = 1 - L0 * (1 - t * t) * (-k / (L * L));
        const double next = L - f / df;
        if (std::fabs(next - L) < 1e-12) return next;
        L = next;
    }
    return L;
}

}  // namespace gcwave_test
