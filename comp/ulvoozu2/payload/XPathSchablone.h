#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ulvo::ozu2 {

class InvalidXPathSyntax : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The index of one XPath step: [n], [*] or [%n].
struct XPathIndexAngabe {
    /// The `wert` of [*].
    static constexpr int beliebig = 0;

    /// True for [%n], whose index is element n, counted from 1, of the identifier's indices.
    bool variabel = false;
    int wert = beliebig;

    bool operator==(const XPathIndexAngabe&) const = default;
};

/// A well-formed XPath, taken apart.
struct XPathSchablone {
    /// The XPath without its indices.
    std::string pfad;
    /// One for each step; an attribute step has the index 1.
    std::vector<XPathIndexAngabe> indizes;
};

/// Takes apart a text of the form (/[a-zA-Z\d_-]+\[(%?[1-9][0-9]*|\*)\])+(/@[a-zA-T\d_-]+)? and throws
/// `InvalidXPathSyntax` for any other. The capitals U to Z are indeed not allowed in an attribute's name.
XPathSchablone zerlegeXPath(std::string_view xpath);

}  // namespace ulvo::ozu2
