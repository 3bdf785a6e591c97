#include "util/RandomGenerator.h"

#include <stdexcept>
#include <string_view>

#include <boost/endian/conversion.hpp>

#include "platform/Clock.h"
#include "platform/Process.h"
#include "util/StringUtils.h"
#include "util/UlvoDate.h"
#include "util/digest/MD5.h"

namespace ulvo::util {
namespace {

constexpr std::string_view alphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

template <typename Integer>
void digestLittleEndian(digest::MD5& md5, Integer value) {
    std::uint8_t bytes[sizeof value];
    boost::endian::endian_store<Integer, sizeof value, boost::endian::order::little>(bytes, value);
    md5.digest(bytes, 0, sizeof bytes);
}

}  // namespace

RandomGenerator::RandomGenerator() : engine_(static_cast<std::uint32_t>(generateSeed())) {}

std::uint64_t RandomGenerator::generateSeed() {
    digest::MD5 md5;
    digestLittleEndian(md5, UlvoDate().toMilliseconds());
    digestLittleEndian(md5, static_cast<std::uint32_t>(platform::processId()));
    digestLittleEndian(md5, static_cast<std::uint32_t>(platform::processClock()));
    return boost::endian::load_little_u64(md5.finalize());
}

int RandomGenerator::nextInt(int min, int max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

int RandomGenerator::nextRandom() {
    return static_cast<int>(engine_() / 2);
}

std::string RandomGenerator::randomString(std::size_t length, const std::set<std::string>& forbidden) {
    std::uniform_int_distribution<std::size_t> index(0, alphabet.size() - 1);
    std::string text;
    while (text.size() < length) {
        while (text.size() < length) text += alphabet[index(engine_)];
        for (const std::string& word : forbidden) text = eraseAll(text, word);
    }
    return text;
}

}  // namespace ulvo::util
