#pragma once
// The writing half of the XML stream: one line of elements behind the
// declaration, built through a fixed-size buffer and written to the file
// atomically when the writer finishes.

#include "markupio/kx_strings.h"

#include <string>
#include <string_view>
#include <vector>

namespace markupio {

class XmlWriter {
public:
    static constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"GB2312\" ?>";

    XmlWriter(std::string path, int bufferSize);
    // Finish() hands the document to *target instead of a file.
    XmlWriter(std::string* target, int bufferSize);
    ~XmlWriter();  // Finish()
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    void NewChild(std::string_view name);
    void SetAttribute(std::string_view name, std::string_view text);  // text unescaped
    void SetValue(std::string_view text);                             // text unescaped
    void EndNode();
    void NewSibling(std::string_view name);

    // Closes every open element, flushes, and replaces the file; false when
    // the file could not be written. Later calls return the first result.
    bool Finish();

private:
    enum : int {
        kOpen = 0x01,
        kValue = 0x02,
        kChildren = 0x04,
        kStartTagOpen = 0x10,
    };

    void CloseCurrent();
    void OpenElement(std::string_view name);
    void AppendEscaped(std::string_view text);
    void PutPending();
    void ExchangeBuffer();

    std::string path_;
    std::string* target_ = nullptr;
    std::string pending_;    // UTF-8 text not yet in the buffer
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::string document_;   // what goes to the file
    int flags_ = 0;          // state of the innermost open element
    std::vector<int> savedFlags_;
    kx::CStrings names_;
    bool finished_ = false;
    bool finishResult_ = true;
};

}  // namespace markupio
