#pragma once

#include <string>
#include <vector>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

class IFormatierung;
class Regex;

/// A German tax number.
///
/// A payload carries the federal form, 13 digits: four of the tax office (the first two are the state number), a 0,
/// seven of district and distinguishing number, and the check digit. A user types the state form, which is the state's
/// own layout followed by "@" and the state number: 93/815/08152@28 may stand for 2893081508152.
///
/// Layouts, offices, negative patterns and factors come from the data service. Only its faults make a check throw:
/// `std::runtime_error` for a negative pattern that does not compile or for a count of factors other than twelve,
/// `std::domain_error` for negative summands, `std::out_of_range` for more summands than factors.
class SteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    static SteuernummerVerifier& getInstance();

    /// Takes the federal form. Without a data service, only the form is tested.
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
    /// Judges the layout only. Throws `std::runtime_error` without a data service, and for a value without "@".
    Konvertierung konvertiereNachIntern(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
    /// Converts valid values only. Throws `std::runtime_error` without a data service, and `std::out_of_range` for a
    /// layout with more digits than the federal form has.
    Konvertierung konvertiereNachDarstellung(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;

    /// `pruefe` with a message for an answer: "" for a valid value.
    std::string pruefeMitMeldung(const std::string& wert, IDefdatenSteuernummer* defdaten) const;

    /// The check behind every kind of tax number. Groups 1 and 2 of `muster` give the tax-office number; without them
    /// the data service is asked about office -1. Without a data service any value passes, whatever its form.
    static unsigned pruefeSteuernummer(const std::string& wert, IDefdatenSteuernummer* defdaten, const Regex& muster,
                                       bool finanzamtBekannt);

    static const Regex& getBundesformRegex();
    /// The state form of a layout, valid until the module is unloaded. Its groups are tax office, district,
    /// distinguishing number, check digit and state number. The layout's texts are taken as pattern text, unescaped.
    static const Regex& getOberflaechenRegex(const IFormatierung& layout);

    /// Completes the `stellen` last digits of a tax-office number to four, from the front of the state number.
    static void bildeFinanzamtsnummer(std::string& finanzamt, int land, const std::string& finanzamtTeil, int stellen);
    /// Reads at most `anzahl` digits of a federal form's district. False, with `bezirk` untouched, when there are none.
    static bool leseBezirksnummer(int& bezirk, const std::string& wert, unsigned anzahl);

    /// The four check-digit methods. `wert` is a federal form.
    static bool pruefe11erVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren);
    static bool pruefe2erVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren,
                                   const std::vector<int>& summanden);
    static bool pruefeModifiziertes11erVerfahren(const std::string& wert, int pruefziffer,
                                                 const std::vector<int>& faktoren);
    static bool pruefe11erVerfahrenNRW(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren);
};

/// A tax number of the central tax office 9116, in federal form only. Without a data service, any value passes.
class BundessteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    static BundessteuernummerVerifier& getInstance();

    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace olvernrules_48_0
