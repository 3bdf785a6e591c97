/*
 * Answers questions about the columns of one pass without copying the document: values stay spans,
 * and text is decoded when a string is asked for. Reads of a column go through `at`, which gives
 * an empty one for an index out of range, so npos from `findColumn` needs no check. Sub-results
 * are wrapped as result sets of their own that take over the transcoder and the declared flag.
 */
#include "util/xml/XmlResultSet.h"

#include <tuple>

#include <xercesc/util/TransService.hpp>

#include "util/xml/Entities.h"

namespace ulvo::util::xml {
namespace {

constexpr std::size_t transcoderBlockSize = 128;

bool getSpan(const std::vector<XmlResultSet::Span>& spans, std::size_t index, const char*& data, std::size_t& length) {
    if (index >= spans.size()) return false;
    std::tie(data, length) = spans[index];
    return true;
}

}  // namespace

XmlResultSet::XmlResultSet(std::vector<Column> columns, const std::string& encoding, bool encodingDeclared)
    : XmlResultSet(success, "", std::move(columns), encoding, encodingDeclared) {
    // The other constructor has already stored success and the columns; without a transcoder just
    // the code and message change, and the columns stay.
    if (transcoder_) return;
    errorCode_ = encodingError;
    errorMessage_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
}

XmlResultSet::XmlResultSet(int code, std::string message, bool encodingDeclared)
    : errorMessage_(std::move(message)), errorCode_(code), encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(int code, std::string message, std::vector<Column> columns, const std::string& encoding,
                           bool encodingDeclared)
    : columns_(std::move(columns)),
      errorMessage_(std::move(message)),
      errorCode_(code),
      transcoder_(makeTranscoder(encoding.c_str(), transcoderBlockSize)),
      encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(std::vector<Column> columns, Transcoder transcoder, bool encodingDeclared)
    : columns_(std::move(columns)), transcoder_(std::move(transcoder)), encodingDeclared_(encodingDeclared) {}

std::size_t XmlResultSet::findColumn(const std::string& xpath) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // A null text marks a query that never matched, so it cannot be found. Of two columns with
        // the same text the first wins.
        if (columns_[i].xpath && *columns_[i].xpath == xpath) return i;
    }
    return std::string::npos;
}

std::string XmlResultSet::getXPath(std::size_t column) const {
    const auto& text = at(column).xpath;
    return text ? *text : std::string();
}

bool XmlResultSet::getRawValue(std::size_t column, const char*& data, std::size_t& length) const {
    return getSpan(at(column).values, 0, data, length);
}

std::string XmlResultSet::getString(std::size_t column) const {
    if (!hasValue(column)) return {};
    try {
        const auto [data, length] = at(column).values.front();
        return decodeEntities(data, length);
    } catch (ParseException& error) {
        // Caught by reference and passed on with a bare throw, so the caller receives this same
        // object with the path filled in.
        error.xpath = getXPath(column);
        throw;
    }
}

std::vector<std::string> XmlResultSet::getStrings(std::size_t column) const {
    std::vector<std::string> texts;
    // One value that cannot be decoded ends the call, and the texts before it are dropped.
    for (const auto& [data, length] : at(column).values) texts.push_back(decodeEntities(data, length));
    return texts;
}

bool XmlResultSet::getElement(std::size_t column, std::size_t match, const char*& data, std::size_t& length) const {
    return hasValue(column) && getSpan(at(column).elements, match, data, length);
}

XmlResultSet XmlResultSet::getSubResultSet(std::size_t column) const {
    const auto& sets = at(column).subResults;
    if (sets.empty()) return {noResults, "No results", encodingDeclared_};
    // Copies the columns, while the spans in them still point into the document.
    return {sets.front(), transcoder_, encodingDeclared_};
}

std::vector<XmlResultSet> XmlResultSet::getSubResultSets(std::size_t column) const {
    std::vector<XmlResultSet> results;
    for (const auto& set : at(column).subResults) results.emplace_back(set, transcoder_, encodingDeclared_);
    return results;
}

const XmlResultSet::Column& XmlResultSet::at(std::size_t column) const {
    // Static, so that the reference stays valid after the return.
    static const Column absent;
    return column < columns_.size() ? columns_[column] : absent;
}

}  // namespace ulvo::util::xml
