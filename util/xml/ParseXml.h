#pragma once

#include <cstddef>
#include <string>

#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace ulvo::util::xml {

struct ParserContext;
class Transformations;

/// Reads a document with a safe reader (see SafeReader.h) and fills `result`, which it also returns, with the matches
/// of `query`. Paths consist of local names. A fault of the document becomes the error code of the result; a path with
/// a malformed index throws `boost::bad_lexical_cast`.
///
/// The pass stops, leaving the rest of the document unchecked, as soon as every query has its number of matches, or
/// behind the first start tag that a non-empty `stopXPath` matches. With a `context`, the next call for the same buffer
/// goes on from there.
///
/// A non-empty `expectedEncoding` is used to decode the document, which must not declare another.
XmlResultSet& parseXml(XmlResultSet& result, const char* data, std::size_t length, const XmlQuery& query,
                       const std::string& stopXPath, ParserContext* context, const std::string& expectedEncoding);

/// The same pass. It also appends the document to a non-null `output`, with `transformations` applied to the elements
/// that start and end in this pass.
XmlResultSet& parseXml(XmlResultSet& result, const char* data, std::size_t length, const XmlQuery& query,
                       const Transformations& transformations, std::string* output, const std::string& stopXPath,
                       ParserContext* context, const std::string& expectedEncoding);

}  // namespace ulvo::util::xml
