/*
 * Adapts the host's tax-office service to the interface that the rules runtime expects. Simple
 * questions are forwarded directly. Where the interface demands a reference, the answer is first
 * stored in a member of `DefdatenSteuernummerImpl`, in the case of layouts and check-digit methods
 * as a copy made by one of the two small value classes. Such a reference is good only until the
 * same method is called again.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/api/IDefdatenService.h"
#include "rules/core/support/IDefdatenSteuernummer.h"

namespace ulvo::ozu2 {

/// A copy of the host's layout of a state's tax numbers.
class FormatierungImpl final : public olvernrules_48_0::IFormatierung {
public:
    // Lets `DefdatenSteuernummerImpl` hold a layout before the first request. It then has four
    // zero lengths and four empty separators.
    FormatierungImpl() = default;
    // Reads everything at once, so the copy does not depend on `quelle` afterwards.
    explicit FormatierungImpl(const plugin2::iface::ISteuernummerFormatierung& quelle)
        : stellen_{quelle.getStellen1(), quelle.getStellen2(), quelle.getStellen3(), quelle.getStellen4()},
          trenner_{quelle.getTrenner1(), quelle.getTrenner2(), quelle.getTrenner3(), quelle.getTrenner4()} {}

    // The getters count from one and the arrays from zero: `getStellen2` reads `stellen_[1]`, and
    // `getTrenner4` reads `trenner_[3]`.
    int getStellen1() const override { return stellen_[0]; }
    int getStellen2() const override { return stellen_[1]; }
    int getStellen3() const override { return stellen_[2]; }
    int getStellen4() const override { return stellen_[3]; }
    const std::string& getTrenner1() const override { return trenner_[0]; }
    const std::string& getTrenner2() const override { return trenner_[1]; }
    const std::string& getTrenner3() const override { return trenner_[2]; }
    const std::string& getTrenner4() const override { return trenner_[3]; }

private:
    // The braces matter: without them the default constructor would leave the integers
    // uninitialised, while the strings below start out empty anyway.
    std::array<int, 4> stellen_{};
    std::array<std::string, 4> trenner_;
};

/// A copy of one of the host's check-digit methods.
class PruefziffernverfahrenDefinitionImpl final : public olvernrules_48_0::IPruefziffernverfahrenDefinition {
public:
    // Needed for the member `verfahren_` of `DefdatenSteuernummerImpl`, which exists before any
    // method has been requested.
    PruefziffernverfahrenDefinitionImpl() = default;
    explicit PruefziffernverfahrenDefinitionImpl(const plugin2::iface::IPruefziffernverfahren& quelle)
        : verfahren_(quelle.getVerfahren()),
          zahlenfolge1_(quelle.getZahlenfolge1()),
          zahlenfolge2_(quelle.getZahlenfolge2()) {}

    const std::string& getVerfahren() const override { return verfahren_; }
    // Refers to the vector inside this object, so assigning a new definition to the object changes
    // what a holder of the reference sees.
    const std::vector<int>& getZahlenfolge1() const override { return zahlenfolge1_; }
    const std::vector<int>& getZahlenfolge2() const override { return zahlenfolge2_; }

private:
    std::string verfahren_;
    std::vector<int> zahlenfolge1_;
    std::vector<int> zahlenfolge2_;
};

/// The host's tax-office service as the rules runtime sees it. Made for one run; it borrows the service.
class DefdatenSteuernummerImpl final : public olvernrules_48_0::IDefdatenSteuernummer {
public:
    // `dienst` must not be null and must outlive this object, because the methods dereference it
    // without a check.
    explicit DefdatenSteuernummerImpl(plugin2::iface::IDefdatenService* dienst) : dienst_(dienst) {}

    /// Throws `std::runtime_error` when the host has none.
    const olvernrules_48_0::IFormatierung& getFormatierung(int land) override;
    bool isBundesfinanzamtsnummer(int finanzamtsnummer) override {
        return dienst_->isBundesfinanzamtsnummer(finanzamtsnummer);
    }
    /// Throws `std::runtime_error` when the host has none.
    const olvernrules_48_0::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamtsnummer,
                                                                                       int bezirk) override;
    // Returned by value, so unlike the list below it needs no member to live in.
    std::string getLandeskuerzel(int land) override { return dienst_->getLandeskuerzel(land); }
    // The list is stored because the interface wants a reference. After `getListe(5)` and then
    // `getListe(9)`, both references show the list for 9.
    const NegativListe& getListe(int land) override { return liste_ = dienst_->getListe(land); }
    bool isLaenderkuerzel(const std::string& kuerzel) override { return dienst_->isLaenderkuerzel(kuerzel); }
    bool weitereAbfrage(int finanzamtsnummer) override { return dienst_->weitereAbfrage(finanzamtsnummer); }

private:
    // Borrowed and never deleted here.
    plugin2::iface::IDefdatenService* dienst_;
    // One slot for each kind of answer, not one for each state. This and the members below are
    // overwritten without locking, so concurrent calls on one object would race.
    NegativListe liste_;
    FormatierungImpl formatierung_;
    PruefziffernverfahrenDefinitionImpl verfahren_;
};

}  // namespace ulvo::ozu2
