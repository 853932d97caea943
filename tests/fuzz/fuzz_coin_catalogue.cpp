// The coin pack catalogue (store_data.xml): every pack listed is found again by its id.
#include "FuzzSupport.h"
#include "shop/DataCoin.h"

namespace {
class FreshCatalogue : public DataCoin {};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    FreshCatalogue catalogue;
    catalogue.load(fuzz::writeScratchFile("store_data.xml", fuzz::text(data, size)));
    for (const auto& [id, pack] : catalogue.getAllData()) {
        fuzz::check(catalogue.getDataByPackId(id) == pack, "a listed pack is found by its id");
    }
    return 0;
}
