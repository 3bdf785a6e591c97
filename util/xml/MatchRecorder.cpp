/*
 * Sorts candidates into columns nested like the queries. Construction gives each query a node with
 * its path from the root; `record` walks these nodes, and a matching one creates the columns it
 * lacks, upwards through its parents. After a match of a node with children, the columns from
 * there down are detached, so that whatever its children match next belongs to the following
 * match. `takeColumns` hands the result over and ends the recording.
 */
#include "util/xml/MatchRecorder.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace ulvo::util::xml {
namespace {

std::shared_ptr<std::string> sharedChildText(XmlResultSet::Column& column, const std::string& text) {
    const auto known = std::ranges::find_if(column.childTexts, [&](const auto& shared) { return *shared == text; });
    if (known != column.childTexts.end()) return *known;
    return column.childTexts.emplace_back(std::make_shared<std::string>(text));
}

}  // namespace

MatchRecorder::MatchRecorder(const XmlQuery& query) {
    build(root_, query);
    // `attachColumn` climbs until it meets a node with a column. This one stops it at the root,
    // whose parent is null.
    root_.column = &rootColumn_;
}

bool MatchRecorder::record(const Candidate& candidate) {
    return recordMatches(root_, candidate) && earlyStopAllowed_ && isComplete(root_);
}

std::vector<XmlResultSet::Column> MatchRecorder::takeColumns() {
    if (rootColumn_.subResults.empty()) return {};
    // The nodes still point at columns that the caller owns from here on, so `record` must not
    // follow.
    return std::move(rootColumn_.subResults.front());
}

void MatchRecorder::build(QueryNode& node, const XmlQuery& query) {
    node.text = query.getXPath();
    node.maxResults = static_cast<std::uint64_t>(query.getMaxResults());
    // One unlimited query with a path is enough to keep the whole pass from stopping early.
    if (!node.path.isEmpty() && query.getMaxResults() == XmlQuery::unlimited) earlyStopAllowed_ = false;

    // The children must not move once theirs point at them.
    node.children.reserve(query.getChildren().size());
    for (const XmlQuery& childQuery : query.getChildren()) {
        QueryNode& child = node.children.emplace_back();
        child.path = node.path + XPath(childQuery.getXPath());
        child.parent = &node;
        build(child, childQuery);
    }
}

bool MatchRecorder::recordMatches(QueryNode& node, const Candidate& candidate) {
    bool recorded = false;
    for (QueryNode& child : node.children) {
        const int match = child.path.compare(candidate.path);
        if (match == XPath::fullMatch) recorded |= recordMatch(child, candidate);
        if (match == XPath::insideMatch) recorded |= recordMatches(child, candidate);
    }
    return recorded;
}

bool MatchRecorder::recordMatch(QueryNode& node, const Candidate& candidate) {
    if (node.column == nullptr) attachColumn(node);
    XmlResultSet::Column& column = *node.column;
    if (column.values.size() >= node.maxResults) return false;

    column.namespaces.push_back(candidate.namespaces);
    column.values.push_back(candidate.value);
    column.elements.push_back(candidate.element);
    if (!node.children.empty()) {
        // Children that matched before their parent have already opened its set. Otherwise an
        // empty one is added to keep sets and values in step: a second value without child matches
        // finds one set and gets another.
        if (column.subResults.size() < column.values.size()) column.subResults.emplace_back(node.children.size());
        detachColumns(node);
    }
    return true;
}

void MatchRecorder::attachColumn(QueryNode& node) {
    QueryNode& parent = *node.parent;
    const bool newMatchOfParent = parent.column == nullptr;
    if (newMatchOfParent) attachColumn(parent);

    auto& sets = parent.column->subResults;
    // A parent without a column has closed its last match, so this child starts a new set;
    // otherwise it joins its siblings in the last one.
    if (newMatchOfParent || sets.empty()) sets.emplace_back(parent.children.size());
    // A node's position among its siblings is also the index of its column in the set.
    node.column = &sets.back()[static_cast<std::size_t>(&node - parent.children.data())];
    node.column->xpath = sharedChildText(*parent.column, node.text);
}

void MatchRecorder::detachColumns(QueryNode& node) {
    node.column = nullptr;
    for (QueryNode& child : node.children) detachColumns(child);
}

bool MatchRecorder::isComplete(const QueryNode& node) {
    if (!node.path.isEmpty() && (node.column == nullptr || node.column->values.size() < node.maxResults)) return false;
    return std::ranges::all_of(node.children, isComplete);
}

}  // namespace ulvo::util::xml
