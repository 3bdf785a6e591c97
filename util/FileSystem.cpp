#include "util/FileSystem.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "util/Conversions.h"
#include "util/UlvoException.h"

namespace ulvo::util {
namespace {

using exception::UlvoException;
using platform::Error;

constexpr int conversionFailed = UlvoException::defaultCode;
constexpr int pathNotAvailable = 610001014;
constexpr int fileNotAccessible = 610001053;

/// Anything longer is asked for in its wide, extended-length form.
constexpr std::size_t longestNarrowPath = 260;

std::string numberOf(Error error) {
    return toString(static_cast<int>(error));
}

template <typename T>
T valueOrThrow(platform::Result<T> result, int code, const std::string& message) {
    if (!result.ok()) throw UlvoException(code, message + ", Systemfehlercode " + numberOf(result.error));
    return std::move(result.value);
}

bool meansAbsent(Error error) {
    constexpr Error absent[] = {
        Error::fileNotFound,        Error::pathNotFound,     Error::invalidDrive, Error::notReady,
        Error::networkPathNotFound, Error::invalidParameter, Error::invalidName,  Error::badPathName,
    };
    return std::ranges::find(absent, error) != std::end(absent);
}

}  // namespace

int getFileType(const Path& path) {
    const std::string& text = path.getText();
    const auto attributes = text.size() > longestNarrowPath ? platform::fileAttributes(toWidePath(path).data())
                                                            : platform::fileAttributes(text);
    if (meansAbsent(attributes.error)) return filetype::absent;
    const auto entry =
        valueOrThrow(attributes, fileNotAccessible, "Die Dateiattribute von " + text + " konnten nicht gelesen werden");
    return entry.isDirectory ? filetype::directory : filetype::file;
}

bool pathExists(const Path& path) {
    return getFileType(path) != filetype::absent;
}

Path getCanonicalPath(const Path& path) {
    if (path.getText().empty()) return getCurrentDirectory();
    const auto full = platform::fullPath(path.getText());
    if (!full.ok()) {
        throw UlvoException(fileNotAccessible,
                            "Der Dateipfad von \"" + path.getText() + "\" konnte nicht kanonisiert werden");
    }
    return full.value;
}

std::vector<char16_t> toWidePath(const Path& path) {
    std::string text = getCanonicalPath(path).getText();
    if (!text.starts_with(R"(\\)")) text.insert(0, platform::extendedLengthPrefix);
    const std::u16string wide = valueOrThrow(platform::toUtf16(text), conversionFailed,
                                             "Fehler bei der Pfadkonvertierung von " + path.getText() + " nach UTF-16");
    std::vector<char16_t> buffer(wide.begin(), wide.end());
    buffer.resize(text.size() + 1);
    return buffer;
}

std::string toFileApiString(const char16_t* text, const char* codePage) {
    if (!text) return {};
    const auto narrow = platform::fromUtf16(text, codePage);
    if (narrow.error == Error::noUnicodeTranslation) {
        throw UlvoException(pathNotAvailable,
                            "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
    if (!narrow.ok()) {
        throw UlvoException(conversionFailed, "Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding" +
                                                  numberOf(narrow.error));
    }
    return narrow.value;
}

Path getCurrentDirectory() {
    return valueOrThrow(platform::currentDirectory(), pathNotAvailable,
                        "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln");
}

Path getTempDirectory() {
    return valueOrThrow(platform::temporaryDirectory(), pathNotAvailable,
                        "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln");
}

Path getExecutablePath() {
    return platform::executablePath().value;
}

Path getModulePath(const void* address) {
    static constexpr char insideThisModule = 0;
    return platform::modulePath(address ? address : &insideThisModule).value;
}

Path getModuleDirectory(const void* address) {
    return getModulePath(address).getParent();
}

}  // namespace ulvo::util
