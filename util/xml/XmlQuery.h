#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ulvo::util::xml {

/// A node of the tree that tells `parseXml` which values to record. The children of the root become the columns of
/// the result; the path of a deeper node continues that of its parent. The root itself is never matched.
class XmlQuery {
public:
    static constexpr std::int64_t unlimited = -1;

    /// A root.
    XmlQuery() : XmlQuery("/", unlimited) {}
    XmlQuery(std::string xpath, std::int64_t maxResults) : xpath_(std::move(xpath)), maxResults_(maxResults) {}

    /// A root whose one column takes every match of `xpath`.
    static XmlQuery forPath(const std::string& xpath) { return forQuery({xpath, unlimited}); }
    static XmlQuery forQuery(const XmlQuery& child) {
        XmlQuery root;
        root.addChild(child);
        return root;
    }

    /// Answers the index of the child's column.
    std::size_t addChild(XmlQuery child) {
        children_.push_back(std::move(child));
        return children_.size() - 1;
    }
    std::size_t add(XmlQuery child) { return addChild(std::move(child)); }

    const std::string& getXPath() const { return xpath_; }
    std::int64_t getMaxResults() const { return maxResults_; }
    const std::vector<XmlQuery>& getChildren() const { return children_; }

private:
    std::vector<XmlQuery> children_;
    std::string xpath_;
    std::int64_t maxResults_;
};

}  // namespace ulvo::util::xml
