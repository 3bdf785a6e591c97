#pragma once

namespace ulvo::platform {

/// Why a call failed. The numbers are the system error codes that the host's users know, and appear in messages.
enum class Error {
    none = 0,
    fileNotFound = 2,
    pathNotFound = 3,
    accessDenied = 5,
    invalidDrive = 15,
    writeProtected = 19,
    notReady = 21,
    generalFailure = 31,
    sharingViolation = 32,
    networkPathNotFound = 53,
    fileExists = 80,
    invalidParameter = 87,
    diskFull = 112,
    invalidName = 123,
    badPathName = 161,
    noUnicodeTranslation = 1113,
    cannotResolveName = 1921,
};

/// Translates `errno`. This layer returns the error with each result, so only it needs to ask.
Error lastError() noexcept;

/// A value, or the reason why there is none.
template <typename T>
struct [[nodiscard]] Result {
    T value{};
    Error error = Error::none;

    bool ok() const { return error == Error::none; }
};

}  // namespace ulvo::platform
