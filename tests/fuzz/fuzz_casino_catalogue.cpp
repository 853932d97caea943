// The casino catalogue (menu_data.xml) and the rewrite of its digit names: a text without digit
// names is read as written, the rewrite marks element names only (never a comment, instruction,
// text or attribute as the XML library reads them), and any index finds a casino when the catalogue
// has one.
#include <cctype>
#include <cstring>

#include "FuzzSupport.h"
#include "lobby/CasinoManager.h"
#include "support/DigitNameXml.h"

namespace {

class FreshCatalogue : public CasinoManager {};

bool hasDigitName(const std::string& text) {
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        size_t name = at + 1 < text.size() && text[at + 1] == '/' ? at + 2 : at + 1;
        if (name < text.size() && std::isdigit(static_cast<unsigned char>(text[name]))) return true;
    }
    return false;
}

// Finds the rewrite's mark anywhere but at the start of an element name.
class MarkOutsideNames : public tinyxml2::XMLVisitor {
public:
    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override {
        note(element.Name() + 1);
        for (; attribute; attribute = attribute->Next()) {
            note(attribute->Name());
            note(attribute->Value());
        }
        return true;
    }
    bool Visit(const tinyxml2::XMLText& node) override { return note(node.Value()); }
    bool Visit(const tinyxml2::XMLComment& node) override { return note(node.Value()); }
    bool Visit(const tinyxml2::XMLDeclaration& node) override { return note(node.Value()); }
    bool Visit(const tinyxml2::XMLUnknown& node) override { return note(node.Value()); }
    bool found = false;

private:
    bool note(const char* text) {
        if (std::strchr(text, '\xff')) found = true;
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    const std::string text = fuzz::text(data, size);
    if (!hasDigitName(text)) fuzz::check(DigitNameXml::escapeNames(text) == text, "only digit names are rewritten");
    if (text.find('\xff') == std::string::npos) {
        DigitNameXml document;
        document.parse(text);
        MarkOutsideNames marks;
        if (document.root()) document.root()->GetDocument()->Accept(&marks);
        fuzz::check(!marks.found, "the rewrite marks element names only");
    }

    auto* catalogue = new FreshCatalogue();
    catalogue->loadData(fuzz::writeScratchFile("menu_data.xml", text));
    const bool empty = catalogue->getData().empty();
    for (int index : {-1, 0, 1, 1000}) {
        fuzz::check((catalogue->getDataAtIndex(index) == nullptr) == empty, "an index outside is clamped");
    }
    catalogue->release();
    return 0;
}
