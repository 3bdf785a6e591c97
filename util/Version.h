#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ulvo::util {

/// A version number of four 16-bit parts. Further parts are kept, but neither compared nor written.
class Version {
public:
    Version() : Version(0, 0, 0, 0) {}
    Version(std::int16_t major, std::int16_t minor, std::int16_t release, std::int16_t build);
    explicit Version(const std::string& text);
    /// A null pointer counts as an empty text.
    explicit Version(const char* text);
    Version(const Version&) = default;
    Version& operator=(const Version&) = default;
    virtual ~Version() = default;

    /// Takes every run of digits as a part, and stops at one above 32767. Missing parts become 0.
    /// Returns `isValid()`.
    bool parse(std::string_view text);

    /// Whether the last `parse` found at least four numbers.
    bool isValid() const { return valid_; }
    const std::vector<std::int16_t>& getParts() const { return parts_; }

    void setMajor(std::int16_t value) { parts_[0] = value; }
    void setMinor(std::int16_t value) { parts_[1] = value; }
    void setRelease(std::int16_t value) { parts_[2] = value; }
    void setBuild(std::int16_t value) { parts_[3] = value; }

    /// -1, 0 or 1.
    static int compare(const Version& a, const Version& b);
    bool operator==(const Version& other) const { return compare(*this, other) == 0; }
    std::strong_ordering operator<=>(const Version& other) const { return compare(*this, other) <=> 0; }

    /// "39, 2, 0, 0"; empty when all four parts are 0.
    std::string toString() const;

private:
    bool valid_ = false;
    std::vector<std::int16_t> parts_;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

/// The version of the plug-in interface that this module implements.
std::string getPluginApiVersion();
std::unique_ptr<Version> createFileVersion();
std::unique_ptr<Version> createProductVersion();

}  // namespace ulvo::util
