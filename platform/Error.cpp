#include "platform/Error.h"

#include <cerrno>

namespace ulvo::platform {

Error lastError() noexcept {
    constexpr struct {
        int number;
        Error error;
    } translations[] = {
        {ENOENT, Error::fileNotFound},
        {ENOTDIR, Error::pathNotFound},
        {EACCES, Error::accessDenied},
        {EPERM, Error::accessDenied},
        {EISDIR, Error::accessDenied},
        {ENODEV, Error::invalidDrive},
        {ENXIO, Error::invalidDrive},
        {EROFS, Error::writeProtected},
        {ENOMEDIUM, Error::notReady},
        {EWOULDBLOCK, Error::sharingViolation},
        {ETXTBSY, Error::sharingViolation},
        {EHOSTDOWN, Error::networkPathNotFound},
        {EHOSTUNREACH, Error::networkPathNotFound},
        {EEXIST, Error::fileExists},
        {EINVAL, Error::invalidParameter},
        {ENOSPC, Error::diskFull},
        {EDQUOT, Error::diskFull},
        {ENAMETOOLONG, Error::invalidName},
        {EILSEQ, Error::noUnicodeTranslation},
        {ELOOP, Error::cannotResolveName},
    };
    for (const auto& translation : translations) {
        if (translation.number == errno) return translation.error;
    }
    return Error::generalFailure;
}

}  // namespace ulvo::platform
