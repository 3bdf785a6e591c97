/*
 * Reads version numbers from loosely formatted text, compares them and writes them back.
 * Constructors and `parse` leave at least four elements in `parts_`, and comparison, output and
 * the setters index them without a check.
 */
#include "util/Version.h"

#include <charconv>
#include <ostream>

namespace ulvo::util {
namespace {

constexpr std::size_t significantParts = 4;
constexpr std::string_view digits = "0123456789";

}  // namespace

// Leaves `valid_` false, since that reports on parsing alone.
Version::Version(std::int16_t major, std::int16_t minor, std::int16_t release, std::int16_t build)
    : parts_{major, minor, release, build} {}

Version::Version(const std::string& text) {
    parse(text);
}

Version::Version(const char* text) {
    parse(text ? text : "");
}

bool Version::parse(std::string_view text) {
    parts_.clear();
    for (auto start = text.find_first_of(digits); start != std::string_view::npos; start = text.find_first_of(digits)) {
        const char* end = text.data() + text.size();
        std::int16_t part = 0;
        const auto read = std::from_chars(text.data() + start, end, part);
        // A number too large ends the reading, but the parts before it stay.
        if (read.ec != std::errc{}) break;
        parts_.push_back(part);
        text = {read.ptr, end};
    }
    valid_ = parts_.size() >= significantParts;
    // Fills up with zeros, so that "39.2" becomes 39, 2, 0, 0.
    if (!valid_) parts_.resize(significantParts);
    return valid_;
}

int Version::compare(const Version& a, const Version& b) {
    for (std::size_t i = 0; i < significantParts; ++i) {
        if (a.parts_[i] != b.parts_[i]) return a.parts_[i] < b.parts_[i] ? -1 : 1;
    }
    return 0;
}

std::string Version::toString() const {
    if (*this == Version()) return {};
    std::string text = std::to_string(parts_.front());
    for (std::size_t i = 1; i < significantParts; ++i) text.append(", ").append(std::to_string(parts_[i]));
    return text;
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.toString();
}

std::string getPluginApiVersion() {
    return "39.2.0.0";
}

std::unique_ptr<Version> createFileVersion() {
    return std::make_unique<Version>("2023, 39, 2, 2");
}

std::unique_ptr<Version> createProductVersion() {
    return std::make_unique<Version>("39, 2, 2, 0");
}

}  // namespace ulvo::util
