#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/identifiers/InstanzMenge.h"
#include "rules/core/identifiers/RtInternalIdentifier.h"
#include "rules/core/iteration/Auswertbarkeit.h"
#include "rules/core/iteration/FeldWertIndex.h"
#include "rules/core/iteration/IndexEbenen.h"
#include "rules/core/iteration/UsbNummernAbbildung.h"
#include "rules/core/support/RtExternalIdentifier.h"

namespace olvernrules_48_0 {

class DarstellungsInformation;
class IApplikationsBed;
class IDaten;
class ValidierungsModus;

/// A value as the user wrote it and as the rules read it.
struct FeldWert {
    std::string darstellung;
    std::string intern;
};

/// The data side of one run: the formal check fills it, the rules read it. Nothing is ever removed, and references
/// stay valid as long as the store. Its identifiers carry running Usb numbers (`UsbNummernAbbildung`).
/// Everything handed in by pointer is borrowed. Used by the thread of the run only.
class FeldWerteSpeicher {
public:
    /// The first indices that occur, by Usb number.
    using UsbEintraege = std::map<int, std::set<int>>;

    FeldWerteSpeicher(const IMetaDataValidierung* meta, const ValidierungsModus* modus,
                      const DarstellungsInformation* darstellung);
    FeldWerteSpeicher(const FeldWerteSpeicher&) = delete;
    FeldWerteSpeicher& operator=(const FeldWerteSpeicher&) = delete;

    // What the run was given.

    void setDaten(IDaten* daten) { daten_ = daten; }
    IDaten* getDaten() const { return daten_; }
    void setApplikationsbedingungen(const std::map<std::string, IApplikationsBed*>& bedingungen);
    /// Null when there is none of that name.
    IApplikationsBed* getApplikationsbedingung(const std::string& name) const;

    // What counts in a partial run.

    void setRelevanteFelder(const std::set<const IIdentifier*>& felder) { relevanteFelder_ = felder; }
    const std::set<const IIdentifier*>& getRelevanteFelder() const { return relevanteFelder_; }
    void setRelevanteInterne(std::set<RtInternalIdentifier> relevante) { relevanteInterne_ = std::move(relevante); }
    /// Holds the containers that the run names, too, under their paths.
    const std::set<RtInternalIdentifier>& getRelevanteInterne() const { return relevanteInterne_; }
    void markiereUsbBeliebig(const std::string& name);
    /// Whether the field is relevant for every Usb number.
    bool isUsbBeliebig(const std::string& name) const;
    void setTeilvalidierung() { teilvalidierung_ = true; }
    bool isTeilvalidierung() const { return teilvalidierung_; }
    void setUsbEingeschraenkt(bool eingeschraenkt) { usbEingeschraenkt_ = eingeschraenkt; }
    bool isUsbEingeschraenkt() const { return usbEingeschraenkt_; }
    void registriereRelevant(const RtInternalIdentifier& id);
    /// Registers every group around the instance; `ohneK58TR` with only the first index.
    void registriereUebergeordneteRelevante(const RtInternalIdentifier& id, bool ohneK58TR);
    const RelevanzMenge& getRelevanteNachPfad() const { return relevanteNachPfad_; }
    void setRelevanteGruppen(RelevanzMenge gruppen) { relevanteGruppen_ = std::move(gruppen); }
    /// The group instances that are relevant with all they enclose. Empty unless the data kind is "K58TR".
    const RelevanzMenge& getRelevanteGruppen() const { return relevanteGruppen_; }

    // Filling.

    /// An instance that has a value keeps it.
    void addWert(const RtInternalIdentifier& id, std::string darstellung, std::string intern);
    /// The rules see the mark only after `uebernehmeFehlerhafte`.
    void addFehlerhaftExtern(const IIdentifier& feld);
    void uebernehmeFehlerhafte();
    void markiereFehlerhaft(const RtInternalIdentifier& id);
    /// Keeps the first instance of each path.
    void addUnbekanntesFeld(const IIdentifier& feld);
    const std::map<std::string, RtExternalIdentifier>& getUnbekannteFelder() const { return unbekannteFelder_; }
    /// Gives missing index fields their default value; a partial run marks them faulty instead.
    void ergaenzeStandardwerte();

    // Values. These follow a semantic index, and answer the empty text for an instance without value.

    /// The internal value or, for an identifier with a key text, that column of the value's row in the lookup table.
    const std::string& getWert(const RtInternalIdentifier& id) const;
    const std::string& getDarstellungsWert(const RtInternalIdentifier& id) const;
    bool hasWert(const RtInternalIdentifier& id) const { return findeWert(id) != nullptr; }

    // Identifiers and keys.

