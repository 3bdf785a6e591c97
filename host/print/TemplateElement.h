#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ulvo::host {

/// One XML element of a print template. Whatever does not find what it asks for throws a `PrintError` that names the
/// element and its line.
struct TemplateElement {
    struct Range {
        double least;
        double most;
    };

    std::string name{};
    std::uint64_t line = 0;
    std::map<std::string, std::string> attributes{};
    /// The character data, without white space at either end.
    std::string text{};
    std::vector<TemplateElement> children{};

    /// The root element. Xerces-C must be initialised.
    static TemplateElement parse(std::string_view xml);

    /// Null when it is absent.
    const std::string* find(const std::string& attribute) const;
    const std::string& required(const std::string& attribute) const;
    /// Without a fallback the attribute is required.
    double number(const std::string& attribute, Range range, std::optional<double> fallback = std::nullopt) const;

    /// The value that belongs to the attribute's word; the first one when the attribute is absent.
    template <typename T>
    T choice(const std::string& attribute, std::initializer_list<std::pair<std::string_view, T>> words) const {
        const std::string* given = find(attribute);
        for (const auto& [word, value] : words) {
            if (given == nullptr || *given == word) return value;
        }
        refuseValue(attribute);
    }

    /// The children, none of which may have another name.
    const std::vector<TemplateElement>& childrenNamed(std::initializer_list<std::string_view> names) const;
    void requireNoChildren() const { childrenNamed({}); }

    [[noreturn]] void refuse(const std::string& reason) const;
    [[noreturn]] void refuseAsUnknown() const;
    [[noreturn]] void refuseValue(const std::string& attribute) const;
};

}  // namespace ulvo::host
