#pragma once
// Reading the parts of one token of the XML reader: the element name, the
// attributes by position and the value. Attribute i lies between the
// quotation marks 2i and 2i + 1 before the first '>'.

#include <string>
#include <string_view>

namespace markupio {

std::string_view ElementName(std::string_view token);
int AttributeCount(std::string_view token);
// Empty when there is no attribute i.
std::string_view AttributeName(std::string_view token, int i);
std::string AttributeText(std::string_view token, int i);  // decoded
// The text after the start tag; empty for an empty-element tag. CDATA
// values are not decoded.
std::string ValueText(std::string_view token, bool cdata);

}  // namespace markupio
