#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/xml/XPath.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace ulvo::util::xml {

/// Sorts the elements and attributes that a reading pass meets into the columns of a query tree.
class MatchRecorder {
public:
    /// An element or attribute of the document.
    struct Candidate {
        const XPath& path;
        const XmlResultSet::Namespaces& namespaces;
        XmlResultSet::Span value;
        XmlResultSet::Span element;
    };

    /// Throws `boost::bad_lexical_cast` for a path with a malformed index.
    explicit MatchRecorder(const XmlQuery& query);
    MatchRecorder(const MatchRecorder&) = delete;
    MatchRecorder& operator=(const MatchRecorder&) = delete;

    /// Records `candidate` for every query that it matches. True when that has given all queries the number of
    /// matches that they asked for, so that the pass may stop.
    bool record(const Candidate& candidate);

    /// Ends the recording. There are no columns when no query matched.
    std::vector<XmlResultSet::Column> takeColumns();

private:
    struct QueryNode {
        XPath path;  ///< From the root of the document.
        std::string text;
        std::uint64_t maxResults = 0;
        std::vector<QueryNode> children;
        /// Where matches go now. Null before the first, and again after each one of a node with children: the next
        /// match of a child then opens a new nested set.
        XmlResultSet::Column* column = nullptr;
        QueryNode* parent = nullptr;
    };

    void build(QueryNode& node, const XmlQuery& query);
    static bool recordMatches(QueryNode& node, const Candidate& candidate);
    static bool recordMatch(QueryNode& node, const Candidate& candidate);
    static void attachColumn(QueryNode& node);
    static void detachColumns(QueryNode& node);
    static bool isComplete(const QueryNode& node);

    QueryNode root_;
    XmlResultSet::Column rootColumn_;  ///< Its one nested set is the result.
    bool earlyStopAllowed_ = true;
};

}  // namespace ulvo::util::xml
