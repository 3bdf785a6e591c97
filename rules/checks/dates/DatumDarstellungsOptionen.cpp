#include "rules/checks/dates/DatumDarstellungsOptionen.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "rules/checks/dates/DatumBereich.h"
#include "rules/checks/dates/DatumsMuster.h"
#include "rules/checks/dates/TeilbekanntesDatum.h"
#include "rules/checks/formats/DarstellungsEinstellungen.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {
namespace {

namespace schluessel = darstellungsschluessel;
using Einstellungen = DarstellungsEinstellungen;
using Ungueltig = UngueltigeDarstellungsInformationException;

bool isGesetzt(const std::string& wert) {
    return wert != Einstellungen::NICHT_GESETZT;
}

std::vector<DatumsBestandteil> liesReihenfolge(const std::string& wert) {
    if (!isGesetzt(wert)) return {};
    if (!std::ranges::is_permutation(wert, std::string_view("JMT"))) {
        throw Ungueltig("Ungueltige Reihenfolge '" + wert + "' fuer Datumsbestandteile.");
    }
    std::vector<DatumsBestandteil> reihenfolge;
    for (const char buchstabe : wert) reihenfolge.push_back(DatumsBestandteil::fromReihenfolgeBuchstabe(buchstabe));
    return reihenfolge;
}

bool liesNullenOptional(const std::string& wert) {
    if (isGesetzt(wert) && wert != Einstellungen::JA && wert != Einstellungen::NEIN) {
        throw Ungueltig("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + wert + "'");
    }
    return wert == Einstellungen::JA;
}

std::string konvertiere(const std::string& text, const std::string& quellFormat, const std::string& zielFormat,
                        bool teilbekannt, unsigned jahr) {
    TeilbekanntesDatum quelle(text, quellFormat);
    std::vector<DatumsBestandteil> offeneTeile;
    if (teilbekannt) quelle.ersetzeUnbekannte(offeneTeile);
    TeilbekanntesDatum ziel(DatumDarstellungsOptionen::konvertiereDatum(std::move(quelle), zielFormat, jahr),
                            zielFormat);
    ziel.stelleUnbekannteWiederHer(offeneTeile);
    return ziel.getText();
}

/// How a range is written.
struct BereichsForm {
    std::string format;
    std::string trenner;
};

std::string konvertiereBereich(const std::string& text, const BereichsForm& quelle, const BereichsForm& ziel,
                               bool schlusspunkt, const int* grenzModus, unsigned jahr) {
    std::vector<std::string> teile;
    teileDatumBereich(text, quelle.trenner, teile);
    std::vector<unsigned> jahre;
    ermittleGrenzJahre(quelle.format, teile, grenzModus, jahr, schlusspunkt, jahre);
    for (std::size_t i = 0; i < teile.size(); ++i) {
        teile[i] = konvertiere(teile[i], quelle.format, ziel.format, /*teilbekannt=*/false, jahre[i]);
    }
    return join(teile, ziel.trenner);
}

/// Display lengths count characters, not bytes.
int laenge(const std::string& text) {
    return static_cast<int>(utf8Length(text));
}

int laengeOhneApostrophe(const std::string& format) {
    return laenge(format) - static_cast<int>(zaehleZeichen(format, '\''));
}

}  // namespace

DatumDarstellungsOptionen::DatumDarstellungsOptionen(int jahr, const DarstellungsEinstellungen& einstellungen)
    : datumTrenner_(einstellungen.getWert(schluessel::DATUM_TRENNER)),
      datumBereichTrenner_(einstellungen.getWert(schluessel::DATUM_BEREICH_TRENNER)),
      reihenfolge_(liesReihenfolge(einstellungen.getWert(schluessel::DATUM_REIHENFOLGE))),
      nullenOptional_(liesNullenOptional(einstellungen.getWert(schluessel::DATUM_NULLEN_OPTIONAL))),
      jahr_(jahr) {
    pruefeTrenner();
}

void DatumDarstellungsOptionen::pruefeTrenner() const {
    const bool hatTrenner = isGesetzt(datumTrenner_);
    const bool hatBereichTrenner = isGesetzt(datumBereichTrenner_);
    const bool hatReihenfolge = !reihenfolge_.empty();

    if (datumTrenner_ == " ") throw Ungueltig("Datumstrenner darf nicht das Leerzeichen sein");
    if (hatTrenner && laenge(datumTrenner_) > 1) {
        throw Ungueltig("Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner_ + "')");
    }
    if (hatBereichTrenner && laenge(datumBereichTrenner_) != 1) {
        throw Ungueltig("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    if (hatTrenner != hatBereichTrenner || hatTrenner != hatReihenfolge) {
        throw Ungueltig(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
            "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    }
    if (nullenOptional_ && isNull(datumTrenner_)) {
        throw Ungueltig("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    if (hatTrenner && datumTrenner_ == datumBereichTrenner_) {
        throw Ungueltig("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string DatumDarstellungsOptionen::getBereichTrenner(const std::string& trenner) const {
    return isGesetzt(datumBereichTrenner_) ? datumBereichTrenner_ : trenner;
}

int DatumDarstellungsOptionen::getBereichTrennerLaenge(const std::string& trenner) const {
    return laenge(getBereichTrenner(trenner));
}

std::string DatumDarstellungsOptionen::getDarstellungsFormat(std::string format) const {
    if (reihenfolge_.empty() || contains(format, "HH")) return format;
    std::vector<std::string> tokens;
    for (const DatumsBestandteil& teil : reihenfolge_) {
        if (!teil.kommtVorIn(format)) continue;
        if (teil == DatumsBestandteil::JAHR) {
            tokens.emplace_back(JAHR_MUSTER);
        } else {
            tokens.emplace_back(nullenOptional_ ? 1 : 2, teil.buchstabe);
        }
    }
    return join(tokens, datumTrenner_);
}

bool DatumDarstellungsOptionen::erlaubtSchlusspunkt(const std::string& format) const {
    return datumTrenner_ == "." && hatTagUndMonatOhneJahr(format) && !reihenfolge_.empty() &&
           (reihenfolge_.front() == DatumsBestandteil::TAG || reihenfolge_.back() == DatumsBestandteil::MONAT);
}

std::string DatumDarstellungsOptionen::konvertiereDatum(TeilbekanntesDatum td, const std::string& zielFormat,
                                                        unsigned jahr) {
    td.gleicheSchlusstrennerAn();
    if (hatTagUndMonatOhneJahr(td.getFormat())) td.ergaenzeJahr(jahr);
    return formatiereDatum(parseDatum(td.getText(), td.getFormat()), zielFormat);
}

std::string DatumDarstellungsOptionen::zurDarstellung(const std::string& text, const std::string& format,
                                                      bool teilbekannt) const {
    return zurDarstellung(text, format, teilbekannt, static_cast<unsigned>(jahr_));
}

std::string DatumDarstellungsOptionen::zurDarstellung(const std::string& text, const std::string& format,
                                                      bool teilbekannt, unsigned jahr) const {
    return konvertiere(text, format, getDarstellungsFormat(format), teilbekannt, jahr);
}

std::string DatumDarstellungsOptionen::nachIntern(const std::string& text, const std::string& format,
                                                  bool teilbekannt) const {
    return nachIntern(text, format, teilbekannt, static_cast<unsigned>(jahr_));
}

std::string DatumDarstellungsOptionen::nachIntern(const std::string& text, const std::string& format, bool teilbekannt,
                                                  unsigned jahr) const {
    return konvertiere(text, getDarstellungsFormat(format), format, teilbekannt, jahr);
}

std::string DatumDarstellungsOptionen::bereichZurDarstellung(const std::string& text, const std::string& format,
                                                             const std::string& trenner, const int* grenzModus) const {
    return konvertiereBereich(text, {format, trenner}, {getDarstellungsFormat(format), getBereichTrenner(trenner)},
                              erlaubtSchlusspunkt(format), grenzModus, static_cast<unsigned>(jahr_));
}

std::string DatumDarstellungsOptionen::bereichNachIntern(const std::string& text, const std::string& format,
                                                         const std::string& trenner, const int* grenzModus) const {
    const BereichsForm darstellung{getDarstellungsFormat(format), getBereichTrenner(trenner)};
    return konvertiereBereich(text, darstellung, {format, trenner}, erlaubtSchlusspunkt(darstellung.format), grenzModus,
                              static_cast<unsigned>(jahr_));
}

int DatumDarstellungsOptionen::getMaxDatumLaenge(const std::string& format) const {
    std::string laengstes = getDarstellungsFormat(format);
    if (erlaubtSchlusspunkt(laengstes)) laengstes += '.';
    if (!contains(laengstes, "dd")) laengstes = replaceAll(laengstes, "d", "dd");
    if (!contains(laengstes, "MM")) laengstes = replaceAll(laengstes, "M", "MM");
    return laengeOhneApostrophe(laengstes);
}

int DatumDarstellungsOptionen::getMinDatumLaenge(const std::string& format) const {
    return laengeOhneApostrophe(getDarstellungsFormat(format));
}

int DatumDarstellungsOptionen::getMaxDatumBereichLaenge(const std::string& format, const std::string& trenner) const {
    return 2 * getMaxDatumLaenge(format) + getBereichTrennerLaenge(trenner);
}

int DatumDarstellungsOptionen::getMinDatumBereichLaenge(const std::string& format, const std::string& trenner) const {
    return 2 * getMinDatumLaenge(format) + getBereichTrennerLaenge(trenner);
}

}  // namespace olvernrules_48_0
