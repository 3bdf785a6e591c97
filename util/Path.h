#pragma once

#include <iosfwd>
#include <string>

namespace ulvo::util {

namespace specialdirectory {
inline constexpr int temporary = 0;
inline constexpr int current = 1;
}  // namespace specialdirectory

namespace pathkind {
inline constexpr int extended = 0;  ///< Begins with `\\?` or `\\.`.
inline constexpr int network = 1;   ///< Begins with any other `\\`.
inline constexpr int drive = 2;     ///< Begins like `C:\`.
inline constexpr int other = 3;
}  // namespace pathkind

/// A path in the host's notation: the separator is a backslash, and every "/" that comes in is turned into one.
/// Nothing else is normalised. The platform layer takes such a text as it is; FileSystem.h has the operations that ask
/// the operating system.
class Path {
public:
    Path() = default;
    /// Implicit, so that a text can be assigned, appended and joined. A null pointer counts as an empty text.
    Path(std::string text);
    Path(const char* text);
    /// One of `specialdirectory`; any other value gives an empty path.
    explicit Path(int specialDirectory);

    Path& assign(const std::string& text) { return *this = Path(text); }
    Path& assign(const char* text) { return *this = Path(text); }

    const std::string& toString() const { return text_; }
    const std::string& getText() const { return text_; }
    const char* c_str() const { return text_.c_str(); }

    bool operator==(const Path&) const = default;

    /// Appends without a separator.
    Path& operator+=(const Path& other);
    Path& operator+=(char c) { return *this += std::string(1, c); }
    /// Appends with a separator, unless one side is empty or already has one at the joint.
    Path& operator/=(const Path& other);
    Path operator+(const Path& other) const { return Path(*this) += other; }
    Path operator+(char c) const { return Path(*this) += c; }
    Path operator/(const Path& other) const { return Path(*this) /= other; }

    /// `C:\a\f.tar.gz` gives `C:\a`, `f.tar` and `.gz`. A root keeps its separator; any other directory with a
    /// trailing separator has the name ".".
    void split(Path& directory, Path& name, Path& extension) const;
    Path getFileName() const;
    Path getStem() const;
    /// With its leading ".".
    Path getExtension() const;

    /// The parent of a root is that root; the parent of a bare name is empty.
    Path getParent() const;
    void makeParent();
    /// The leading "." is optional. An empty extension removes the old one.
    void replaceExtension(const std::string& extension);
    /// Removes one, if there is one.
    void removeLeadingSeparator();

private:
    std::string text_;
};

std::ostream& operator<<(std::ostream& out, const Path& path);

/// One of `pathkind`, by the text alone. A path that begins with a single separator is `other`.
int getPathKind(const Path& path);
/// Whether the kind is not `other`.
bool isAbsolutePath(const Path& path);

}  // namespace ulvo::util
