/*
 * Builds an XML document in memory and puts it out in one piece. Markup gathers as UTF-8 in
 * pending_, PutPending converts it into buffer_, and full buffers move on to document_, which
 * Finish stores in the target string or writes to the path. The stacks names_ and savedFlags_ must
 * stay in step: NewChild saves the parent's flags, EndNode restores them, and NewSibling replaces
 * only the name.
 */
#include "xml_writer.h"

#include "xml_text_codec.h"

#include "markupio/kx_xml_stream.h"

#include "winport/text_file.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace markupio {

// The buffer holds at least one byte; with none, the loop in PutPending would never advance.
XmlWriter::XmlWriter(std::string path, int bufferSize)
    : path_(std::move(path)), buffer_(static_cast<std::size_t>(std::max(bufferSize, 1))) {
    document_ = kDeclaration;
}

XmlWriter::XmlWriter(std::string* target, int bufferSize)
    : target_(target), buffer_(static_cast<std::size_t>(std::max(bufferSize, 1))) {
    document_ = kDeclaration;
}

XmlWriter::~XmlWriter() { Finish(); }

void XmlWriter::NewChild(std::string_view name) {
    if (flags_ & kOpen) {
        // SetValue has already written the '>' but leaves kStartTagOpen set, hence the test of
        // kValue.
        if ((flags_ & kStartTagOpen) && !(flags_ & kValue)) pending_ += '>';
        flags_ = (flags_ & ~kStartTagOpen) | kChildren;
        savedFlags_.push_back(flags_);
        PutPending();
    }
    OpenElement(name);
}

void XmlWriter::OpenElement(std::string_view name) {
    pending_ += '<';
    pending_ += name;
    flags_ = kOpen | kStartTagOpen;
    names_.Add(name.data(), static_cast<unsigned>(name.size()));
}

void XmlWriter::AppendEscaped(std::string_view text) {
    const std::string copy(text);
    pending_ += kx_xml_stream::TextToXML(copy.c_str()).GetBuffer();
}

void XmlWriter::SetAttribute(std::string_view name, std::string_view text) {
    // An attribute belongs in an open start tag, before any value or child.
    assert((flags_ & kOpen) && (flags_ & kStartTagOpen) && !(flags_ & (kValue | kChildren)));
    pending_ += ' ';
    pending_ += name;
    pending_ += "=\"";
    AppendEscaped(text);
    pending_ += '"';
}

void XmlWriter::SetValue(std::string_view text) {
    assert((flags_ & kOpen) && !(flags_ & (kValue | kChildren)));
    pending_ += '>';
    AppendEscaped(text);
    // Set even for empty text, so such an element closes with a full end tag and not as "/>".
    flags_ |= kValue;
}

// Writes the current element's end and pops its name; the flag stack is
// left to the caller.
void XmlWriter::CloseCurrent() {
    const char* name = names_.Pop();
    if (flags_ & (kValue | kChildren)) {
        pending_ += "</";
        pending_ += name;
        pending_ += '>';
    } else {
        pending_ += "/>";
    }
    PutPending();
}

void XmlWriter::EndNode() {
    if (names_.GetCount() == 0) return;
    CloseCurrent();
    if (savedFlags_.empty()) {
        flags_ = 0;
    } else {
        flags_ = savedFlags_.back();
        savedFlags_.pop_back();
    }
}

void XmlWriter::NewSibling(std::string_view name) {
    // The parent's saved flags stay on the stack, since the new element has the same parent.
    if (names_.GetCount() > 0) CloseCurrent();
    OpenElement(name);
}

void XmlWriter::PutPending() {
    // Converting before splitting means a buffer boundary can only cut finished bytes, which
    // document_ joins again.
    const std::string bytes = Utf8ToGb2312Markup(pending_);
    pending_.clear();
    for (std::size_t done = 0; done < bytes.size();) {
        if (used_ == buffer_.size()) ExchangeBuffer();
        const std::size_t n = std::min(bytes.size() - done, buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, bytes.data() + done, n);
        used_ += n;
        done += n;
    }
}

void XmlWriter::ExchangeBuffer() {
    document_.append(buffer_.data(), used_);
    used_ = 0;
}

bool XmlWriter::Finish() {
    // The destructor calls this again after an explicit Finish; the document must not be put out
    // twice.
    if (finished_) return finishResult_;
    finished_ = true;
    while (names_.GetCount() > 0) EndNode();
    PutPending();
    ExchangeBuffer();
    if (target_)
        *target_ = document_;
    else
        finishResult_ = winport::WriteFileAtomic(path_, document_);
    return finishResult_;
}

}  // namespace markupio
