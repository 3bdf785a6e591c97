#include "platform/CodePage.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <memory>

#include <iconv.h>

namespace ulvo::platform {
namespace {

constexpr const char* utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

template <typename To, typename From>
Result<std::basic_string<To>> convert(std::basic_string_view<From> text, const char* from, const char* to) {
    const iconv_t opened = ::iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(opened) == -1) return {.error = lastError()};
    const std::unique_ptr<void, int (*)(iconv_t)> converter{opened, ::iconv_close};

    // iconv only reads the input, although its signature does not say so.
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    std::size_t inLeft = text.size() * sizeof(From);
    std::basic_string<To> converted;
    while (inLeft > 0) {
        To chunk[256];
        char* out = reinterpret_cast<char*>(chunk);
        std::size_t outLeft = sizeof chunk;
        const bool stopped = ::iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        if (stopped && errno != E2BIG) return {.error = Error::noUnicodeTranslation};
        converted.append(chunk, (sizeof chunk - outLeft) / sizeof(To));
    }
    return {std::move(converted)};
}

}  // namespace

Result<std::u16string> toUtf16(std::string_view text, const char* codePage) {
    return convert<char16_t>(text, codePage, utf16);
}

Result<std::string> fromUtf16(std::u16string_view text, const char* codePage) {
    return convert<char>(text, utf16, codePage);
}

}  // namespace ulvo::platform