    /// The identifier with the row that its semantic index selects, `ZEILE_UNBEKANNT` when there is none.
    RtInternalIdentifier resolveIdentifier(const RtInternalIdentifier& id) const;
    RtExternalIdentifier getExternalIdentifier(const RtInternalIdentifier& id) const;
    /// The index field in the row that the identifier's semantic index selects, with the same semantic index.
    RtInternalIdentifier getGruppenIdentifier(const RtInternalIdentifier& id) const;
    /// May refer into `spec`.
    const std::string& getSemantischenSchluessel(const SemanticIndexSpec& spec) const;
    /// The row of a root container, named without the leading '/', that has the key.
    int findeZeile(const std::string& gruppenPfad, const std::string& schluessel) const;
    /// The keys of the named groups (or of the named fields' groups) within the enclosing instances that
    /// `indexPraefix`, a Usb number and indices, picks. Each key once, in ascending order.
    std::vector<std::string> getVorhandeneInstanzen(const std::vector<std::string>& feldnamen,
                                                    const std::vector<int>& indexPraefix) const;
    bool isGruppeVorhanden(const RtInternalIdentifier& id) const { return feldWertIndex_.isGruppeVorhanden(id); }

    // Faulty instances.

    bool hatFehlerhafte() const { return fehlerhafte_.size() > 0; }
    /// With `auchUmgebende`, a group that encloses a faulty instance is faulty too.
    bool isFehlerhaft(const RtInternalIdentifier& id, bool auchUmgebende) const;
    /// Adds them to `out`.
    void getFehlerhafteFelder(std::set<RtExternalIdentifier>& out) const;

    // Instances of forms. `pfadName` is the name of a root container, without '/'.

    /// Null when the form has no value.
    const UsbEintraege* getUsbEintraege(const std::string& pfadName) const;
    bool hasUsbEintraege(const std::string& pfadName) const;
    int getAnzahlZeilen(const std::string& pfadName, int usb) const;
    /// 0 when none of the forms has a Usb number.
    int getMaxUsb(const std::vector<std::string>& pfadNamen) const;
    int getAnzahlUsb() const;

    // Bounds for iterations.

    /// Layer 0 is the Usb number, layer n the index level n - 1.
    int getMaxIndex(std::size_t ebene) const;
    /// At least 1. Running numbers do not count.
    int getMaxIndexAufEbene(std::size_t ebene) const;
    int getMaxLfdNummer() const { return maxLfdNummer_; }
    /// The highest running number of the field within the same group instance; 0 when it has none.
    int getHoechsteLfdNummer(const RtInternalIdentifier& id) const;
    /// Knows the values stored before this call. Built on demand, as most runs never ask.
    IndexEbenen& getIndexBuchfuehrung();
    UsbNummernAbbildung& getUsbAbbildung() { return usbAbbildung_; }
    const UsbNummernAbbildung& getUsbAbbildung() const { return usbAbbildung_; }

private:
    /// What is known about one field or group, so that the meta data is asked once and not per value.
    struct FeldEintrag {
        const std::string* pfad;
        std::string formular;
        bool hatLfdNummer;
        bool hatUsb;
        bool istIndexFeld;
        bool usbBeliebig = false;
        std::map<std::vector<int>, int> hoechsteLfdNummer = {};
    };

    FeldEintrag& feldEintrag(const std::string& name);
    void registriereWiederholung(const RtInternalIdentifier& id);
    void addFehlerhaftIntern(const RtInternalIdentifier& id);
    const FeldWert* findeWert(const RtInternalIdentifier& id) const;

    const IMetaDataValidierung* meta_;
    const ValidierungsModus* modus_;
    const DarstellungsInformation* darstellung_;
    IDaten* daten_ = nullptr;
    std::map<std::string, IApplikationsBed*> bedingungen_;

    std::map<std::string, FeldEintrag> feldEintraege_;
    InstanzMenge instanzen_;
    /// By the numbers of `instanzen_`.
    std::deque<FeldWert> werte_;
    InstanzMenge fehlerhafte_;
    InstanzMenge fehlerhafteGruppen_;
    std::set<RtExternalIdentifier> fehlerhafteExtern_;
    std::map<std::string, RtExternalIdentifier> unbekannteFelder_;

    UsbNummernAbbildung usbAbbildung_;
    FeldWertIndex feldWertIndex_;
    IndexEbenen indexBuchfuehrung_;
    std::size_t anzahlVerbucht_ = 0;
    std::map<std::string, UsbEintraege> usbEintraege_;
    std::vector<int> maxIndexProEbene_{1};
    int maxLfdNummer_ = 0;
    int maxUsbNummer_ = 0;
    bool usbGesehen_ = false;

    std::set<const IIdentifier*> relevanteFelder_;
    std::set<RtInternalIdentifier> relevanteInterne_;
    RelevanzMenge relevanteNachPfad_;
    RelevanzMenge relevanteGruppen_;
    bool teilvalidierung_ = false;
    bool usbEingeschraenkt_ = false;
};

}  // namespace olvernrules_48_0
