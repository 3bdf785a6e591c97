/*
 * Checks MD5 against the digests published in RFC 1321. The methods take a buffer, an offset and a
 * length; digest() accepts the last piece of the message, so data may arrive through update(),
 * through digest() or through both.
 */
#include <string>

#include <gtest/gtest.h>

#include "util/Conversions.h"
#include "util/digest/MD5.h"

namespace ulvo::digest {
namespace {

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// The pointer carries no length, so exactly digestSize bytes are read.
std::string hex(const std::uint8_t* digest) {
    std::string text;
    for (std::size_t i = 0; i < MD5::digestSize; ++i) text += util::toHexString(digest[i], false);
    return text;
}

TEST(MD5, GivesTheDigestsOfRfc1321InOnePieceOrTwo) {
    const struct {
        std::string_view message;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        const auto length = static_cast<std::uint32_t>(c.message.size());
        // With a cut of 0 update() gets no bytes and digest() the whole message. Half of the
        // 80-byte message is 40, so there the second piece crosses the boundary of a 64-byte block
        // and must be joined with the buffered bytes.
        for (const std::uint32_t cut : {0U, length / 2}) {
            MD5 md5;
            md5.update(bytesOf(c.message), 0, cut);
            EXPECT_EQ(hex(md5.digest(bytesOf(c.message), cut, length - cut)), c.digest) << c.message;
        }
    }
}

// digest() does not reset the object. The second call hashes the padded block of the first "abc"
// followed by the new bytes, so a fresh object is needed for an independent digest.
TEST(MD5, ASecondDigestContinuesThePaddedStream) {
    MD5 md5;
    md5.digest(bytesOf("abc"), 0, 3);
    EXPECT_EQ(hex(md5.digest(bytesOf("abc"), 0, 3)), "eb4df768498685e58c0f2c11b98a5da8");
}

}  // namespace
}  // namespace ulvo::digest
