// zlib inflating of stored data: any bytes inflate within the cap or not at all, and any text
// compresses and comes back whole.
#include "FuzzSupport.h"
#include "utils/ZuUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::text(data, size);
    fuzz::check(ZuUtils::zLib_decompress_string(bytes).size() <= ZuUtils::MAX_INFLATED_SIZE, "inflating stops at the cap");
    fuzz::check(ZuUtils::deCompress(ZuUtils::compress(bytes)) == bytes, "compressed text comes back whole");
    return 0;
}
