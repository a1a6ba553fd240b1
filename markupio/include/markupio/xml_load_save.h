#pragma once
// CYqXMLLoadAndSave: writes an XML document element by element, or reads
// one back token by token, without a document tree.
//
// The API speaks UTF-8. The file declares "GB2312" and is written in GBK on
// one line; a character GB2312 cannot hold is written as a character
// reference. Reading takes the bytes as GBK, decodes the four markup
// entities and character references, and hands out UTF-8.
//
// Callers find their data by scanning forward for an element name and read
// attributes by position; a missing attribute reads as 0 or empty.

#include "markupio/kx_string.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "markupio_export.h"

namespace markupio {
class CXMLStream;
}

// One target of CYqXMLLoadAndSave::GetAttribute (fmt, ...).
class XMLAttributeTarget {
public:
    enum class Kind { Int, Long, Float, Double, String, KxString };
    XMLAttributeTarget(int* p) : kind_(Kind::Int), p_(p) {}
    XMLAttributeTarget(long* p) : kind_(Kind::Long), p_(p) {}
    XMLAttributeTarget(float* p) : kind_(Kind::Float), p_(p) {}
    XMLAttributeTarget(double* p) : kind_(Kind::Double), p_(p) {}
    XMLAttributeTarget(std::string* p) : kind_(Kind::String), p_(p) {}
    XMLAttributeTarget(kx::CString* p) : kind_(Kind::KxString), p_(p) {}
    Kind kind() const { return kind_; }
    void* pointer() const { return p_; }

private:
    Kind kind_;
    void* p_;
};

class MARKUPIO_EXPORT CYqXMLLoadAndSave {
public:
    static constexpr int kDefaultBufferSize = 4096;

    // save != 0: writes a new document to fileName (replacing it when the
    // writer is destroyed); save == 0: reads fileName. `bufferSize` is the
    // size of the stream buffer (tests vary it). When the file cannot be
    // opened the object is inert: IsOpen() is false and every call does
    // nothing.
    CYqXMLLoadAndSave(const char* fileName, int save, int bufferSize = kDefaultBufferSize);
    // Writes a new document into *document (as the file's bytes) when the
    // writer is destroyed.
    explicit CYqXMLLoadAndSave(std::string* document, int bufferSize = kDefaultBufferSize);
    // Reads a document held in memory.
    explicit CYqXMLLoadAndSave(std::string_view document, int bufferSize = kDefaultBufferSize);
    virtual ~CYqXMLLoadAndSave();
    CYqXMLLoadAndSave(const CYqXMLLoadAndSave&) = delete;
    CYqXMLLoadAndSave& operator=(const CYqXMLLoadAndSave&) = delete;

    bool IsOpen() const;

    // ---- writing ----------------------------------------------------------
    // Formatting is printf's, in the C locale; texts are escaped. An
    // attribute goes directly after NewChild or NewSibling, a value after
    // the attributes and before any child.
    void NewChild(const char* name);
    void SetAttribute(const char* name, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    void SetValue(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // NewChild, then (when fmt is not null) SetValue and EndNode.
    void NewSimpleChild(const char* name, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    void EndNode();
    // Closes the current element and opens `name` at the same depth; with
    // a null name exactly EndNode.
    void NewSibling(const char* name);
    // Closes every open element and writes the document (replacing the
    // file): 1 written, 0 not, or no writer. Later calls, and the
    // destructor, return or keep the first result.
    int Finish();

    // ---- reading ----------------------------------------------------------
    // 1 when a token was read; 0 at the end of the document or on an error.
    int ReadNext();
    // Reads on until the start of an element called `name`.
    int ReadNext(const char* name);
    // Peeks the next token; the following ReadNext returns it.
    int PreReadNext();
    // Peeks; 1 when the peeked token starts an element called `name`.
    int PreReadNext(const char* name);
    const char* GetNextName();

    // Reads the current token's attributes by position: each conversion
    // letter of fmt takes the next attribute and the next target ("d" int
    // or long, "f" float, "lf"/"g"/"lg" double, "s" std::string or
    // kx::CString). A missing attribute reads as 0 or empty.
    template <class... Targets>
    void GetAttribute(const char* fmt, Targets*... targets) {
        const XMLAttributeTarget list[] = {XMLAttributeTarget(targets)..., XMLAttributeTarget(static_cast<int*>(nullptr))};
        GetAttributeTargets(fmt, std::span<const XMLAttributeTarget>(list, sizeof...(Targets)));
    }
    int GetAttributeCount();
    const char* GetAttributeName(int i);
    const char* GetAttribute(int i);

    const char* GetValue();
    void GetValue(int& value);
    void GetValue(long& value);
    void GetValue(float& value);
    void GetValue(double& value);
    void GetValue(std::string& value);
    // ReadNext (name), then the matching GetValue; 0 and the target
    // unchanged when no such element follows.
    int GetValue(const char* name, int& value);
    int GetValue(const char* name, long& value);
    int GetValue(const char* name, float& value);
    int GetValue(const char* name, double& value);

    // Why reading stopped: 0 none, 16 the text ends where a token must go
    // on, 17 it ends inside an end tag or with elements open, 18 an end tag
    // that does not close the innermost open element, 19 a comment,
    // declaration or CDATA section running to the end.
    int GetErrorCode() const;

    // Flags of the current token: 0x04 children follow, 0x100 end tag,
    // 0x1000 the value is a CDATA section.
    int GetTokenFlags() const;

private:
    void GetAttributeTargets(const char* fmt, std::span<const XMLAttributeTarget> targets);

    std::unique_ptr<markupio::CXMLStream> m_pStream;
    std::string m_strResult;  // the text last handed out as const char*
};
