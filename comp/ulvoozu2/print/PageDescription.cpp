/*
 * Gets the print template, first from the settings and otherwise from the embedded resource, which
 * is unpacked with zlib. The setting may hold the XML itself or name a file, and a text without
 * "<?xml" is tried as a path. Errors with the external template are only logged, and an empty text
 * leads on to the embedded one.
 */
#include "comp/ulvoozu2/print/PageDescription.h"

#include <zlib.h>

#include "comp/ulvoozu2/HostServices.h"
#include "comp/ulvoozu2/Logging.h"
#include "util/FileSystem.h"
#include "util/StringUtils.h"

namespace ulvo::ozu2::PrintUtils {
namespace {

using namespace plugin2::iface;

/// Replaces `vorlage` by the content of the file that it names, if there is one.
void liesAlsDatei(PluginContext* kontext, std::string& vorlage) {
    const auto datei = createFileSystemObject(kontext);
    if (!datei) {
        log(loglevel::error, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    datei->setPath(vorlage);
    // A text that does not name a file stays as it is.
    if (util::getFileType(datei->getPath()) != util::filetype::file) return;

    log(loglevel::info,
        "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
        "Interpretiere sie als Dateipfad.");
    if (!datei->read(vorlage)) {
        // `vorlage` was handed to `read` as the target, so the message takes the path from
        // `datei`.
        log(loglevel::error, "Die Druckvorlage \"", datei->getPath(), "\" konnte nicht gelesen werden");
    }
}

std::string externeVorlage(PluginContext* kontext) {
    // Only logs; the test for null below decides whether to give up.
    if (!hatFactory(FactoryId::einstellungen)) {
        log(loglevel::error, "Factory fuer ULvO-Einstellungen koennen nicht instanziiert werden");
    }
    const IEinstellungen* einstellungen = getEinstellungen(kontext);
    if (einstellungen == nullptr) {
        log(loglevel::error, "Kann Objekt fuer ULvO-Einstellungen nicht instanziieren");
        return {};
    }

    std::string vorlage;
    if (einstellungen->getString(einstellung::druckVorlage, vorlage) != IEinstellungen::gefunden) {
        log(loglevel::error, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    if (!util::contains(vorlage, "<?xml")) liesAlsDatei(kontext, vorlage);
    return vorlage;
}

}  // namespace

bool getPageDescription(PluginContext* kontext, const resources::EmbeddedResource& eingebettet, std::string& vorlage) {
    vorlage = externeVorlage(kontext);
    if (!vorlage.empty()) {
        log(loglevel::info, "ulvo::ozu2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }

    vorlage.resize(eingebettet.originalSize);
    // Goes in as the room in the buffer and comes out as the number of bytes written. `uncompress`
    // does not enlarge its target, so `vorlage` must have its full size before the call.
    uLongf laenge = vorlage.size();
    return uncompress(reinterpret_cast<Bytef*>(vorlage.data()), &laenge,
                      reinterpret_cast<const Bytef*>(eingebettet.bytes.data()), eingebettet.bytes.size()) == Z_OK;
}

}  // namespace ulvo::ozu2::PrintUtils
