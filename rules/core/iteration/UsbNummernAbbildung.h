#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "rules/core/identifiers/RtInternalIdentifier.h"
#include "rules/core/support/RtExternalIdentifier.h"

namespace olvernrules_48_0 {

/// Maps the Usb numbers of the data to the running numbers 1, 2, 3 ... that the rules iterate, and back.
///
/// Normally a Usb number means the same in every form. In a data kind with Usb index fields it holds only within one
/// instance of a form ("per group"), and copies belong together when their Usb index fields have the same value.
class UsbNummernAbbildung {
public:
    explicit UsbNummernAbbildung(const IMetaDataValidierung* meta);

    /// Takes note of a value that passed the formal check.
    /// Throws `boost::bad_lexical_cast` when the value of a Usb index field is no integer.
    void registriere(const RtInternalIdentifier& id, const std::string& wert);

    /// The running number for the identifier's Usb number, a new one if need be. Markers pass unchanged.
    int vergebeNummer(const RtInternalIdentifier& id);
    /// The identifiers with running numbers; their paths must be the runtime's names.
    std::set<RtInternalIdentifier> bildeRelevanteAb(const std::set<RtExternalIdentifier>& relevante);

    /// The data's Usb number for the identifier's running number; 1 when that was never handed out.
    int getExterneNummer(const RtInternalIdentifier& id) const;
    /// The number that `intern` was handed out for; "0" when there is none.
    std::string getExterneNummerText(int intern) const;

    /// From the number (per group: the value of the Usb index field) to the running number, and the reverse.
    const std::map<int, int>& getNummernZuordnung() const { return nummerNachIntern_; }
    const std::map<int, int>& getInternNachNummer() const { return internNachNummer_; }
    /// Whether a Usb index field was missing, faulty or repeated a value.
    bool hatNeueNummernJeGruppe() const { return neueNummernJeGruppe_; }

private:
    struct Zuordnung {
        std::map<int, int> usbNachIntern;
        std::map<int, int> internNachUsb;
    };

    std::string formular(const RtInternalIdentifier& id) const;
    int internFuer(int nummer);

    const IMetaDataValidierung* meta_;
    bool jeGruppe_;
    /// By the name of the form and its instance. Needed per group only.
    std::map<std::pair<std::string, int>, Zuordnung> zuordnungen_;
    std::map<int, int> internNachNummer_;
    std::map<int, int> nummerNachIntern_;
    int zaehler_ = 0;
    bool neueNummernJeGruppe_ = false;
};

}  // namespace olvernrules_48_0
