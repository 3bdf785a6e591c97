/*
 * Builds and compares the identifiers of field instances and renders them as text. The
 * constructors that take indices, or derive them from the path, run pruefeIndizes, so front() and
 * back() are valid on every OZUIdentifier. The free functions accept other kinds of identifier
 * too, and therefore repeat the check where they need an index.
 */
#include "comp/ulvoozu2/payload/OZUIdentifier.h"

#include <limits>
#include <stdexcept>

#include "rules/core/identifiers/IndexWerte.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/meta/Schluessel.h"

namespace ulvo::ozu2 {

OZUIdentifier::OZUIdentifier(std::string pfad, std::vector<int> indizes, int usb)
    : pfad_(std::move(pfad)), indizes_(std::move(indizes)), usb_(usb) {
    // The check must read the member, since the parameter has already been moved from.
    pruefeIndizes(indizes_);
}

OZUIdentifier::OZUIdentifier(const IIdentifier& feld)
    : OZUIdentifier(feld.getPfad(), feld.getIndizes(), feld.getUsb()) {}

OZUIdentifier::OZUIdentifier(const IIdentifier* feld) {
    // For null the member defaults stay: an empty path, {1, 1} and no Usb number.
    if (feld != nullptr) assign(*feld);
}

OZUIdentifier::OZUIdentifier(std::string feldName, const IMetaDatenartVZApp& meta)
    : pfad_(getPfadName(std::move(feldName), meta)) {
    setzeIndexJeSchritt();
}

// The new identifier is complete before the assignment, so a throw for missing indices leaves this
// object as it was.
void OZUIdentifier::assign(const IIdentifier& feld) {
    *this = OZUIdentifier(feld);
}

IIdentifier* OZUIdentifier::clone() const {
    return new OZUIdentifier(*this);
}

const std::string& OZUIdentifier::getIndexLieferung() const {
    // It is static because the method returns a reference, which has to outlive the call.
    static const std::string lieferung = "DEFAULT";
    return lieferung;
}

bool OZUIdentifier::operator==(const IIdentifier& other) const {
    return pfad_ == other.getPfad() && indizes_ == other.getIndizes() && usb_ == other.getUsb();
}

void OZUIdentifier::pruefeIndizes(const std::vector<int>& indizes) {
    if (indizes.empty()) throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
}

void OZUIdentifier::setzeIndexJeSchritt() {
    // /A/B/C gives {1, 1, 1}. A path without a slash gives an empty list, and the check then
    // throws.
    indizes_.assign(olvernrules_48_0::countSlashes(pfad_), 1);
    pruefeIndizes(indizes_);
}

std::string toIndexText(int index) {
    return std::to_string(index == olvernrules_48_0::ZEILE_UNBEKANNT ? 0 : index);
}

std::string toUsbText(int usb) {
    // The smallest int is shown as ohneUsb, any other number as it is.
    return std::to_string(usb == std::numeric_limits<int>::min() ? ohneUsb : usb);
}

std::string toIndexedXPath(const IIdentifier& feld) {
    const std::string& pfad = feld.getPfad();
    const std::vector<int>& indizes = feld.getIndizes();

    std::string xpath;
    std::size_t schritt = 0;
    for (std::size_t beginn = pfad.find('/'); beginn != std::string::npos; ++schritt) {
        const std::size_t ende = pfad.find('/', beginn + 1);
        // The piece includes its leading slash. At the last step `ende` is npos, and append cuts
        // the excessive length at the end of the path.
        xpath.append(pfad, beginn, ende - beginn) += '[';
        if (ende == std::string::npos) {
            OZUIdentifier::pruefeIndizes(indizes);
            xpath += toIndexText(indizes.back());
        } else {
            // The last index is reserved for the field's own step. With {1, 3}, step 0 of /A/B/C
            // gets 1, and step 1 gets "*" because 1 + 1 is not below 2; with {1, 2, 3} it gets 2.
            xpath += schritt + 1 < indizes.size() ? toIndexText(indizes[schritt]) : "*";
        }
        xpath += ']';
        beginn = ende;
    }
    return xpath;
}

std::string toKurzkennung(const IIdentifier& feld) {
    const std::vector<int>& indizes = feld.getIndizes();
    OZUIdentifier::pruefeIndizes(indizes);
    // Indices between the first and the last are dropped, so {1, 2, 3} and {1, 5, 3} give the same
    // text; a single index 4 appears twice, as 4.4.
    std::string kennung =
        getLetzterPfadteil(feld) + '/' + std::to_string(indizes.front()) + '.' + std::to_string(indizes.back());
    if (feld.getUsb() != ohneUsb) kennung += '@' + toUsbText(feld.getUsb());
    return kennung;
}

std::string getLetzterPfadteil(const IIdentifier& feld) {
    const std::string& pfad = feld.getPfad();
    const std::size_t trenner = pfad.rfind('/');
    return trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
}

std::string getPfadName(std::string feldName, const IMetaDatenartVZApp& meta) {
    using namespace olvernrules_48_0;
    // The lambda reads `feldName` by reference in the handlers too, so the name must not be moved
    // from before them.
    const auto informationen = [&] { return "Meta-Informationen zum Feld \"" + feldName + '"'; };
    try {
        const IMetaFeld* feld = suche(meta, KEY_MetaFeld, feldName);
        // This exception is caught by the second handler below, so its text ends up behind the
        // general message.
        if (feld == nullptr) throw std::runtime_error(informationen() + " koennen nicht geladen werden");
        return lies(*feld, feldkey::pfadName);
    } catch (const boost::bad_any_cast& e) {
        // bad_any_cast is no runtime_error and needs its own handler. What is thrown here leaves
        // the function directly, since the next handler belongs to the same try block.
        throw std::runtime_error(informationen() + " liegen nicht im richtigen Format vor: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden " + informationen() + " vor: " + e.what());
    }
}

}  // namespace ulvo::ozu2
