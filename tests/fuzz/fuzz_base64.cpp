// Base64 of the stored configuration: any bytes encode into the standard alphabet and decode back
// whole; any text decodes without harm.
#include "FuzzSupport.h"
#include "utils/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::text(data, size);
    base64_decode(bytes);
    const std::string encoded = base64_encode(data, static_cast<unsigned int>(size));
    fuzz::check(encoded.size() == (size + 2) / 3 * 4, "four letters for every three bytes");
    fuzz::check(
        encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") == std::string::npos,
        "only the standard alphabet and padding");
    fuzz::check(base64_decode(encoded) == bytes, "decoding gives the bytes back");
    return 0;
}
