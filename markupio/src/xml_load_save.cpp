/*
 * Gives callers one printf-style interface to an XML document that is being either written or
 * read. A constructor sets up at most one half of CXMLStream, an XmlWriter or an XmlReader, and
 * the methods pass their work to it. When writing, elements are opened and closed in nesting order
 * and Finish puts out the result; when reading, ReadNext or PreReadNext fetches a token and the
 * getters then pick it apart.
 */
#include "markupio/xml_load_save.h"

#include "va_format.h"
#include "xml_stream.h"
#include "xml_token.h"

#include "winport/format.h"
#include "winport/text_file.h"

#include <cassert>
#include <cstdarg>

using markupio::CXMLStream;
using markupio::XmlReader;
using markupio::XmlWriter;

// A null name becomes an empty path, because std::string cannot be built from a null pointer. If
// opening fails neither half is created; GetErrorCode gives 0 then too, so only IsOpen shows it.
CYqXMLLoadAndSave::CYqXMLLoadAndSave(const char* fileName, int save, int bufferSize)
    : m_pStream(std::make_unique<CXMLStream>()) {
    const std::string path = fileName ? fileName : "";
    // Append mode creates a missing file yet keeps the bytes of an existing one, so the old
    // document survives until Finish replaces it.
    if (save) {
        // The file is replaced when the writer finishes; here we only make
        // sure it can be created.
        if (winport::OpenFile(path, "ab")) m_pStream->writer = std::make_unique<XmlWriter>(path, bufferSize);
    } else if (winport::FilePtr file = winport::OpenFile(path, "rb")) {
        m_pStream->reader = std::make_unique<XmlReader>(std::move(file), bufferSize);
    }
}

// The string is filled only when the writer finishes, at the latest when this object is destroyed,
// so it has to stay alive until then.
CYqXMLLoadAndSave::CYqXMLLoadAndSave(std::string* document, int bufferSize)
    : m_pStream(std::make_unique<CXMLStream>()) {
    if (document) m_pStream->writer = std::make_unique<XmlWriter>(document, bufferSize);
}

CYqXMLLoadAndSave::CYqXMLLoadAndSave(std::string_view document, int bufferSize)
    : m_pStream(std::make_unique<CXMLStream>()) {
    m_pStream->reader = std::make_unique<XmlReader>(std::string(document), bufferSize);
}

// Deleting the stream needs CXMLStream to be complete, as it is here. The writer's destructor
// calls Finish, so a document never finished by hand is still put out.
CYqXMLLoadAndSave::~CYqXMLLoadAndSave() = default;

bool CYqXMLLoadAndSave::IsOpen() const { return m_pStream->writer || m_pStream->reader; }

// ---- writing --------------------------------------------------------------

void CYqXMLLoadAndSave::NewChild(const char* name) {
    if (XmlWriter* writer = m_pStream->writer.get(); writer && name) writer->NewChild(name);
}

void CYqXMLLoadAndSave::SetAttribute(const char* name, const char* fmt, ...) {
    XmlWriter* writer = m_pStream->writer.get();
    if (!writer || !name || !fmt) return;
    va_list args;
    va_start(args, fmt);
    const std::string text = markupio::FormatVa(fmt, args);
    va_end(args);
    writer->SetAttribute(name, text);
}

void CYqXMLLoadAndSave::SetValue(const char* fmt, ...) {
    XmlWriter* writer = m_pStream->writer.get();
    if (!writer || !fmt) return;
    va_list args;
    va_start(args, fmt);
    const std::string text = markupio::FormatVa(fmt, args);
    va_end(args);
    writer->SetValue(text);
}

void CYqXMLLoadAndSave::NewSimpleChild(const char* name, const char* fmt, ...) {
    XmlWriter* writer = m_pStream->writer.get();
    if (!writer || !name) return;
    writer->NewChild(name);
    if (!fmt) return;
    va_list args;
    va_start(args, fmt);
    const std::string text = markupio::FormatVa(fmt, args);
    va_end(args);
    writer->SetValue(text);
    writer->EndNode();
}

