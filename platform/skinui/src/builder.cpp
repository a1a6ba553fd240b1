// Building control trees from skin files with expat. The format is
// described in skin_format.md beside this file.

#include "skinui/builder.h"

#include <expat.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "skinui/menu.h"
#include "skinui/paint_manager.h"
#include "skinui/resources.h"

namespace skinui {
namespace {

// Builds a tree of controls from skin XML in one expat pass. Create loads a resource by name and
// passes its bytes to CreateFromText, which runs the parser with a ParseState as the handlers'
// user data. The start handler makes a control, sets its attributes and puts it on a stack; the
// end handler takes it off and moves it into its parent, or makes it the root. Window attributes
// and fonts go to the paint manager if one is given, but nothing here attaches the tree to it. A
// failure gives a null tree and a message in error_.
std::unique_ptr<CControlUI> MakeControl(std::string_view element) {
    if (element == "Control") return std::make_unique<CControlUI>();
    if (element == "Container") return std::make_unique<CContainerUI>();
    if (element == "VerticalLayout") return std::make_unique<CVerticalLayoutUI>();
    if (element == "HorizontalLayout") return std::make_unique<CHorizontalLayoutUI>();
    if (element == "TabLayout") return std::make_unique<CTabLayoutUI>();
    if (element == "TileLayout") return std::make_unique<CTileLayoutUI>();
    if (element == "Label" || element == "Text") return std::make_unique<CLabelUI>();
    if (element == "Button") return std::make_unique<CButtonUI>();
    if (element == "Option") return std::make_unique<COptionUI>();
    if (element == "SButton") return std::make_unique<CSButtonUI>();
    if (element == "Edit") return std::make_unique<CEditUI>();
    if (element == "Menu") return std::make_unique<CMenuUI>();
    if (element == "MenuElement") return std::make_unique<CMenuElementUI>();
    return nullptr;
}

// The handlers share this through expat's user data pointer. depth counts all open elements,
// Window and Font included, while stack owns only the open controls: inside a Label in a
// VerticalLayout in Window, depth is 3 and stack holds 2.
struct ParseState {
    IDialogBuilderCallback* callback = nullptr;
    CPaintManagerUI* manager = nullptr;
    XML_Parser parser = nullptr;
    bool inWindow = false;
    bool windowSeen = false;
    int depth = 0;
    std::vector<std::unique_ptr<CControlUI>> stack;
    std::unique_ptr<CControlUI> root;
    std::string error;

    // Keeps the first message, since expat may still report the end of an empty element after the
    // stop. XML_FALSE makes the stop final, so the parse cannot be resumed.
    void Fail(std::string message) {
        if (error.empty())
            error = message + " (line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ")";
        XML_StopParser(parser, XML_FALSE);
    }
};

void ApplyWindowAttributes(ParseState& state, const XML_Char** attributes) {
    // Expat passes the attributes as one flat array, name then value, ended by a null name; hence
    // the step of 2.
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        const std::string name = attributes[i];
        const std::string value = attributes[i + 1];
        if (state.manager == nullptr) continue;
        if (name == "size") state.manager->SetInitSize(ParseSize(value));
        else if (name == "caption") state.manager->SetCaptionRect(ParseRect(value));
        else if (name == "roundcorner") state.manager->SetRoundCorner(ParseSize(value));
        else if (name == "textcolor") state.manager->SetDefaultTextColor(ParseColour(value));
        else if (name == "disabledtextcolor") state.manager->SetDefaultDisabledColor(ParseColour(value));
    }
}

void AddFont(ParseState& state, const XML_Char** attributes) {
    FontInfo font;
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        const std::string name = attributes[i];
        const std::string value = attributes[i + 1];
        if (name == "name") font.face = value;
        else if (name == "size") font.size = std::atoi(value.c_str());
        else if (name == "bold") font.bold = value == "true";
        else if (name == "italic") font.italic = value == "true";
        else if (name == "underline") font.underline = value == "true";
    }
    // Without a manager the font is read and dropped, so a skin can also be built on its own.
    if (state.manager != nullptr) state.manager->AddFont(font);
}

