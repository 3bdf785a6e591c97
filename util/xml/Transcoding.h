#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

// Conversions between the parser's UTF-16 and byte strings. The host has initialised Xerces-C before any is used.
namespace ulvo::util::xml {

/// Null when there is none. One transcoder is used by one thread at a time.
using Transcoder = std::shared_ptr<xercesc::XMLTranscoder>;

/// The only encoding kind that `createTranscoder` knows.
inline constexpr int encodingKindUtf8 = 0;

/// What `transcode` does with a text that it cannot convert. Any further value acts like `empty`.
namespace onerror {
inline constexpr int replace = 0;  ///< Keeps the ASCII characters and writes '?' for every other unit.
inline constexpr int raise = 1;    ///< Throws `std::runtime_error`.
inline constexpr int empty = 2;    ///< Answers the empty text.
}  // namespace onerror

/// Owns a zero-terminated UTF-16 buffer from the memory manager of Xerces-C.
class XMLChHolder {
public:
    explicit XMLChHolder(XMLCh* buffer = nullptr) : buffer_(buffer) {}
    XMLCh* get() const { return buffer_.get(); }

private:
    struct Release {
        void operator()(XMLCh* buffer) const;
    };
    std::unique_ptr<XMLCh, Release> buffer_;
};

/// Null for an unknown kind.
Transcoder createTranscoder(int encodingKind);

/// The caller owns the result, which is null for an unknown encoding.
xercesc::XMLTranscoder* makeTranscoder(const char* encodingName, std::size_t blockSize = 4096);

/// Converts `length` units, or with `std::string::npos` all up to the terminator. The result ends before its first
/// zero byte, and is empty when Xerces-C runs out of memory.
std::string transcode(const XMLCh* text, std::size_t length, const Transcoder& transcoder, int errorMode);
/// `text` is zero-terminated or null.
std::string transcode(const XMLCh* text, const Transcoder& transcoder, int errorMode);

/// Invalid input raises the transcoder's `XMLException`.
XMLChHolder toXMLCh(const char* data, std::size_t length, const Transcoder& transcoder);
XMLChHolder toXMLCh(const std::string& text, const Transcoder& transcoder);
XMLChHolder toXMLCh(const char* zeroTerminated, const Transcoder& transcoder);

}  // namespace ulvo::util::xml