void CYqXMLLoadAndSave::EndNode() {
    if (XmlWriter* writer = m_pStream->writer.get()) writer->EndNode();
}

void CYqXMLLoadAndSave::NewSibling(const char* name) {
    XmlWriter* writer = m_pStream->writer.get();
    if (!writer) return;
    if (name)
        writer->NewSibling(name);
    else
        writer->EndNode();
}

int CYqXMLLoadAndSave::Finish() {
    XmlWriter* writer = m_pStream->writer.get();
    return writer && writer->Finish() ? 1 : 0;
}

// ---- reading --------------------------------------------------------------

int CYqXMLLoadAndSave::ReadNext() {
    XmlReader* reader = m_pStream->reader.get();
    return reader ? reader->NextToken(false) : 0;
}

// Searches forward at any depth and consumes what it passes, so a failed search leaves nothing to
// read. A token already peeked is tested first. End tags carry the bare name too; without the flag
// test, the end of one element would count as a match.
int CYqXMLLoadAndSave::ReadNext(const char* name) {
    XmlReader* reader = m_pStream->reader.get();
    if (!reader || !name) return 0;
    while (reader->NextToken(false)) {
        if (!(reader->Flags() & XmlReader::kEndTag) && markupio::ElementName(reader->Token()) == name)
            return 1;
    }
    return 0;
}

int CYqXMLLoadAndSave::PreReadNext() {
    XmlReader* reader = m_pStream->reader.get();
    return reader ? reader->NextToken(true) : 0;
}

// Tests the coming token without consuming it. A mismatch leaves it in the peek slot, so several
// names can be tried in turn before ReadNext takes it.
int CYqXMLLoadAndSave::PreReadNext(const char* name) {
    XmlReader* reader = m_pStream->reader.get();
    if (!reader || !name || !reader->NextToken(true)) return 0;
    return !(reader->PeekFlags() & XmlReader::kEndTag) && markupio::ElementName(reader->PeekToken()) == name;
}

// Empty until PreReadNext has filled the peek slot. The pointer refers to m_strResult, which
// GetAttributeName, GetAttribute and GetValue overwrite too, so copy the text before the next such
// call.
const char* CYqXMLLoadAndSave::GetNextName() {
    XmlReader* reader = m_pStream->reader.get();
    m_strResult = reader && reader->HasPeek() ? markupio::ElementName(reader->PeekToken()) : "";
    return m_strResult.c_str();
}

// Fills the targets from the current token's attributes by position, whatever their names: with
// "%d %lf %s" the first three attributes go to an int, a double and a string.
void CYqXMLLoadAndSave::GetAttributeTargets(const char* fmt, std::span<const XMLAttributeTarget> targets) {
    XmlReader* reader = m_pStream->reader.get();
    if (!reader || !fmt) return;
    using Kind = XMLAttributeTarget::Kind;
    std::size_t next = 0;
    int attribute = 0;
    char previous = '\0';
    // The conversion letters count, not the percent signs, so a d, f, g or s anywhere in the
    // format takes a target. The previous letter tells "lf" from "f".
    for (const char* p = fmt; *p != '\0' && *p != '\n'; previous = *p++) {
        const char letter = *p;
        if (letter != 'd' && letter != 'f' && letter != 'g' && letter != 's') continue;
        if (next >= targets.size()) {
            assert(!"GetAttribute: fewer targets than conversions");
            return;
        }
        const XMLAttributeTarget& target = targets[next++];
        // A missing attribute gives empty text, so a std::string target is cleared instead of
        // keeping its old value.
        const std::string text = markupio::AttributeText(reader->Token(), attribute++);
        const Kind kind = target.kind();
        void* pointer = target.pointer();
        bool assigned = pointer != nullptr;
        if (letter == 'd' && kind == Kind::Int)
            *static_cast<int*>(pointer) = winport::Atoi(text);
        else if (letter == 'd' && kind == Kind::Long)
            *static_cast<long*>(pointer) = winport::StrToLong(text.c_str());
        else if (letter == 'f' && previous != 'l' && kind == Kind::Float)
            *static_cast<float*>(pointer) = static_cast<float>(winport::Atof(text));
        else if ((letter == 'g' || (letter == 'f' && previous == 'l')) && kind == Kind::Double)
            *static_cast<double*>(pointer) = winport::Atof(text);
        else if (letter == 's' && kind == Kind::String)
            *static_cast<std::string*>(pointer) = text;
        else if (letter == 's' && kind == Kind::KxString)
            static_cast<kx::CString*>(pointer)->Set(text.c_str());
        else
            assigned = false;
        assert(assigned && "GetAttribute: target does not match its conversion");
        (void)assigned;
    }
}

