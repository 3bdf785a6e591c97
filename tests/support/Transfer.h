#pragma once

#include <string>

// Builds documents of the transfer format, without white space.
namespace ulvo::test {

inline std::string element(const std::string& name, const std::string& inhalt) {
    return '<' + name + '>' + inhalt + "</" + name + '>';
}

inline std::string nutzdatenblock(const std::string& header, const std::string& nutzdaten = "") {
    return element("Nutzdatenblock", element("NutzdatenHeader", header) + element("Nutzdaten", nutzdaten));
}

inline std::string dokument(const std::string& bloecke) {
    return element("Olvern", element("DatenTeil", bloecke));
}

}  // namespace ulvo::test
