// The formal check: every instance against the meta data, then its value against the field's format.

#include <algorithm>
#include <memory>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/checks/formats/FormatDefinitionString.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/checks/run/CheckCommand.h"
#include "rules/checks/run/FeldWerteIteratorWrapper.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/iteration/MetaZugriff.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/meta/Schluessel.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {

namespace {

namespace textid = runtimeformalerror;

constexpr std::size_t maxWertLaenge = 99999;
/// Stands in for a value of which only the presence counts.
constexpr char markierungsWert[] = "X";

struct Befund {
    const char* errorKey;
    int textId;
};

/// What to report for an index out of bounds, by its position.
struct IndexBefunde {
    Befund erster;
    Befund mittlerer;
    Befund letzter;

    const Befund& fuer(std::size_t ebene, std::size_t anzahlEbenen) const {
        if (ebene == 0) return erster;
        return ebene + 1 == anzahlEbenen ? letzter : mittlerer;
    }
};

constexpr IndexBefunde indexZuKlein{{errorkey::zuKleineLfdNummer, textid::zuKleineLfdNummer},
                                    {errorkey::zuKleineKontextnummer, textid::zuKleineKontextnummer},
                                    {errorkey::zuKleineZeile, textid::zuKleineZeile}};
constexpr IndexBefunde indexZuGross{{errorkey::zuGrosseLfdNummer, textid::zuGrosseLfdNummer},
                                    {errorkey::zuGrosseKontextnummer, textid::zuGrosseKontextnummer},
                                    {errorkey::zuGrosseZeile, textid::zuGrosseZeile}};

std::optional<Befund> usbBefund(int usb, int grenze) {
    if (grenze == USB_OHNE_NUMMERIERUNG) {
        if (usb == USB_OHNE_NUMMERIERUNG) return std::nullopt;
        return Befund{errorkey::usbAngegebenBeiMaxUsbNull, textid::usbAngegebenBeiMaxUsbNull};
    }
    if (usb == USB_OHNE_NUMMERIERUNG) return Befund{errorkey::keinUsbAngegeben, textid::keinUsbAngegeben};
    if (usb > grenze) return Befund{errorkey::zuGrosserUsb, textid::zuGrosserUsb};
    if (usb < 1) return Befund{errorkey::zuKleinerUsb, textid::zuKleinerUsb};
    return std::nullopt;
}

/// The faults that any value can have, whatever its format. Without a tester, any character will do.
std::optional<Befund> wertBefund(const std::string& wert, const LegalCharTester* zeichenTester) {
    if (wert.empty()) return Befund{errorkey::feldLeer, textid::feldLeer};
    if (zeichenTester != nullptr && !zeichenTester->test(wert)) {
        return Befund{errorkey::ZeichenNichtImZeichensatz, textid::ZeichenNichtImZeichensatz};
    }
    if (startsWithBlank(wert)) return Befund{errorkey::fuehrendesBlank, textid::fuehrendesBlank};
    if (endsWithBlank(wert)) return Befund{errorkey::nachfolgendesBlank, textid::nachfolgendesBlank};
    return std::nullopt;
}

bool isZuLang(const std::string& wert) {
    return wert.size() > maxWertLaenge && utf8Length(wert) > maxWertLaenge;
}

bool isEnumeration(const IFormatDefinition& format) {
    const auto* feldtyp = boost::any_cast<std::string>(format.getWert(feldkey::feldtyp));
    return feldtyp != nullptr && *feldtyp == feldtypname::enumeration;
}

bool isOhneWertpruefung(const IFormatDefinition& format) {
    const auto* text = dynamic_cast<const FormatDefinitionString*>(&format);
    return text != nullptr && text->isOhneWertpruefung();
}

RelevanzMenge gruppiereNachName(const std::set<RtInternalIdentifier>& relevante, const IMetaDataValidierung& meta) {
    RelevanzMenge nachName;
    for (const auto& id : relevante) {
        nachName[id.getPfadName()].insert(id);
        if (meta.isNichtK58TR()) continue;
        auto gruppe = getUmgebendeGruppe(id, meta);
        while (gruppe && nachName[gruppe->getPfadName()].insert(*gruppe).second)
            gruppe = getUmgebendeGruppe(*gruppe, meta);
    }
    return nachName;
}

}  // namespace

