#pragma once

#include <string>

#include "rules/core/identifiers/IdentifierTemplate.h"

namespace olvernrules_48_0 {

/// Reads a field reference of a message text: `Name@Usb@Layer@Layer`, then optionally `->Column`, then optionally
/// `#` and a semantic index. A bare name has the Usb interval (0, 0) and no layers.
/// Throws what `parseIndexToken` throws.
IdentifierTemplate parseIdentifierTemplate(const std::string& text);

/// Reads a marker, a number or `von-bis`. Throws `boost::bad_lexical_cast` for anything else.
Intervall parseIndexToken(const std::string& token);

/// Reads a key in double quotes, or the reference to a key field. The empty text is the empty key.
SemanticIndexTemplate parseSemanticIndexTemplate(const std::string& text);

}  // namespace olvernrules_48_0
