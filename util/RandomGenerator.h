#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace ulvo::util {

/// Random numbers and short identifiers, for one thread at a time. They can be guessed, so they are no secrets.
class RandomGenerator {
public:
    RandomGenerator();

    /// Mixes the time in milliseconds, the process id and the processor time; while all three stand, it repeats.
    static std::uint64_t generateSeed();

    /// From `min` to `max - 1`. Throws `std::range_error` unless `min < max`.
    int nextInt(int min, int max);
    /// From 0 to 2^31 - 1.
    int nextRandom();

    /// Digits and capital letters, without "0" and "O". Draws until the text holds none of the forbidden words, so
    /// these must leave a text of that length possible.
    std::string randomString(std::size_t length, const std::set<std::string>& forbidden = {});

private:
    std::mt19937 engine_;
};

}  // namespace ulvo::util
