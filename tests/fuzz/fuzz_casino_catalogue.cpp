// The casino catalogue (menu_data.xml) and the rewrite of its digit names: a text without digit
// names is read as written, and any index finds a casino when the catalogue has one.
#include <cctype>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    const std::string text = fuzz::text(data, size);
    if (!hasDigitName(text)) fuzz::check(DigitNameXml::escapeNames(text) == text, "only digit names are rewritten");

    auto* catalogue = new FreshCatalogue();
    catalogue->loadData(fuzz::writeScratchFile("menu_data.xml", text));
    const bool empty = catalogue->getData().empty();
    for (int index : {-1, 0, 1, 1000}) {
        fuzz::check((catalogue->getDataAtIndex(index) == nullptr) == empty, "an index outside is clamped");
    }
    catalogue->release();
    return 0;
}