int CYqXMLLoadAndSave::GetAttributeCount() {
    XmlReader* reader = m_pStream->reader.get();
    return reader ? markupio::AttributeCount(reader->Token()) : 0;
}

const char* CYqXMLLoadAndSave::GetAttributeName(int i) {
    XmlReader* reader = m_pStream->reader.get();
    m_strResult = reader ? markupio::AttributeName(reader->Token(), i) : "";
    return m_strResult.c_str();
}

const char* CYqXMLLoadAndSave::GetAttribute(int i) {
    XmlReader* reader = m_pStream->reader.get();
    m_strResult = reader ? markupio::AttributeText(reader->Token(), i) : "";
    return m_strResult.c_str();
}

const char* CYqXMLLoadAndSave::GetValue() {
    XmlReader* reader = m_pStream->reader.get();
    m_strResult = reader ? markupio::ValueText(reader->Token(), reader->Flags() & XmlReader::kCData) : "";
    return m_strResult.c_str();
}

void CYqXMLLoadAndSave::GetValue(int& value) { value = winport::Atoi(GetValue()); }
void CYqXMLLoadAndSave::GetValue(long& value) { value = winport::StrToLong(GetValue()); }
void CYqXMLLoadAndSave::GetValue(float& value) { value = static_cast<float>(winport::Atof(GetValue())); }
void CYqXMLLoadAndSave::GetValue(double& value) { value = winport::Atof(GetValue()); }
void CYqXMLLoadAndSave::GetValue(std::string& value) { value = GetValue(); }

namespace {

// Leaves value untouched when the element is not found. The search consumes the elements it
// passes, so values must be asked for in document order.
template <class T>
int ReadNamedValue(CYqXMLLoadAndSave& xml, const char* name, T& value) {
    if (!xml.ReadNext(name)) return 0;
    xml.GetValue(value);
    return 1;
}

}  // namespace

int CYqXMLLoadAndSave::GetValue(const char* name, int& value) { return ReadNamedValue(*this, name, value); }
int CYqXMLLoadAndSave::GetValue(const char* name, long& value) { return ReadNamedValue(*this, name, value); }
int CYqXMLLoadAndSave::GetValue(const char* name, float& value) { return ReadNamedValue(*this, name, value); }
int CYqXMLLoadAndSave::GetValue(const char* name, double& value) { return ReadNamedValue(*this, name, value); }

// Stays 0 at a clean end of the document, which tells that end from a failed read when ReadNext
// gives 0. Once set, no more tokens come.
int CYqXMLLoadAndSave::GetErrorCode() const {
    const XmlReader* reader = m_pStream->reader.get();
    return reader ? reader->Error() : 0;
}

// Describes the current token, not a peeked one. An element without children is a single token
// that includes its end tag; one with kChildren set gets a separate kEndTag token later.
int CYqXMLLoadAndSave::GetTokenFlags() const {
    const XmlReader* reader = m_pStream->reader.get();
    return reader ? reader->Flags() : 0;
}
