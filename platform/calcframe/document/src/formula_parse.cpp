// The formula notation parsed into a tree of boxes to lay out.
#include "formula_tree.h"

#include "calcframe/formula.h"

#include <algorithm>
#include <array>
#include <utility>

namespace calcframe::formula {
namespace {

// Han is a run of bytes from 0x80 up, in whatever script; Other is a printable character without a
// meaning here.
enum class Tok { Number, Ident, Han, Op, LParen, RParen, Sub, Sup, Close, Comma, Other, End };

struct Token {
    Tok kind;
    std::string text;
};

bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Does not fail: an unknown character becomes Other, and control characters are dropped. The
// closing End token lets the parser look at t_[i_] without a bounds check, as it does not step
// past End.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        const std::size_t start = i;
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (IsDigit(c) || (c == '.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
            while (i < s.size() && (IsDigit(s[i]) || s[i] == '.')) ++i;
            // Dots are not counted: "1.2.3" is one Number and "3." keeps its dot, while a lone "."
            // becomes Other.
            out.push_back({Tok::Number, std::string(s.substr(start, i - start))});
        } else if (IsAlpha(c)) {
            while (i < s.size() && (IsAlpha(s[i]) || IsDigit(s[i]))) ++i;
            out.push_back({Tok::Ident, std::string(s.substr(start, i - start))});
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            while (i < s.size() && static_cast<unsigned char>(s[i]) >= 0x80) ++i;
            // Lead and following bytes of a UTF-8 character are both 0x80 or above, so the
            // character is not split.
            out.push_back({Tok::Han, std::string(s.substr(start, i - start))});
        } else if ((c == '*' || c == '<' || c == '>') && i + 1 < s.size() && s[i + 1] == (c == '*' ? '*' : '=')) {
            // Tested before the single characters, or "<=" would come out as "<" and "=". "***"
            // gives "**" and "*".
            out.push_back({Tok::Op, std::string(s.substr(i, 2))});
            i += 2;
        } else {
            ++i;
            Tok kind = Tok::Other;
            switch (c) {
            case '+': case '-': case '=': case '<': case '>': case '*': case '/': kind = Tok::Op; break;
            case '(': kind = Tok::LParen; break;
            case ')': kind = Tok::RParen; break;
            case '`': kind = Tok::Sub; break;
            case '^': kind = Tok::Sup; break;
            case '~': kind = Tok::Close; break;
            case ',': kind = Tok::Comma; break;
            default: break;
            }
            if (static_cast<unsigned char>(c) >= 0x20) out.push_back({kind, std::string(1, c)});
        }
    }
    out.push_back({Tok::End, {}});
    return out;
}

bool IsFunctionName(std::string_view name) {
    static constexpr std::string_view kNames[] = {"sin", "cos", "tan", "sinh", "cosh", "tanh", "exp", "ln", "log"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

NodePtr MakeText(std::string text, bool italic) {
    auto n = std::make_unique<Node>(Node::Kind::Text);
    n->text = std::move(text);
    n->italic = italic;
    return n;
}

NodePtr MakeOp(std::string text, double space) {
    auto n = std::make_unique<Node>(Node::Kind::Op);
    n->text = std::move(text);
    n->space = space;
    return n;
}

// The order of kids is a contract with Layout: numerator then denominator, base then script.
NodePtr Wrap(Node::Kind kind, NodePtr a, NodePtr b = nullptr) {
    auto n = std::make_unique<Node>(kind);
    n->kids.push_back(std::move(a));
    if (b) n->kids.push_back(std::move(b));
    return n;
}

// Recursive descent with one token of lookahead, from Expression through Sum, Product,
// FractionTerm and Factor to Primary. A null node means a syntax error and is handed up to Parse;
// tokens are not given back, so nothing is retried.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    NodePtr Parse() {
        NodePtr root = Expression();
        // Expression stops without an error at a token it cannot use, so a stray ")" or "~" is
        // caught here.
        if (!root || Peek().kind != Tok::End) return nullptr;
        return root;
    }

private:
    const Token& Peek() const { return t_[i_]; }
    bool PeekOp(std::initializer_list<std::string_view> ops) const {
        if (Peek().kind != Tok::Op) return false;
        return std::find(ops.begin(), ops.end(), Peek().text) != ops.end();
    }
    bool StartsOperand() const {
        switch (Peek().kind) {
        case Tok::Number: case Tok::Ident: case Tok::Han: case Tok::LParen: case Tok::Other: return true;
        // A sign may open a sum, but "*" and "/" may not, so "*a" is rejected.
        case Tok::Op: return PeekOp({"+", "-"});
        default: return false;
        }
    }

    // Relations and sums side by side; a relation may open the formula.
    NodePtr Expression() {
        auto row = std::make_unique<Node>(Node::Kind::Row);
        for (;;) {
            if (PeekOp({"=", "<", ">", "<=", ">="})) {
                std::string op = Peek().text == "<=" ? "≤" : Peek().text == ">=" ? "≥" : Peek().text;
                ++i_;
                row->kids.push_back(MakeOp(std::move(op), kRelationSpace));
            } else if (Peek().kind == Tok::Comma) {
                ++i_;
                row->kids.push_back(MakeOp(",", kThinSpace));
            } else if (StartsOperand()) {
                // Neighbours without an operator become sums side by side: "2x" is the Number 2,
                // then the Ident x.
                NodePtr sum = Sum();
                if (!sum) return nullptr;
                row->kids.push_back(std::move(sum));
            } else {
                // Also the way out at ")", "~" and a script opener; the caller checks which one it
                // expected. An empty row is a valid result.
                return row;
            }
        }
    }

    NodePtr Sum() {
        auto row = std::make_unique<Node>(Node::Kind::Row);
        if (PeekOp({"+", "-"})) {
            // A leading sign sits tight against its operand, with space 0; a sign between products
            // gets kBinarySpace. "a+-b" fails, as Product cannot start with a sign.
            row->kids.push_back(MakeOp(Peek().text, 0));
            ++i_;
        }
        for (;;) {
            NodePtr product = Product();
            if (!product) return nullptr;
            row->kids.push_back(std::move(product));
            if (!PeekOp({"+", "-"})) return row;
            row->kids.push_back(MakeOp(Peek().text, kBinarySpace));
            ++i_;
        }
    }

    NodePtr Product() {
        auto row = std::make_unique<Node>(Node::Kind::Row);
        for (;;) {
            NodePtr term = FractionTerm();
            if (!term) return nullptr;
            row->kids.push_back(std::move(term));
            // "**" shows as a times sign, a single "*" just as a thin gap. Both demand another
            // factor, so "a*" is an error.
            if (PeekOp({"**"})) row->kids.push_back(MakeOp("×", kTimesSpace));
            else if (PeekOp({"*"})) row->kids.push_back(MakeOp("", kThinSpace));
            else return row;
            ++i_;
        }
    }

    static NodePtr Unbracketed(NodePtr n) {
        // The bar groups its parts, so "(a+b)/2" loses the brackets. One pair goes: "((a))/2"
        // keeps the inner one, since the outer bracket holds a row.
        if (n->kind == Node::Kind::Bracket) return std::move(n->kids[0]);
        return n;
    }

    NodePtr FractionTerm() {
        NodePtr a = Factor();
        while (a && PeekOp({"/"})) {
            ++i_;
            NodePtr b = Factor();
            if (!b) return nullptr;
            // Groups from the left: "a/b/c" puts a/b over c. The fraction binds tighter than "*"
            // or plain neighbours, so "2x/3" sets x over 3 with the 2 beside it.
            a = Wrap(Node::Kind::Fraction, Unbracketed(std::move(a)), Unbracketed(std::move(b)));
        }
        return a;
    }

    // As in the text markup, "~" ends a script and returns to normal text
    // and an opener inside a script ends it: the next script goes to the
    // same base ("p^'`d~" is p with the superscript ' and the subscript d).
    NodePtr Factor() {
        NodePtr base = Primary();
        while (base && !inScript_ && (Peek().kind == Tok::Sub || Peek().kind == Tok::Sup)) {
            const bool sup = Peek().kind == Tok::Sup;
            ++i_;
            // While this is set, factors inside leave script openers unread, so Expression returns
            // at the next opener and this loop handles it. "x`i^2~" gives Sub(x, i), which becomes
            // the base of Super with 2.
            inScript_ = true;
            NodePtr script = Expression();
            inScript_ = false;
            if (!script) return nullptr;
            // A script needs an end: "x^2~" parses, but "x^2" meets End and fails.
            if (Peek().kind == Tok::Close) ++i_;
            else if (Peek().kind != Tok::Sub && Peek().kind != Tok::Sup) return nullptr;
            base = Wrap(sup ? Node::Kind::Super : Node::Kind::Sub, std::move(base), std::move(script));
        }
        return base;
    }

    NodePtr Group() {  // "(" expression ")"; a bracket inside a script takes scripts again
        if (Peek().kind != Tok::LParen) return nullptr;
        ++i_;
        // Cleared for the bracket and restored before the failure test, so "x^(a^2~)~" works and
        // the outer script goes on as before.
        const bool inScript = std::exchange(inScript_, false);
        NodePtr body = Expression();
        inScript_ = inScript;
        if (!body || Peek().kind != Tok::RParen) return nullptr;
        ++i_;
        return body;
    }

    NodePtr Primary() {
        const Token tok = Peek();
        switch (tok.kind) {
        case Tok::Number:
        case Tok::Han:
        case Tok::Other:
            ++i_;
            return MakeText(tok.text, false);
        case Tok::LParen: {
            NodePtr body = Group();
            return body ? Wrap(Node::Kind::Bracket, std::move(body)) : nullptr;
        }
        case Tok::Ident: {
            ++i_;
            // A name without a bracket is set as a variable, in italics, even "sin" in "sin x".
            if (Peek().kind != Tok::LParen) return MakeText(tok.text, true);
            if (tok.text == "greek") {
                ++i_;
                std::string letters;
                // "greek(ab)" gives "αβ". Blanks between names vanish, while "greek(1)" holds a
                // Number and fails.
                while (Peek().kind == Tok::Ident) {
                    for (char c : Peek().text) letters += FormulaGreekLetter(c);
                    ++i_;
                }
                if (Peek().kind != Tok::RParen) return nullptr;
                ++i_;
                return MakeText(letters, false);
            }
            if (tok.text == "sqr") {
                NodePtr body = Group();
                return body ? Wrap(Node::Kind::Radical, std::move(body)) : nullptr;
            }
            // "sin(x)" becomes one row with an upright name, so a script after it applies to the
            // row as a whole.
            if (IsFunctionName(tok.text)) {
                NodePtr body = Group();
                if (!body) return nullptr;
                auto row = std::make_unique<Node>(Node::Kind::Row);
                row->kids.push_back(MakeText(tok.text, false));
                row->kids.push_back(Wrap(Node::Kind::Bracket, std::move(body)));
                return row;
            }
            return MakeText(tok.text, true);  // the bracket that follows is its own factor
        }
        default:
            return nullptr;
        }
    }

    std::vector<Token> t_;
    std::size_t i_ = 0;
    bool inScript_ = false;  // reading the content of a script
};

}  // namespace

