#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ulvo::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    /// The new content of an element. Both texts are raw XML: nothing is escaped or decoded.
    virtual std::string transform(const std::string& oldValue) const = 0;
};

/// The element contents that `parseXml` replaces while it copies a document, and where it put the new ones.
/// Of two entries for one element the first counts; of nested elements the outer one.
class Transformations {
public:
    /// Offset and length in the output.
    using Replacement = std::pair<std::size_t, std::size_t>;

    struct Entry {
        std::string xpath;
        const ITransformationFunction* function;
    };

    /// Answers the index of the new entry. `function` stays the caller's and must outlive the pass.
    std::size_t add(const std::string& xpath, const ITransformationFunction* function);
    std::size_t addStaticValue(const std::string& xpath, const std::string& text);
    const std::vector<Entry>& getEntries() const { return entries_; }

    /// Empty for an unknown entry.
    std::vector<Replacement> getReplacements(std::size_t index) const;
    std::vector<Replacement> getReplacements(const std::string& xpath) const;
    /// Called by the pass, which may do nothing else to the list. So one list serves one pass at a time.
    void recordReplacement(std::size_t index, Replacement span) const;

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
    mutable std::vector<std::vector<Replacement>> replacements_;
};

}  // namespace ulvo::util::xml
