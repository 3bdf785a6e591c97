/*
 * Holds, for five data kinds, the rows that tie a place in the transfer format to a field name,
 * and turns such a table into an `XPathMapping`. The rows give only the part of the path below the
 * data kind's element. `createXPathMapping` puts the common beginning and the element's name in
 * front and hands over all pairs at once.
 */
#include "comp/plugins/checkZiBo/XPathTabellen.h"

#include <string>
#include <utility>
#include <vector>

namespace ulvo::zibo {
namespace {

// Each `xpath` starts with a slash and is appended as it stands. "/Recht[1]" becomes
// "/Olvern[1]/DatenTeil[1]/Nutzdatenblock[*]/Nutzdaten[1]/SpezRechtAntrag[1]/Recht[1]". The
// markers `[*]` and `[%2]` are passed on unchanged for `XPathMapping` to interpret.
constexpr XPathTabelle::Zeile antragZeilen[] = {
    {"/DateninhaberIdNr[1]", "DateninhaberIdNr"},
    {"/DateninhaberGeburtstag[1]", "DateninhaberGeburtstag"},
    {"/Recht[1]", "Recht"},
    {"/GueltigBis[1]", "GueltigBis"},
    {"/DateninhaberOrdnungsbegriff[1]", "DateninhaberOrdnungsbegriff"},
    {"/DatenabruferMail[1]", "DatenabruferMail"},
    {"/UFNBenachrichtigungDA[1]", "UFNBenachrichtigungDA"},
    {"/Veranlagungszeitraum[1]/Unbeschraenkt[1]", "Unbeschraenkt"},
    {"/Veranlagungszeitraum[1]/Veranlagungsjahre[1]/Jahr[%2]", "Jahr"},
    {"/Veranlagungszeitraum[1]/Zeitspanne[1]/Von[1]", "Von"},
    {"/Veranlagungszeitraum[1]/Zeitspanne[1]/Bis[1]", "Bis"},
};

constexpr XPathTabelle::Zeile freischaltungZeilen[] = {
    {"/AntragsID[1]", "AntragsID"},
    {"/Freischaltcode[1]", "Freischaltcode"},
};

// "AntragsStatus" names both a group and the element inside it, so the path holds it twice, and
// only the inner one carries `[%2]`. "Von" and "Bis" also occur in `antragZeilen` under other
// paths, which does not clash because a mapping is built from a single table.
constexpr XPathTabelle::Zeile listeZeilen[] = {
    {"/Suchkriterien[1]/Dateninhaber[1]/DateninhaberIdNr[%2]", "DateninhaberIdNr"},
    {"/Suchkriterien[1]/AntragsStatus[1]/AntragsStatus[%2]", "AntragsStatus"},
    {"/Suchkriterien[1]/AntragsDatum[1]/Von[1]", "Von"},
    {"/Suchkriterien[1]/AntragsDatum[1]/Bis[1]", "Bis"},
    {"/Suchkriterien[1]/DateninhaberOrdnungsbegriff[1]", "DateninhaberOrdnungsbegriff"},
};

constexpr XPathTabelle::Zeile stornoZeilen[] = {
    {"/AntragsID[1]", "AntragsID"},
};

constexpr XPathTabelle::Zeile teilnahmeZeilen[] = {
    {"/Recht[1]", "Recht"},
    {"/DateninhaberOrdnungsbegriff[1]", "DateninhaberOrdnungsbegriff"},
    {"/DatenabruferMail[1]", "DatenabruferMail"},
};

}  // namespace

namespace xpathtabelle {
// `constinit` guarantees initialisation at compile time, so static initialisers in other source
// files can use these objects without depending on the order of initialisation. The `extern`
// declarations in the header give the constants external linkage. Each `zeilen` is a view of an
// array above, which lives as long as the program.
constinit const XPathTabelle spezRechtAntrag{"SpezRechtAntrag", antragZeilen};
constinit const XPathTabelle spezRechtFreischaltung{"SpezRechtFreischaltung", freischaltungZeilen};
constinit const XPathTabelle spezRechtListe{"SpezRechtListe", listeZeilen};
constinit const XPathTabelle spezRechtStorno{"SpezRechtStorno", stornoZeilen};
constinit const XPathTabelle spezRechtTeilnahme{"SpezRechtTeilnahme", teilnahmeZeilen};
}  // namespace xpathtabelle

std::optional<ozu2::XPathMapping> createXPathMapping(const XPathTabelle& tabelle,
                                                     const olvernrules_48_0::IMetaDatenartVZApp* meta) {
    const std::string element =
        "/Olvern[1]/DatenTeil[1]/Nutzdatenblock[*]/Nutzdaten[1]/" + std::string(tabelle.element) + "[1]";
    std::vector<std::pair<std::string, std::string>> paare;
    for (const XPathTabelle::Zeile& zeile : tabelle.zeilen) {
        // `feldName` is a `string_view`, which converts to `std::string` only explicitly.
        // `emplace_back` constructs the pair directly and so permits it, where `push_back` with a
        // braced pair would not compile.
        paare.emplace_back(element + std::string(zeile.xpath), zeile.feldName);
    }

    ozu2::XPathMapping mapping(meta);
    // A refusal discards the whole mapping, so a caller never works with a partly filled one.
    // `createDataProcessingService` then logs an error and returns null.
    if (!mapping.addMappings(paare.data(), paare.size())) return std::nullopt;
    return mapping;
}

}  // namespace ulvo::zibo