void XMLCALL StartElement(void* data, const XML_Char* element, const XML_Char** attributes) {
    auto& state = *static_cast<ParseState*>(data);
    const std::string name = element;
    // Raised before any check can return, because EndElement lowers it without conditions.
    ++state.depth;
    if (state.depth == 1) {
        if (name != "Window") return state.Fail("the root element must be Window, not " + name);
        state.inWindow = state.windowSeen = true;
        ApplyWindowAttributes(state, attributes);
        return;
    }
    if (name == "Font") {
        if (state.depth != 2) return state.Fail("Font belongs directly in Window");
        return AddFont(state, attributes);
    }
    std::unique_ptr<CControlUI> control = MakeControl(name);
    if (!control && state.callback != nullptr) control = state.callback->CreateControl(name);
    if (!control) return state.Fail("unknown element " + name);
    if (state.depth == 2 && state.root) return state.Fail("a second root control " + name);
    // Checking the parent before the push keeps a rule: below the top of the stack there are only
    // containers. EndElement relies on it when it calls AsContainer()->Add without a test.
    if (!state.stack.empty() && state.stack.back()->AsContainer() == nullptr)
        return state.Fail(name + " inside a control that holds none");
    // Attributes apply in document order, so the later of two that set the same value wins: width
    // after pos replaces the width from pos.
    for (int i = 0; attributes[i] != nullptr; i += 2) control->SetAttribute(attributes[i], attributes[i + 1]);
    state.stack.push_back(std::move(control));
}

// A control joins its parent at its end tag, when it already has its attributes and children. The
// control that empties the stack is the one directly in Window, and it becomes the root.
void XMLCALL EndElement(void* data, const XML_Char* element) {
    auto& state = *static_cast<ParseState*>(data);
    --state.depth;
    const std::string name = element;
    if (name == "Window" || name == "Font" || state.stack.empty()) return;
    std::unique_ptr<CControlUI> control = std::move(state.stack.back());
    state.stack.pop_back();
    if (state.stack.empty()) state.root = std::move(control);
    else state.stack.back()->AsContainer()->Add(std::move(control));
}

}  // namespace

std::unique_ptr<CControlUI> CDialogBuilder::Create(std::string_view xmlFile, std::string_view,
                                                   IDialogBuilderCallback* callback, CPaintManagerUI* manager) {
    const auto bytes = LoadResource(xmlFile);
    if (!bytes) {
        error_ = "skin file " + std::string(xmlFile) + " not found";
        return nullptr;
    }
    auto root = CreateFromText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                               callback, manager);
    // CreateFromText knows no file name, so it is put in front of the message here.
    if (!root) error_ = std::string(xmlFile) + ": " + error_;
    return root;
}

std::unique_ptr<CControlUI> CDialogBuilder::CreateFromText(std::string_view xml, IDialogBuilderCallback* callback,
                                                           CPaintManagerUI* manager) {
    error_.clear();
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate("UTF-8"), XML_ParserFree);
    if (!parser) {
        error_ = "no memory for the parser";
        return nullptr;
    }
    ParseState state;
    state.callback = callback;
    state.manager = manager;
    state.parser = parser.get();
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), StartElement, EndElement);
    // XML_TRUE marks this text as the whole document, so an element left open is an error.
    const XML_Status status = XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE);
    // Looked at before the status: a stop by Fail also makes XML_Parse fail, and expat's own text
    // would only say that parsing was aborted.
    if (!state.error.empty()) {
        error_ = state.error;
        return nullptr;
    }
    if (status != XML_STATUS_OK) {
        error_ = std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " (line " +
                 std::to_string(XML_GetCurrentLineNumber(parser.get())) + ")";
        return nullptr;
    }
    // Reached by well-formed text without controls, such as a Window that holds only Font
    // elements.
    if (!state.root) {
        error_ = "no control in the skin";
        return nullptr;
    }
    return std::move(state.root);
}

}  // namespace skinui
