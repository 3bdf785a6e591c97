#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/print/Variables.h"

namespace ulvo::host {

/// Fills the texts of a template from the global variables.
///
/// `${name}` stands for a variable's value, or for nothing when it is not set. In the definition of a variable,
/// `\${name}` waits until that variable is printed: this is how a page number gets into a constant. Only the template's
/// own text is ever searched for references; a value is printed as it is, whatever it looks like.
class PrintVariables {
public:
    /// `store` is shared with fixations and conditions, and must outlive this object.
    explicit PrintVariables(print2::SimplyTypedMap& store) : store_(store) {}

    void set(std::string_view name, std::string_view value);
    /// Sets a variable to a text of the template.
    void define(std::string_view name, std::string_view source);
    std::string expand(std::string_view source) const { return join(resolve(source)); }

private:
    /// A literal text, or the name of a variable that is still to be read.
    struct Piece {
        std::string text;
        bool waiting = false;
    };
    using Pieces = std::vector<Piece>;

    Pieces resolve(std::string_view source) const;
    std::string join(const Pieces& pieces) const;

    print2::SimplyTypedMap& store_;
    /// The definitions that have a waiting piece.
    std::map<std::string, Pieces, std::less<>> unfinished_;
};

}  // namespace ulvo::host
