#pragma once
// The parsed formula: boxes laid out by formula_layout.cpp.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calcframe::formula {

// Spaces around operators, in character heights.
inline constexpr double kRelationSpace = 0.3;
inline constexpr double kBinarySpace = 0.22;
inline constexpr double kTimesSpace = 0.15;
inline constexpr double kThinSpace = 0.06;

struct Node;
using NodePtr = std::unique_ptr<Node>;

struct Node {
    enum class Kind {
        Text,      // text (italic or upright)
        Op,        // an operator sign with space on both sides
        Row,       // kids side by side
        Fraction,  // kids[0] over kids[1]
        Radical,   // square root of kids[0]
        Bracket,   // kids[0] in round brackets
        Sub,       // kids[0] with kids[1] as subscript
        Super,     // kids[0] with kids[1] as superscript
    };
    explicit Node(Kind k) : kind(k) {}
    Kind kind;
    std::string text;
    bool italic = false;
    double space = 0;
    std::vector<NodePtr> kids;
};

// Null when the text does not parse.
NodePtr Parse(std::string_view formula);

}  // namespace calcframe::formula
