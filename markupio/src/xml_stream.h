#pragma once
// The stream state behind CYqXMLLoadAndSave: a writer or a reader, or
// neither when the file could not be opened.

#include "xml_reader.h"
#include "xml_writer.h"

#include <memory>

namespace markupio {

class CXMLStream {
public:
    std::unique_ptr<XmlWriter> writer;
    std::unique_ptr<XmlReader> reader;
};

}  // namespace markupio
