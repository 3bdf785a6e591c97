#pragma once

#include <array>
#include <string>

namespace ulvo::plugin2::iface {

/// The host's own argument of a print, which the plug-in hands on to the print data. A host may pass null instead.
class IPrintArgument {
public:
    /// The first two texts form the office's name.
    using FinanzamtTexte = std::array<std::string, 5>;

    virtual ~IPrintArgument() = default;

    /// Looks up a tax office by its number; 0 on success.
    virtual int getFinanzamt(const std::string& nummer, FinanzamtTexte& texte) = 0;
};

}  // namespace ulvo::plugin2::iface
