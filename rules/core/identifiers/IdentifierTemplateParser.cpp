/*
 * Turns the text of a field reference into a template by cutting it apart from the back and
 * feeding the pieces to an IdentifierTemplateBuilder. The parts between '@' go through
 * parseIndexToken, the part after '#' through parseSemanticIndexTemplate. The latter calls
 * parseIdentifierTemplate again for a key field, so references can nest.
 */
#include "rules/core/identifiers/IdentifierTemplateParser.h"

#include <optional>
#include <string_view>
#include <utility>

#include <boost/lexical_cast.hpp>

#include "rules/core/identifiers/IdentifierTemplateBuilder.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

namespace {

constexpr std::pair<std::string_view, int> markierungen[] = {
    {TEXT_INDEX_AUS_ZUSTAND, INDEX_AUS_ZUSTAND},
    {TEXT_USB_OHNE_NUMMERIERUNG, USB_OHNE_NUMMERIERUNG},
    {TEXT_INDEX_SEMANTISCH, INDEX_SEMANTISCH},
    {TEXT_INDEX_SCHLUESSELITERATION, INDEX_SCHLUESSELITERATION},
};

/// Cuts `text` off at the first `trenner` and answers what stood behind that.
std::optional<std::string> trenneAb(std::string_view& text, std::string_view trenner) {
    // Without a separator, text stays untouched. For "A@1->B" and "->", text shrinks to "A@1" and
    // "B" is returned.
    const auto position = text.find(trenner);
    if (position == std::string_view::npos) return std::nullopt;
    std::string rest(text.substr(position + trenner.size()));
    text = text.substr(0, position);
    return rest;
}

}  // namespace

IdentifierTemplate parseIdentifierTemplate(const std::string& text) {
    IdentifierTemplateBuilder builder;
    std::string_view referenz = text;
    // '#' has to be cut before "->", because the key field may name a column of its own: in
    // "A@1#B->C" the column C belongs to B, not to A.
    if (const auto index = trenneAb(referenz, "#"))
        builder.setSemanticIndexTemplate(parseSemanticIndexTemplate(*index));
    if (const auto spalte = trenneAb(referenz, "->")) builder.setSchluesselText(*spalte);

    std::vector<std::string> teile;
    split(trim(referenz, " \t"), '@', teile);
    builder.setName(teile[0]);
    // "A@-2@1@1-5" gives the Usb interval (-2, -2) and the layers (1, 1) and (1, 5).
    for (std::size_t i = 1; i < teile.size(); ++i) {
        const auto [von, bis] = parseIndexToken(teile[i]);
        if (i == 1) {
            builder.setUsbIntervall(von, bis);
        } else {
            builder.addIntervall(von, bis);
        }
    }
    return builder.build();
}

Intervall parseIndexToken(const std::string& token) {
    // Markers are compared as whole texts first, since splitting "-2" at '-' would lose its sign.
    for (const auto& [text, wert] : markierungen) {
        if (token == text) return {wert, wert};
    }
    // A plain number has one part, which is both front and back: "3" gives (3, 3), "1-5" gives (1,
    // 5).
    std::vector<std::string> teile;
    split(token, '-', teile);
    return {boost::lexical_cast<int>(teile.front()), boost::lexical_cast<int>(teile.back())};
}

SemanticIndexTemplate parseSemanticIndexTemplate(const std::string& text) {
    if (text.empty() || text.front() == '"') return erzeugeSemanticIndexTemplate(ohneRandzeichen(text));
    return erzeugeSemanticIndexTemplate(parseIdentifierTemplate(text));
}

}  // namespace olvernrules_48_0
