#pragma once

#include <string>

#include <tinyxml2.h>

// An XML document whose element names may begin with a digit, as the casino catalogue writes its
// chips (an element named 500 for the chip worth 500). The XML library accepts only letters, "_"
// and ":" there, so the text is rewritten before parsing: every element name that begins with a
// digit gets the byte 0xFF in front, which no UTF-8 text holds, and nameOf() takes it off again.
// Every other name, comments, declarations, attribute values and text stay exactly as written.
class DigitNameXml {
public:
    // Parses the text; on failure the document has no root element.
    void parse(const std::string& text);
    const tinyxml2::XMLElement* root() const { return _document.RootElement(); }
    // The parsed document, with the parser's error when it failed.
    const tinyxml2::XMLDocument& document() const { return _document; }

    // The element's name as the file writes it.
    static std::string nameOf(const tinyxml2::XMLElement& element);
    // The text that the XML library reads, with the names escaped as described above.
    static std::string escapeNames(const std::string& text);

private:
    tinyxml2::XMLDocument _document;
};
