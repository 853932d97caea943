/*
 * Pins down the text format of ZuUtils::compress(), which is a zlib stream at the best level
 * written as Base64. deCompress() undoes both steps and answers damaged or oversized input with
 * empty text, while a bad level makes zLib_compress_string() throw. The Base64 functions are
 * tested alone as well, because decoding stops at the first foreign character and so decides how
 * much of a stream reaches zlib.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include <zlib.h>

#include "utils/Base64.h"
#include "utils/ZuUtils.h"

namespace {

// The fixed seed gives the same bytes on each run, so a failure can be repeated. Each byte is cut
// from a 32-bit draw and can take any value, zero included.
std::string binaryText(size_t size) {
    std::mt19937 generator(7);
    std::string text(size, '\0');
    for (char& byte : text) byte = static_cast<char>(generator());
    return text;
}

TEST(CompressionTest, TextComesBackWholeAfterARoundTrip) {
    std::string longText;
    for (int i = 0; i < 20000; ++i) longText += "{\"ads\":\"admob\",\"n\":" + std::to_string(i) + "}";
    // The explicit length 2 keeps the leading zero byte; without it the literal would end there
    // and give an empty string.
    for (const std::string& text : {std::string("abc"), longText, binaryText(100000), std::string("\0\xff", 2)}) {
        std::string compressed = ZuUtils::compress(text);
        EXPECT_THAT(compressed, testing::MatchesRegex("[A-Za-z0-9+/]*=*"));
        EXPECT_EQ(ZuUtils::deCompress(compressed), text);
    }
    // Repetitive text shrinks, as it should at the best level.
    EXPECT_LT(ZuUtils::compress(longText).size(), longText.size() / 5);
}

TEST(CompressionTest, EmptyTextIsAnEmptyZlibStream) {
    std::string compressed = ZuUtils::compress("");
    // Eight bytes: a two-byte header, two bytes for an empty block and the four-byte checksum 1.
    // They fill twelve Base64 characters, the last being padding.
    EXPECT_EQ(compressed, "eNoDAAAAAAE=");
    EXPECT_EQ(ZuUtils::deCompress(compressed), "");
    EXPECT_EQ(ZuUtils::deCompress(""), "");
}

TEST(CompressionTest, TheStreamIsZlibAtTheBestLevel) {
    std::string bytes = ZuUtils::zLib_compress_string("abc", 9);
    ASSERT_GE(bytes.size(), 2u);
    // Header: deflate with a 32 KiB window, then the level-9 flag.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xDA);
    EXPECT_EQ(ZuUtils::zLib_decompress_string(bytes), "abc");
}

TEST(CompressionTest, DamagedInputGivesEmptyText) {
    std::string good = ZuUtils::compress("the remote configuration");
    // Half the characters leave a stream without its end and checksum.
    std::string truncated = good.substr(0, good.size() / 2);
    std::string flipped = good;
    // Choosing between 'A' and 'B' guarantees a real change whatever stood there. Character 6
    // carries bits of bytes 4 and 5, behind the two-byte header.
    flipped[6] = flipped[6] == 'A' ? 'B' : 'A';
    // "AAAA" is valid Base64 for three zero bytes, so here it is zlib that refuses the input.
    for (const std::string& damaged : {truncated, flipped, std::string("not base64 at all!"), std::string("AAAA")})
        EXPECT_EQ(ZuUtils::deCompress(damaged), "") << damaged;
}

// A few kilobytes of stored text must not inflate into gigabytes of memory.
TEST(CompressionTest, InflatingStopsAtTheSizeCap) {
    // The cap is inclusive: exactly MAX_INFLATED_SIZE spaces come back whole, and one more gives
    // empty text, not a shortened one.
    const std::string atCap(ZuUtils::MAX_INFLATED_SIZE, ' ');
    EXPECT_EQ(ZuUtils::deCompress(ZuUtils::compress(atCap)).size(), atCap.size());
    std::string overCap = ZuUtils::compress(atCap + " ");
    EXPECT_LT(overCap.size(), 100'000u);
    EXPECT_EQ(ZuUtils::deCompress(overCap), "");
}

TEST(CompressionTest, AnUnknownLevelThrowsWithZlibsWord) {
    try {
        // zlib takes levels from -1 to 9, so 42 fails in deflateInit. FAIL() is reached only if
        // nothing is thrown.
        ZuUtils::zLib_compress_string("abc", 42);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) { EXPECT_STREQ(error.what(), "deflateInit failed while compressing."); }
}

TEST(Base64Test, EncodesWithTheStandardAlphabetAndPadding) {
    auto encode = [](const std::string& bytes) {
        return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    };
    EXPECT_EQ(encode(""), "");
    EXPECT_EQ(encode("f"), "Zg==");
    EXPECT_EQ(encode("fo"), "Zm8=");
    EXPECT_EQ(encode("foo"), "Zm9v");
    EXPECT_EQ(encode("foobar"), "Zm9vYmFy");
    // These three bytes split into the six-bit values 62, 63, 62, 63, which covers the two symbols
    // that are neither letters nor digits.
    EXPECT_EQ(encode("\xfb\xff\xbf"), "+/+/");
}

TEST(Base64Test, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
    EXPECT_EQ(base64_decode("Zm9vYmFy"), "foobar");
    EXPECT_EQ(base64_decode("Zm8="), "fo");
    // Padding may be missing. Two characters hold twelve bits, enough for one byte, and three hold
    // two bytes, but a single one has only six bits and gives nothing.
    EXPECT_EQ(base64_decode("Zg"), "f");
    EXPECT_EQ(base64_decode("Zm9"), "fo");
    EXPECT_EQ(base64_decode("Z"), "");
    EXPECT_EQ(base64_decode("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(base64_decode("Zm9v=YmFy"), "foo");
    EXPECT_EQ(base64_decode("+/+/"), "\xfb\xff\xbf");
    EXPECT_EQ(ZuUtils::base64_decompress_string(""), "");
    std::string binary = binaryText(1000);
    EXPECT_EQ(base64_decode(ZuUtils::base64_compress_string(binary)), binary);
}

TEST(Base64Test, ALineBreakInCompressedTextCutsItShort) {
    std::string compressed = ZuUtils::compress("abcdefghijklmnopqrstuvwxyz");
    // The first eight characters carry six bytes: the header and four bytes of the stream.
    // Decoding ends at the line break, so zlib gets a stream without its end and the whole text is
    // lost, not just its tail.
    std::string broken = compressed.substr(0, 8) + "\n" + compressed.substr(8);
    EXPECT_EQ(ZuUtils::deCompress(broken), "");
}

}  // namespace
