/*
 * Hashes a stream of bytes that may arrive in several pieces. Each byte goes into a 64-byte
 * buffer, and whenever that is full, the block is mixed into the four state words; finishing pads
 * the stream, appends its length and writes the state out. The bit count serves both as that
 * length and, through `bufferPosition`, as the place for the next byte.
 */
#include "util/digest/MD5.h"

#include <bit>

#include <boost/endian/conversion.hpp>

namespace ulvo::digest {
namespace {

constexpr std::size_t stepsPerRound = 16;

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::uint32_t sines[] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

/// Step i of a round reads word (firstWord + i * wordStride) mod 16 of the block.
constexpr struct {
    std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::size_t firstWord;
    std::size_t wordStride;
    int rotations[4];
} rounds[] = {
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

}  // namespace

void MD5::update(const std::uint8_t* data, std::size_t offset, std::uint32_t length) {
    for (std::uint32_t i = 0; i < length; ++i) takeIn(data[offset + i]);
}

const std::uint8_t* MD5::finalize() {
    constexpr std::size_t lengthPosition = blockSize - sizeof bitCount_;
    // Taken before the padding, which `takeIn` counts as well.
    const std::uint64_t messageBits = bitCount_;
    // The 0x80 always comes, then zeros up to byte 56. A message of 60 bytes has no room left for
    // its length, so the zeros fill this block and 56 bytes of the next.
    takeIn(0x80);
    while (bufferPosition() != lengthPosition) takeIn(0);

    // The length is not counted, so whatever comes next overwrites it and completes this block once more.
    boost::endian::store_little_u64(&buffer_[lengthPosition], messageBits);
    processBuffer();

    for (std::size_t i = 0; i < state_.size(); ++i) boost::endian::store_little_u32(&result_[4 * i], state_[i]);
    return result_.data();
}

const std::uint8_t* MD5::digest(const std::uint8_t* data, std::size_t offset, std::uint32_t length) {
    update(data, offset, length);
    return finalize();
}

void MD5::takeIn(std::uint8_t byte) {
    // Stored before counting, as the position follows from the count.
    buffer_[bufferPosition()] = byte;
    bitCount_ += 8;
    if (bufferPosition() == 0) processBuffer();
}

void MD5::processBuffer() {
    auto mixed = state_;
    for (std::size_t step = 0; step < std::size(sines); ++step) {
        const auto& round = rounds[step / stepsPerRound];
        // Using the step over all rounds is the same as using i, because 16 strides vanish modulo
        // 16. Step 17 is i = 1 of the second round: (1 + 17 * 5) % 16 = 6.
        const std::size_t word = (round.firstWord + step * round.wordStride) % stepsPerRound;
        const auto [a, b, c, d] = mixed;
        const std::uint32_t sum =
            a + round.mix(b, c, d) + boost::endian::load_little_u32(&buffer_[4 * word]) + sines[step];
        // The new word lands in b, while the others move on one place: b to c, c to d and d to a.
        mixed = {d, b + std::rotl(sum, round.rotations[step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += mixed[i];
}

}  // namespace ulvo::digest