// Returns null for a syntax error; formula drawing then falls back to the text as typed.
NodePtr Parse(std::string_view formula) { return Parser(Tokenize(formula)).Parse(); }

}  // namespace calcframe::formula

namespace calcframe {

// Symbol-font keys of the Greek letters.
std::string FormulaGreekLetter(char key) {
    static constexpr std::array<std::pair<char, const char*>, 48> kGreek = {{
        {'a', "α"}, {'b', "β"}, {'c', "χ"}, {'d', "δ"}, {'e', "ε"}, {'f', "φ"}, {'g', "γ"}, {'h', "η"},
        {'i', "ι"}, {'k', "κ"}, {'l', "λ"}, {'m', "μ"}, {'n', "ν"}, {'o', "ο"}, {'p', "π"}, {'q', "θ"},
        {'r', "ρ"}, {'s', "σ"}, {'t', "τ"}, {'u', "υ"}, {'w', "ω"}, {'x', "ξ"}, {'y', "ψ"}, {'z', "ζ"},
        {'A', "Α"}, {'B', "Β"}, {'C', "Χ"}, {'D', "Δ"}, {'E', "Ε"}, {'F', "Φ"}, {'G', "Γ"}, {'H', "Η"},
        {'I', "Ι"}, {'K', "Κ"}, {'L', "Λ"}, {'M', "Μ"}, {'N', "Ν"}, {'O', "Ο"}, {'P', "Π"}, {'Q', "Θ"},
        {'R', "Ρ"}, {'S', "Σ"}, {'T', "Τ"}, {'U', "Υ"}, {'W', "Ω"}, {'X', "Ξ"}, {'Y', "Ψ"}, {'Z', "Ζ"}}};
    for (const auto& [k, letter] : kGreek)
        if (k == key) return letter;
    // Keys outside the table, such as j, v or a digit, stay as they are.
    return std::string(1, key);
}

}  // namespace calcframe
