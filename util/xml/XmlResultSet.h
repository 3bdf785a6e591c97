#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "util/xml/Transcoding.h"

namespace ulvo::util::xml {

/// What one reading pass found: a column per query, or no columns at all when no query matched.
///
/// Values are spans of the document that was read, which must outlive the result and its copies. A column is named by
/// its index or by the text of its query; one that does not exist reads like an empty one.
class XmlResultSet {
public:
    using Span = std::pair<const char*, std::size_t>;
    /// The declarations made on one element: prefix to URI, the default namespace under the empty prefix.
    using Namespaces = std::map<std::string, std::string>;

    /// The matches of one query, in the order of recording: an attribute when its element starts, an element when it
    /// ends.
    struct Column {
        std::shared_ptr<std::string> xpath;  ///< The query's own text; null until its first match.
        std::vector<Span> values;            ///< Between the tags, child markup included, or between the quotes.
        std::vector<Namespaces> namespaces;
        std::vector<std::shared_ptr<std::string>> childTexts;  ///< What the `xpath` of the sub-columns point to.
        std::vector<std::vector<Column>> subResults;           ///< Per match, the columns of the sub-queries.
        std::vector<Span> elements;  ///< With the tags; for an attribute the empty span at the document's start.
    };

    /// A value holds a character reference without digits. The message is meant to be followed by `xpath`.
    class ParseException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
        std::string xpath;
    };

    // The error codes.
    static constexpr int success = 0;
    static constexpr int encodingError = 1;
    static constexpr int parserFailure = 2;
    static constexpr int malformedXml = 3;  ///< The columns keep what was recorded before the error.
    static constexpr int handlerFailure = 4;
    static constexpr int noResults = 5;

    XmlResultSet() = default;
    /// Has the code `encodingError` when there is no transcoder for `encoding`.
    XmlResultSet(std::vector<Column> columns, const std::string& encoding, bool encodingDeclared);
    XmlResultSet(int code, std::string message, bool encodingDeclared);
    XmlResultSet(int code, std::string message, std::vector<Column> columns, const std::string& encoding,
                 bool encodingDeclared);
    XmlResultSet(std::vector<Column> columns, Transcoder transcoder, bool encodingDeclared);

    bool hasError() const { return errorCode_ != success; }
    int getErrorCode() const { return errorCode_; }
    const std::string& getErrorMessage() const { return errorMessage_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

    /// `std::string::npos` when no query of that text has matched.
    std::size_t findColumn(const std::string& xpath) const;
    /// Empty for a column whose query never matched.
    std::string getXPath(std::size_t column) const;

    std::size_t count(std::size_t column) const { return at(column).values.size(); }
    bool hasValue(std::size_t column) const { return count(column) != 0; }
    /// The first value. False, with the outputs untouched, when there is none.
    bool getRawValue(std::size_t column, const char*& data, std::size_t& length) const;
    std::vector<Span> getRawValues(std::size_t column) const { return at(column).values; }
    /// The first value through `decodeEntities`. A ParseException carries the column's text.
    std::string getString(std::size_t column) const;
    /// All values through `decodeEntities`. A ParseException carries no text.
    std::vector<std::string> getStrings(std::size_t column) const;
    bool getElement(std::size_t column, std::size_t match, const char*& data, std::size_t& length) const;
    std::vector<Namespaces> getNamespaces(std::size_t column) const { return at(column).namespaces; }
    /// What the sub-queries found in the first match; the code is `noResults` when there is none.
    XmlResultSet getSubResultSet(std::size_t column) const;
    std::vector<XmlResultSet> getSubResultSets(std::size_t column) const;

    std::string getXPath(const std::string& xpath) const { return getXPath(findColumn(xpath)); }
    std::size_t count(const std::string& xpath) const { return count(findColumn(xpath)); }
    bool hasValue(const std::string& xpath) const { return hasValue(findColumn(xpath)); }
    bool getRawValue(const std::string& xpath, const char*& data, std::size_t& length) const {
        return getRawValue(findColumn(xpath), data, length);
    }
    std::vector<Span> getRawValues(const std::string& xpath) const { return getRawValues(findColumn(xpath)); }
    std::string getString(const std::string& xpath) const { return getString(findColumn(xpath)); }
    std::vector<std::string> getStrings(const std::string& xpath) const { return getStrings(findColumn(xpath)); }
    std::vector<Namespaces> getNamespaces(const std::string& xpath) const { return getNamespaces(findColumn(xpath)); }
    XmlResultSet getSubResultSet(const std::string& xpath) const { return getSubResultSet(findColumn(xpath)); }
    std::vector<XmlResultSet> getSubResultSets(const std::string& xpath) const {
        return getSubResultSets(findColumn(xpath));
    }

private:
    const Column& at(std::size_t column) const;

    std::vector<Column> columns_;
    std::string errorMessage_;
    int errorCode_ = success;
    Transcoder transcoder_;  ///< For the document's encoding.
    bool encodingDeclared_ = false;
};

}  // namespace ulvo::util::xml
