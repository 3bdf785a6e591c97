/*
 * Keeps two parallel lists that `add` grows together, so one index finds both the path with its
 * function and the spans the pass recorded for it.
 */
#include "util/xml/Transformations.h"

#include <algorithm>

namespace ulvo::util::xml {
namespace {

class StaticTransformationFunction final : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}
    std::string transform(const std::string& /*oldValue*/) const override { return text_; }

private:
    std::string text_;
};

}  // namespace

std::size_t Transformations::add(const std::string& xpath, const ITransformationFunction* function) {
    replacements_.emplace_back();
    entries_.push_back({xpath, function});
    return entries_.size() - 1;
}

std::size_t Transformations::addStaticValue(const std::string& xpath, const std::string& text) {
    // Entries hold bare pointers, so the function is owned here; the unique_ptr keeps its address
    // the same when the vector grows.
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(text));
    return add(xpath, ownedFunctions_.back().get());
}

std::vector<Transformations::Replacement> Transformations::getReplacements(std::size_t index) const {
    if (index >= entries_.size()) return {};
    return replacements_[index];
}

std::vector<Transformations::Replacement> Transformations::getReplacements(const std::string& xpath) const {
    // An unknown path finds the end, whose distance equals the size, and the index overload
    // answers that with an empty list.
    const auto entry = std::ranges::find(entries_, xpath, &Entry::xpath);
    return getReplacements(static_cast<std::size_t>(entry - entries_.begin()));
}

void Transformations::recordReplacement(std::size_t index, Replacement span) const {
    replacements_.at(index).push_back(span);
}

}  // namespace ulvo::util::xml
