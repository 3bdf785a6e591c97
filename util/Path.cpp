#include "util/Path.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include "util/FileSystem.h"
#include "util/StringUtils.h"

namespace ulvo::util {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr char separator = '\\';
constexpr std::string_view networkPrefix = R"(\\)";
constexpr std::string_view afterDriveLetter = R"(:\)";

/// Behind the last separator or colon.
std::size_t nameStart(std::string_view text) {
    const std::size_t last = text.find_last_of(R"(:\)");
    return last == npos ? 0 : last + 1;
}

/// The end of the text if there is no extension.
std::size_t extensionStart(std::string_view text) {
    const std::size_t start = nameStart(text);
    const std::string_view name = text.substr(start);
    const std::size_t dot = name.rfind('.');
    return dot == npos || name == "." || name == ".." ? text.size() : start + dot;
}

/// What precedes the name, without its last separator unless that belongs to a root such as `C:\`, `C:` or `\`.
std::string_view directoryOf(std::string_view text) {
    const std::size_t start = nameStart(text);
    if (start == 0) return {};
    std::size_t rootEnd = text.find(':');
    if (rootEnd == npos) {
        rootEnd = 0;
    } else if (text.substr(rootEnd).starts_with(afterDriveLetter)) {
        ++rootEnd;
    }
    return text.substr(0, rootEnd >= start - 1 ? start : start - 1);
}

/// The length of the leading `\\server\share\`, `C:\` or `\`; 0 if there is none.
std::size_t rootLength(std::string_view text) {
    constexpr std::size_t shortestShare = std::string_view{R"(\\s\s)"}.size();
    if (text.size() >= shortestShare && text.starts_with(networkPrefix)) {
        const std::size_t afterServer = text.find(separator, networkPrefix.size());
        if (afterServer == npos) return 0;
        const std::size_t afterShare = text.find(separator, afterServer + 1);
        return afterShare == npos ? text.size() : afterShare + 1;
    }
    if (text.find(afterDriveLetter, 1) == 1) return 1 + afterDriveLetter.size();
    return text.starts_with(separator) ? 1 : 0;
}

struct PathParts {
    explicit PathParts(const Path& path) { path.split(directory, name, extension); }
    Path directory;
    Path name;
    Path extension;
};

}  // namespace

Path::Path(std::string text) : text_(std::move(text)) {
    std::ranges::replace(text_, '/', separator);
}

Path::Path(const char* text) : Path(std::string{text ? text : ""}) {}

Path::Path(int specialDirectory) {
    if (specialDirectory == specialdirectory::temporary) *this = getTempDirectory();
    if (specialDirectory == specialdirectory::current) *this = getCurrentDirectory();
}

Path& Path::operator+=(const Path& other) {
    text_ += other.text_;
    return *this;
}

Path& Path::operator/=(const Path& other) {
    const bool needsSeparator =
        !text_.empty() && !other.text_.empty() && !text_.ends_with(separator) && !other.text_.starts_with(separator);
    text_ += needsSeparator ? separator + other.text_ : other.text_;
    return *this;
}

void Path::split(Path& directory, Path& name, Path& extension) const {
    const std::string text = text_;  // One of the results may be this object.
    const std::size_t start = nameStart(text);
    const std::size_t dot = extensionStart(text);
    directory.text_ = directoryOf(text);
    const bool namesDirectoryItself = text.ends_with(separator) && !directory.text_.ends_with(separator);
    name.text_ = namesDirectoryItself ? "." : text.substr(start, dot - start);
    extension.text_ = text.substr(dot);
}

Path Path::getFileName() const {
    const PathParts parts{*this};
    return parts.name + parts.extension;
}

Path Path::getStem() const {
    return PathParts{*this}.name;
}

Path Path::getExtension() const {
    return PathParts{*this}.extension;
}

Path Path::getParent() const {
    Path parent = *this;
    parent.makeParent();
    return parent;
}

void Path::makeParent() {
    if (text_.ends_with(separator)) text_ += '.';
    const std::size_t start = nameStart(text_);
    text_.resize(start == 0 ? 0 : std::max(start - 1, rootLength(text_)));
}

void Path::replaceExtension(const std::string& extension) {
    const Path suffix = extension.empty() ? extension : ensurePrefix(extension, ".");
    text_.resize(extensionStart(text_));
    *this += suffix;
}

void Path::removeLeadingSeparator() {
    if (text_.starts_with(separator)) text_.erase(0, 1);
}

std::ostream& operator<<(std::ostream& out, const Path& path) {
    return out << path.getText();
}

int getPathKind(const Path& path) {
    const std::string_view text = path.getText();
    if (text.size() < 3) return pathkind::other;
    if (text.starts_with(networkPrefix))
        return text[2] == '?' || text[2] == '.' ? pathkind::extended : pathkind::network;
    const bool hasDrive =
        isAsciiLetter(static_cast<unsigned char>(text[0])) && text.substr(1).starts_with(afterDriveLetter);
    return hasDrive ? pathkind::drive : pathkind::other;
}

bool isAbsolutePath(const Path& path) {
    return getPathKind(path) != pathkind::other;
}

}  // namespace ulvo::util