void CheckCommand::formalePruefung(const std::set<RtInternalIdentifier>* relevante, IErgebnis* ergebnis) {
    if (logger_.isDebugEnabled()) logger_.debug("Starte die formale Pruefung");
    std::int64_t start = 0;
    logger_.getZeitstempel(start);

    const RelevanzMenge nachName = relevante != nullptr ? gruppiereNachName(*relevante, *meta_) : RelevanzMenge();
    const RelevanzMenge* auswahl = nachName.empty() ? nullptr : &nachName;
    const bool k58tr = !meta_->isNichtK58TR();

    FeldWerteIteratorWrapper eintraege(logger_.getLogger(),
                                       std::unique_ptr<IDatenIterator>(speicher_.getDaten()->createIterator()));
    for (; eintraege.isGueltig(); eintraege.weiter()) {
        const IIdentifier& eintrag = *eintraege.getAktuellesElement();
        if (const Feldvorgaben* vorgaben = findeVorgaben(eintrag.getPfad())) {
            pruefeFeld(eintrag, *vorgaben, auswahl, ergebnis);
        } else if (k58tr && meta_->isContainer(eintrag.getPfad())) {
            pruefeContainer(eintrag, ergebnis);
        } else {
            speicher_.addUnbekanntesFeld(eintrag);
        }
    }

    if (k58tr) sammleUmgebendeGruppen(auswahl);
    uebergibWerte();
    speicher_.ergaenzeStandardwerte();
    speicher_.uebernehmeFehlerhafte();
    meldeUnbekanntesFeld(ergebnis);
    if (logger_.isTraceEnabled()) logger_.logZeit("Die formale Pruefung benoetigt ", start);
}

const CheckCommand::Feldvorgaben* CheckCommand::findeVorgaben(const std::string& pfad) {
    if (const auto bekannt = vorgabenNachPfad_.find(pfad); bekannt != vorgabenNachPfad_.end()) return &bekannt->second;
    if (!meta_->isFeld(pfad)) return nullptr;

    const std::string& name = meta_->getUniqueName(pfad);
    const IFormatDefinition* format = meta_->getFormatDefinition(name);
    if (format == nullptr) wirfValidatorException("Feld <" + name + "> hat keine Formatdefinition", *meta_);
    const Feldvorgaben vorgaben{
        .uniqueName = name,
        .maxIndizes = meta_->getMaxIndices(name),
        .usbGrenze = meta_->getUsbEbene(name),
        .format = *format,
        .ohneWertpruefung = isOhneWertpruefung(*format),
        .ohneZeichenpruefung = darstellung_.isKonvertiereEnumerationen() && isEnumeration(*format),
    };
    return &vorgabenNachPfad_.emplace(pfad, vorgaben).first->second;
}

void CheckCommand::pruefeFeld(const IIdentifier& feld, const Feldvorgaben& vorgaben, const RelevanzMenge* relevante,
                              IErgebnis* ergebnis) {
    if (!pruefeAnzahlIndices(feld, vorgaben.maxIndizes, ergebnis) ||
        !pruefeIndices(feld, vorgaben.maxIndizes, ergebnis) || !pruefeUsb(feld, vorgaben.usbGrenze, ergebnis)) {
        return;
    }
    const IDaten& daten = *speicher_.getDaten();
    if (logger_.isTraceEnabled()) logger_.trace("Field == " + daten.getXPath(&feld));

    const RtInternalIdentifier id(vorgaben.uniqueName, feld.getIndizes(), feld.getUsb());
    if (!isRelevant(id, relevante)) return;
    if (vorgaben.ohneWertpruefung) {
        speichereWert(id, markierungsWert, markierungsWert);
        return;
    }

    std::string wert = daten.getWert(&feld);
    if (isZuLang(wert)) {
        meldeFormalenFehler(ergebnis, feld, errorkey::wertZuLang, katalogText(textid::wertZuLang));
        speicher_.addFehlerhaftExtern(feld);
        return;
    }
    wert = replaceAll(std::move(wert), "\r\n", "\n");
    const int urteil = pruefeWert(feld, vorgaben, wert, ergebnis);
    if (urteil == pruefergebnis::fehler) {
        speicher_.addFehlerhaftExtern(feld);
        return;
    }
    if (urteil == pruefergebnis::testIdNummer) ++anzahlTestIdNr_;
    std::string intern = vorgaben.format.konvertiere(wert, &darstellung_, false, modus_.defdatenSteuernummer);
    speichereWert(id, std::move(wert), std::move(intern));
}

void CheckCommand::pruefeContainer(const IIdentifier& container, IErgebnis* ergebnis) {
    const auto& maxIndizes = meta_->getContainerMaxIndices(container.getPfad());
    if (!pruefeAnzahlIndices(container, maxIndizes, ergebnis) || !pruefeIndices(container, maxIndizes, ergebnis))
        return;
    const std::string wert = speicher_.getDaten()->getWert(&container);
    if (!wert.empty()) speichereWert(toRtInternalIdentifier(container, *meta_), wert, wert);
}

bool CheckCommand::pruefeAnzahlIndices(const IIdentifier& feld, const std::vector<long>& maxIndizes,
                                       IErgebnis* ergebnis) {
    const std::size_t anzahl = feld.getIndizes().size();
    if (anzahl == maxIndizes.size()) return true;
    meldeFormalenFehler(ergebnis, feld, errorkey::falscheAnzahlIndices,
                        katalogText(textid::falscheAnzahlIndices,
                                    {{platzhalter::fieldPathName, feld.getPfad()},
                                     {platzhalter::numberOfIndicesSpecified, std::to_string(anzahl)},
                                     {platzhalter::numberOfIndicesExpected, std::to_string(maxIndizes.size())}}));
    return false;
}

