#pragma once

#include <string>
#include <utility>
#include <vector>

namespace olvernrules_48_0 {

/// How one federal state writes its tax numbers: the digit counts of the groups and the texts around them.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int getStellen1() const = 0;
    virtual int getStellen2() const = 0;
    virtual int getStellen3() const = 0;
    virtual int getStellen4() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getTrenner3() const = 0;
    virtual const std::string& getTrenner4() const = 0;
};

/// One check-digit method of tax numbers.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    virtual const std::string& getVerfahren() const = 0;
    /// The twelve factors, one for each digit of the federal form before the check digit.
    virtual const std::vector<int>& getZahlenfolge1() const = 0;
    /// The summands; only the "2er-Verfahren" has any.
    virtual const std::vector<int>& getZahlenfolge2() const = 0;
};

/// The host's tax-office data, as one run sees it. `land` is the first two digits of a tax-office number.
/// A returned reference is valid until the next call of the same operation; one thread at a time.
class IDefdatenSteuernummer {
public:
    /// Patterns that no valid federal form matches, each with a remark that the runtime does not read.
    using NegativListe = std::vector<std::pair<std::string, std::string>>;

    virtual ~IDefdatenSteuernummer() = default;

    /// May throw `std::runtime_error` for a state that it does not know.
    virtual const IFormatierung& getFormatierung(int land) = 0;
    virtual bool isBundesfinanzamtsnummer(int finanzamtsnummer) = 0;
    /// The federal tax number passes -1 as `finanzamtsnummer`.
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamtsnummer,
                                                                             int bezirk) = 0;
    /// "" for an unknown state.
    virtual std::string getLandeskuerzel(int land) = 0;
    virtual const NegativListe& getListe(int land) = 0;
    virtual bool isLaenderkuerzel(const std::string& kuerzel) = 0;
    /// Whether an assessment file number may name a tax office that the runtime's own lists lack.
    virtual bool weitereAbfrage(int finanzamtsnummer) = 0;
};

}  // namespace olvernrules_48_0
