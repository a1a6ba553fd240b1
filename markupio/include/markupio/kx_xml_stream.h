#pragma once
// Escaping between plain text and the text of XML attribute values and
// element contents, plus an HTML form and a hexadecimal form of binary
// data. Byte-wise: the markup characters are ASCII, and no byte of a
// multi-byte UTF-8 or GBK character is one of them.

#include "markupio/kx_string.h"

#include "markupio_export.h"

namespace kx_xml_stream {

// Replacement table of TextToXMLEx: pairs are tried at positions whose
// byte is not above `highest`.
struct TextPair {
    const char* source;
    const char* replacement;
};
struct Texts {
    unsigned highest;
    unsigned count;
    const TextPair* pairs;
};

// Flags of TextToXMLEx.
enum : unsigned {
    XML_ESCAPE_MARKUP = 1,   // markup characters as entities
    XML_ESCAPE_BLANKS = 2,   // runs of blanks as "&nbsp" each
    XML_ESCAPE_LINKS = 4,    // "www." and "http://" texts as links
};

MARKUPIO_EXPORT void TextToXML(const char* text, kx::CString* out);
MARKUPIO_EXPORT kx::CString TextToXML(const char* text);
MARKUPIO_EXPORT int TextToXMLLength(const char* text);
MARKUPIO_EXPORT bool HasXML(const char* text);
MARKUPIO_EXPORT bool HasHTML(const char* text);
MARKUPIO_EXPORT void ReplaceXML(char* text, char c);
MARKUPIO_EXPORT void TextToHTML(const char* text, kx::CString* out);
MARKUPIO_EXPORT void TextToXMLEx(const char* text, Texts* table, kx::CString* out, unsigned flags);

// Decoding knows exactly the entities of the four markup characters.
MARKUPIO_EXPORT kx::CString XMLToText(const char* text);
MARKUPIO_EXPORT void XMLToText(const char* text, kx::CString* out);
MARKUPIO_EXPORT int XMLToTextLength(const char* text, char end);
// Decodes up to `end` (or the end of src) into dst, writing at most
// size - 1 characters and a NUL; returns the number of characters written.
// A size of 0 writes nothing.
MARKUPIO_EXPORT unsigned CopyXMLText(const char* src, char* dst, unsigned size, char end);
MARKUPIO_EXPORT void CopyXMLText(const char* src, kx::CString* out, char end);

// 2n upper-case hexadecimal digits, no NUL.
MARKUPIO_EXPORT void BinToHex(const unsigned char* data, char* out, unsigned n);
// Up to n digit pairs (0-9, A-F, a-f), stopping at a pair that holds `end`
// or the end of the text; returns the number of bytes written.
MARKUPIO_EXPORT unsigned HexToBin(const char* hex, unsigned char* out, unsigned n, char end);
MARKUPIO_EXPORT unsigned HexToBinLength(const char* hex, char end);

}  // namespace kx_xml_stream