bool CheckCommand::pruefeIndices(const IIdentifier& feld, const std::vector<long>& maxIndizes, IErgebnis* ergebnis) {
    const std::vector<int>& indizes = feld.getIndizes();
    const auto melde = [&](const IndexBefunde& befunde, std::size_t ebene, Protokoll protokoll) {
        const Befund& befund = befunde.fuer(ebene, indizes.size());
        const std::string text =
            katalogText(befund.textId, {{platzhalter::groupName, getPfadPraefix(feld.getPfad(), ebene)},
                                        {platzhalter::groupIndexSpecified, toString(indizes[ebene])},
                                        {platzhalter::maxGroupIndex, toString(maxIndizes[ebene])}});
        meldeFormalenFehler(ergebnis, feld, befund.errorKey, text, protokoll);
        return false;
    };
    for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
        if (indizes[ebene] < 1) return melde(indexZuKlein, ebene, Protokoll::Ohne);
    }
    for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
        if (indizes[ebene] > maxIndizes[ebene]) return melde(indexZuGross, ebene, Protokoll::Mit);
    }
    return true;
}

bool CheckCommand::pruefeUsb(const IIdentifier& feld, int usbGrenze, IErgebnis* ergebnis) {
    maxUsb_ = std::max(maxUsb_, usbGrenze);
    const auto befund = usbBefund(feld.getUsb(), usbGrenze);
    if (!befund) return true;
    meldeFormalenFehler(ergebnis, feld, befund->errorKey, katalogText(befund->textId),
                        befund->textId == textid::zuKleinerUsb ? Protokoll::Ohne : Protokoll::Mit);
    return false;
}

int CheckCommand::pruefeWert(const IIdentifier& feld, const Feldvorgaben& vorgaben, const std::string& wert,
                             IErgebnis* ergebnis) {
    if (const auto befund = wertBefund(wert, vorgaben.ohneZeichenpruefung ? nullptr : &zeichenTester_)) {
        meldeFormalenFehler(ergebnis, feld, befund->errorKey, katalogText(befund->textId));
        return pruefergebnis::fehler;
    }
    FormatPruefKontext kontext(wert, feld, ergebnis, !melden_, &darstellung_, modus_.defdatenSteuernummer, &logger_,
                               speicher_.getDaten());
    return vorgaben.format.check(kontext, meta_);
}

void CheckCommand::speichereWert(const RtInternalIdentifier& id, std::string darstellung, std::string intern) {
    if (!gesammelt_.insert(id).neu) return;
    gesammelteWerte_.push_back({std::move(darstellung), std::move(intern)});
    if (id.getUsb() != USB_OHNE_NUMMERIERUNG && meta_->getUsbEbene(id.getPfadName()) != USB_OHNE_NUMMERIERUNG) {
        speicher_.getUsbAbbildung().registriere(id, gesammelteWerte_.back().intern);
    }
}

void CheckCommand::sammleUmgebendeGruppen(const RelevanzMenge* relevante) {
    for (std::size_t nummer = 0, anzahl = gesammelt_.size(); nummer < anzahl; ++nummer) {
        const RtInternalIdentifier id = gesammelt_[nummer];
        if (!isRelevant(id, relevante)) continue;
        for (auto gruppe = getUmgebendeGruppe(id, *meta_); gruppe; gruppe = getUmgebendeGruppe(*gruppe, *meta_)) {
            speichereWert(*gruppe, markierungsWert, markierungsWert);
        }
    }
}

// The order decides which running numbers are handed out, and which row keeps a key that comes twice.
void CheckCommand::uebergibWerte() {
    std::size_t freigegeben = 0;
    for (const std::size_t nummer : gesammelt_.sortierteNummern()) {
        RtInternalIdentifier id = gesammelt_[nummer];
        id.setUsb(speicher_.getUsbAbbildung().vergebeNummer(id));
        FeldWert& wert = gesammelteWerte_[nummer - freigegeben];
        speicher_.addWert(id, std::move(wert.darstellung), std::move(wert.intern));
        // Sorted data is released as it goes, so that the store can reuse its memory.
        if (nummer == freigegeben) {
            gesammelteWerte_.pop_front();
            ++freigegeben;
        }
    }
    gesammelt_ = {};
    gesammelteWerte_.clear();
}

void CheckCommand::meldeUnbekanntesFeld(IErgebnis* ergebnis) {
    for (const auto& [pfad, instanz] : speicher_.getUnbekannteFelder()) {
        const RtExternalIdentifier jedeInstanz(
            pfad, std::vector<int>(instanz.getIndizes().size(), INDEX_BELIEBIG),
            instanz.getUsb() == USB_OHNE_NUMMERIERUNG ? USB_OHNE_NUMMERIERUNG : INDEX_BELIEBIG);
        meldeFormalenFehler(ergebnis, jedeInstanz, errorkey::feldUnbekannt, katalogText(textid::feldUnbekannt));
    }
}

}  // namespace olvernrules_48_0
