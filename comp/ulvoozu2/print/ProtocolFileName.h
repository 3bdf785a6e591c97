#pragma once

#include <string>

#include "comp/ulvoozu2/payload/OZUNutzdatenListe.h"
#include "host/api/PluginContext.h"

namespace ulvo::ozu2::PrintUtils {

/// The name of one block's PDF.
///
/// With `ohneDatei` it is just the ticket. Otherwise it is `pdfPfad` with backslashes, and with `mehrereBloecke` the
/// ticket takes the place of every "%t" or, without one, is added to the file's name. Tickets come from the payload:
/// run `pruefeTicketsFuerDateinamen` first.
std::string getProtocolFileName(plugin2::iface::PluginContext* kontext, const std::string& pdfPfad,
                                const std::string& ticket, bool ohneDatei, bool mehrereBloecke);

/// Refuses, with a log line and `resultcode::pdfNichtSchreibbar`, the first ticket that `getProtocolFileName` would put
/// into a path although it could lead out of the chosen folder: one that holds a slash, a backslash, a colon or a
/// control character, or is "." or "..", or is empty where `pdfPfad` names a folder after it.
int pruefeTicketsFuerDateinamen(const OZUNutzdatenListe& liste, const std::string& pdfPfad, bool ohneDatei,
                                bool mehrereBloecke);

}  // namespace ulvo::ozu2::PrintUtils
