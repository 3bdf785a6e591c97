#pragma once

#include <cstddef>
#include <string>

namespace ulvo::bench {

/// A document and what the plug-in has to say about it.
struct Payload {
    std::string datenart;
    std::string xml;
    int resultCode;
    std::size_t findings;
};

enum class Rows { valid, faulty };

// These two are not indented, since white space would slow the bare pass more than the plug-in and flatter the ratio.
Payload freischaltung(std::size_t blocks);
/// Every row is another identification number; a faulty one has a wrong check digit.
Payload liste(std::size_t rows, Rows kind);

/// The example of that data kind.
Payload antrag();

}  // namespace ulvo::bench
