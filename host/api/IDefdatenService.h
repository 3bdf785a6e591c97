#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ulvo::plugin2::iface {

/// How one federal state writes its tax numbers: the digit counts of the groups and the texts around them.
class ISteuernummerFormatierung {
public:
    virtual ~ISteuernummerFormatierung() = default;

    virtual int getStellen1() const = 0;
    virtual int getStellen2() const = 0;
    virtual int getStellen3() const = 0;
    virtual int getStellen4() const = 0;
    virtual std::string getTrenner1() const = 0;
    virtual std::string getTrenner2() const = 0;
    virtual std::string getTrenner3() const = 0;
    virtual std::string getTrenner4() const = 0;
};

/// One check-digit method of tax numbers: its name, its factors and its summands.
class IPruefziffernverfahren {
public:
    virtual ~IPruefziffernverfahren() = default;

    virtual std::string getVerfahren() const = 0;
    virtual std::vector<int> getZahlenfolge1() const = 0;
    virtual std::vector<int> getZahlenfolge2() const = 0;
};

/// The host's knowledge of tax offices. `land` is the first two digits of a tax-office number.
class IDefdatenService {
public:
    /// Patterns that no valid tax number matches, each with a remark.
    using NegativListe = std::vector<std::pair<std::string, std::string>>;

    virtual ~IDefdatenService() = default;

    virtual bool isBundesfinanzamtsnummer(int finanzamtsnummer) = 0;
    /// "" for an unknown state.
    virtual std::string getLandeskuerzel(int land) = 0;
    /// The caller owns the object; null when the host has none.
    [[nodiscard]] virtual ISteuernummerFormatierung* getFormatierung(int land) = 0;
    /// The caller owns the object; null when the host has none.
    [[nodiscard]] virtual IPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamtsnummer,
                                                                           int bezirk) = 0;
    virtual NegativListe getListe(int land) = 0;
    virtual bool isLaenderkuerzel(const std::string& kuerzel) = 0;
    /// Whether an assessment file number may name this tax office.
    virtual bool weitereAbfrage(int finanzamtsnummer) = 0;
};

}  // namespace ulvo::plugin2::iface
