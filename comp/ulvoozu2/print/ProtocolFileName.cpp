/*
 * Forms the name of a block's PDF and checks in advance whether the tickets are fit to be part of
 * it. Forming the name does no checking of its own, so the check has to run before it, with the
 * same path and flags.
 */
#include "comp/ulvoozu2/print/ProtocolFileName.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/ResultCodes.h"
#include "util/Path.h"
#include "util/StringUtils.h"

namespace ulvo::ozu2::PrintUtils {
namespace {

constexpr std::string_view ticketPlatzhalter = "%t";

bool enthaeltSteuerzeichen(std::string_view utf8) {
    const auto istAsciiSteuerzeichen = [](unsigned char c) { return c < 0x20 || c == 0x7F; };
    // U+0080 to U+009F.
    const auto istC1Steuerzeichen = [](unsigned char a, unsigned char b) { return a == 0xC2 && b >= 0x80 && b < 0xA0; };
    // The lambda takes `unsigned char`, so bytes from 0x80 up do not turn negative and pass for
    // less than 0x20. The C1 characters take two bytes in UTF-8, hence the look at neighbours: C2
    // 85 is a hit, C2 A0 is not.
    return std::ranges::any_of(utf8, istAsciiSteuerzeichen) ||
           std::ranges::adjacent_find(utf8, istC1Steuerzeichen) != utf8.end();
}

/// Without a ticket "%t/a.pdf" begins at the root, and "..%t/a.pdf" leads upwards.
bool ordnerBrauchtTicket(const std::string& pdfPfad) {
    std::vector<std::string> ordner = util::split(pdfPfad, "/\\");
    // The last part is the file name; only folders matter here.
    ordner.pop_back();
    return std::ranges::any_of(ordner, [](const std::string& name) {
        const std::string rest = util::replaceAll(name, ticketPlatzhalter, "");
        // `rest != name` limits this to folders with a placeholder; a plain ".." was chosen by
        // whoever set the path. "%t" leaves "" and needs a ticket, "x%t" leaves "x" and does not.
        return rest != name && (rest.empty() || rest == "." || rest == "..");
    });
}

bool taugtAlsPfadteil(std::string_view ticket, const std::string& pdfPfad) {
    if (ticket.empty()) return !ordnerBrauchtTicket(pdfPfad);
    // The dot names count only as the whole ticket: "a..b" passes.
    return ticket != "." && ticket != ".." && ticket.find_first_of("/\\:") == std::string_view::npos &&
           !enthaeltSteuerzeichen(ticket);
}

util::Path mitTicket(const util::Path& pfad, const std::string& ticket) {
    // Replaces every occurrence, in folders too: with ticket 7, "%t/x_%t.pdf" becomes "7/x_7.pdf".
    // Without a placeholder "a.pdf" becomes "a_7.pdf".
    if (util::contains(pfad.getText(), ticketPlatzhalter)) {
        return util::replaceAll(pfad.getText(), ticketPlatzhalter, ticket);
    }
    util::Path verzeichnis;
    util::Path name;
    util::Path endung;
    pfad.split(verzeichnis, name, endung);
    return verzeichnis / (name + '_' + ticket + endung);
}

}  // namespace

std::string getProtocolFileName(plugin2::iface::PluginContext* /*kontext*/, const std::string& pdfPfad,
                                const std::string& ticket, bool ohneDatei, bool mehrereBloecke) {
    if (ohneDatei) return ticket.empty() ? "Uebertragungsprotokoll" : ticket;
    const util::Path pfad(pdfPfad);
    return (mehrereBloecke ? mitTicket(pfad, ticket) : pfad).getText();
}

int pruefeTicketsFuerDateinamen(const OZUNutzdatenListe& liste, const std::string& pdfPfad, bool ohneDatei,
                                bool mehrereBloecke) {
    // The same two flags decide in `getProtocolFileName` whether a ticket enters a path; if none
    // does, any ticket will do.
    if (ohneDatei || !mehrereBloecke) return resultcode::ok;
    for (const auto& block : liste) {
        const std::string& ticket = block->getNutzdatenTicket();
        if (!taugtAlsPfadteil(ticket, pdfPfad)) {
            log(loglevel::error, "Das Nutzdatenticket \"", ticket, "\" kann nicht Teil eines PDF-Dateinamens sein");
            return resultcode::pdfNichtSchreibbar;
        }
    }
    return resultcode::ok;
}

}  // namespace ulvo::ozu2::PrintUtils
