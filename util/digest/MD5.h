#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ulvo::digest {

/// The MD5 digest of RFC 1321. It mixes seeds here, and is unfit for anything that must resist an attacker.
///
/// `finalize` does not reset the object: only the first digest is the RFC's, and each further one goes on from the
/// padded stream and so depends on everything before it.
class MD5 {
public:
    static constexpr std::size_t digestSize = 16;

    virtual ~MD5() = default;

    void update(const std::uint8_t* data, std::size_t offset, std::uint32_t length);
    /// Points to `digestSize` bytes inside this object, valid until the next call.
    const std::uint8_t* finalize();
    /// `update`, then `finalize`.
    const std::uint8_t* digest(const std::uint8_t* data, std::size_t offset, std::uint32_t length);

private:
    static constexpr std::size_t blockSize = 64;

    std::size_t bufferPosition() const { return bitCount_ / 8 % blockSize; }
    void takeIn(std::uint8_t byte);
    void processBuffer();

    std::uint64_t bitCount_ = 0;
    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, blockSize> buffer_{};
    std::array<std::uint8_t, digestSize> result_{};
};

}  // namespace ulvo::digest
