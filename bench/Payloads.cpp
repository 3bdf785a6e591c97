/*
 * Builds the XML documents that the benchmarks feed to the parser and the plug-in, each paired
 * with the result code and number of findings to expect. Small helpers nest strings from the
 * inside out: fields go into a data block, blocks into the document. The generated content is the
 * same on every run, so that times stay comparable.
 */
#include "bench/Payloads.h"

#include <algorithm>

#include "host/api/ResultCodes.h"
#include "tests/support/Examples.h"

namespace ulvo::bench {
namespace {

namespace resultcode = plugin2::iface::resultcode;

// Inserts content as it is, which lets elements nest; text with markup characters would have to be
// escaped first. Attributes need a leading space.
std::string element(const std::string& name, const std::string& content, const std::string& attributes = "") {
    return '<' + name + attributes + '>' + content + "</" + name + '>';
}

std::string block(std::size_t ticket, const std::string& nutzdaten) {
    const std::string header =
        element("NutzdatenTicket", std::to_string(ticket)) + element("Empfaenger", "CS", R"( id="L")");
    return element("Nutzdatenblock",
                   element("NutzdatenHeader", header, R"( version="11")") + element("Nutzdaten", nutzdaten));
}

std::string document(const std::string& blocks) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)" +
           element("Olvern", element("DatenTeil", blocks),
                   R"( xmlns="http://www.olvern.example/olvernxml/schema/v11")");
}

/// ISO/IEC 7064 MOD 11,10.
int checkDigit(const std::string& digits) {
    // The product stays between 1 and 10, since a sum of 0 modulo 10 counts as 10. For 1123456789
    // it ends at 1, and (11 - 1) % 10 gives check digit 0.
    int product = 10;
    for (const char digit : digits) product = 2 * ((digit - '0' + product - 1) % 10 + 1) % 11;
    return (11 - product) % 10;
}

}  // namespace

Payload freischaltung(std::size_t blocks) {
    std::string xml;
    for (std::size_t i = 1; i <= blocks; ++i) {
        const std::string fields =
            element("AntragsID", "ap2026a" + std::to_string(i)) + element("Freischaltcode", "K7QM-2XRD-9TFH");
        xml += block(i, element("SpezRechtFreischaltung", fields, R"( version="1")"));
    }
    return {"SpezRechtFreischaltung", document(xml), resultcode::ok, 0};
}

Payload liste(std::size_t rows, Rows kind) {
    const bool faulty = kind == Rows::faulty;
    std::string xml;
    // Exactly one digit comes twice, in whatever order they stand.
    std::string digits = "1123456789";
    for (std::size_t i = 0; i < rows; ++i) {
        // Adding 1 modulo 10 always gives a different single digit: the first row ends in 0 if
        // valid and in 1 if faulty, and a 9 would become 0.
        xml += element("DateninhaberIdNr", digits + std::to_string((checkDigit(digits) + (faulty ? 1 : 0)) % 10));
        // Starting from sorted digits, this yields 10!/2 = 1,814,400 different numbers before it
        // starts over, far more than the 99,999 rows in use.
        std::ranges::next_permutation(digits);
    }
    xml = element("SpezRechtListe", element("Suchkriterien", element("Dateninhaber", xml)), R"( version="7")");
    return {"SpezRechtListe", document(block(1, xml)), faulty ? resultcode::fehlerGefunden : resultcode::ok,
            faulty ? rows : 0};
}

Payload antrag() {
    return {"SpezRechtAntrag", test::example("SpezRechtAntrag"), resultcode::ok, 0};
}

}  // namespace ulvo::bench
