/*
 * Converts text between the UTF-16 of Xerces-C and byte strings, using a transcoder that the
 * caller supplies. Each family of overloads ends in one function that takes a length and does the
 * work. On the way to bytes, `errorMode` decides what becomes of a failure; on the way to UTF-16,
 * the exception goes through to the caller.
 */
#include "util/xml/Transcoding.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

namespace ulvo::util::xml {
namespace {

using xercesc::XMLPlatformUtils;

// Works on units, so the length stays the same: 'ü' becomes one '?', a character made of a
// surrogate pair two. It needs no transcoder and therefore still works after one has failed.
std::string replaceNonAscii(const XMLCh* text, std::size_t length) {
    std::string result(length, '?');
    std::transform(text, text + length, result.begin(),
                   [](XMLCh unit) { return unit < 0x80 ? static_cast<char>(unit) : '?'; });
    return result;
}

}  // namespace

void XMLChHolder::Release::operator()(XMLCh* buffer) const {
    // Must be the memory manager that `toXMLCh` allocates from.
    xercesc::XMLString::release(&buffer, XMLPlatformUtils::fgMemoryManager);
}

Transcoder createTranscoder(int encodingKind) {
    // Any other kind passes an empty name, which `makeTranscoder` answers with null.
    return Transcoder(makeTranscoder(encodingKind == encodingKindUtf8 ? "UTF-8" : ""));
}

xercesc::XMLTranscoder* makeTranscoder(const char* encodingName, std::size_t blockSize) {
    // Some transcoding services take a missing name for the encoding of the locale.
    if (encodingName == nullptr || *encodingName == '\0') return nullptr;
    try {
        auto code = xercesc::XMLTransService::Ok;
        // Owned from the start, so that a transcoder that comes with an error code is deleted and
        // not leaked.
        std::unique_ptr<xercesc::XMLTranscoder> transcoder{XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            encodingName, code, blockSize, XMLPlatformUtils::fgMemoryManager)};
        return code == xercesc::XMLTransService::Ok ? transcoder.release() : nullptr;
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    }
}

std::string transcode(const XMLCh* text, std::size_t length, const Transcoder& transcoder, int errorMode) {
    // A null text counts as length 0 and returns below, before the transcoder is touched.
    if (length == std::string::npos) length = xercesc::XMLString::stringLen(text);
    if (length == 0) return {};
    try {
        const xercesc::TranscodeToStr converted(text, length, transcoder.get());
        return reinterpret_cast<const char*>(converted.str());
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    } catch (const xercesc::XMLException& error) {
        if (errorMode == onerror::replace) return replaceNonAscii(text, length);
        if (errorMode != onerror::raise) return {};
        throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" +
                                 transcode(error.getMessage(), transcoder, onerror::empty) +
                                 "\" Fehlercode: " + std::to_string(error.getCode()));
    }
}

std::string transcode(const XMLCh* text, const Transcoder& transcoder, int errorMode) {
    return transcode(text, std::string::npos, transcoder, errorMode);
}

XMLChHolder toXMLCh(const char* data, std::size_t length, const Transcoder& transcoder) {
    // The holder owns the buffer before `transcodeFrom` can throw. One unit per byte is enough for
    // UTF-8: the three bytes of '€' give one unit, a four-byte character gives two.
    XMLChHolder result{static_cast<XMLCh*>(XMLPlatformUtils::fgMemoryManager->allocate((length + 1) * sizeof(XMLCh)))};
    std::vector<unsigned char> characterSizes(length + 2);
    XMLSize_t bytesEaten = 0;
    const XMLSize_t units = transcoder->transcodeFrom(reinterpret_cast<const XMLByte*>(data), length, result.get(),
                                                      length + 1, bytesEaten, characterSizes.data());
    // `transcodeFrom` may fill all `length + 1` units. The limit keeps the terminator inside the
    // buffer, at index `length` at most; for '€' it goes to index 1 of 4 units.
    result.get()[std::min(units, length)] = 0;
    return result;
}

XMLChHolder toXMLCh(const std::string& text, const Transcoder& transcoder) {
    return toXMLCh(text.data(), text.size(), transcoder);
}

XMLChHolder toXMLCh(const char* zeroTerminated, const Transcoder& transcoder) {
    // `strlen` requires a pointer that is not null.
    return toXMLCh(zeroTerminated, std::strlen(zeroTerminated), transcoder);
}

}  // namespace ulvo::util::xml
