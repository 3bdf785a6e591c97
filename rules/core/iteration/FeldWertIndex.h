#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/core/identifiers/RtInternalIdentifier.h"

namespace olvernrules_48_0 {

/// Which row of a repeated group holds which key, the value of the group's index field.
/// A group goes by its path; a prefix is the indices of the groups around it, without Usb number.
class FeldWertIndex {
public:
    using ZeilenNachSchluessel = std::map<std::string, int>;

    explicit FeldWertIndex(const IMetaDataValidierung* meta);

    /// Takes note of a stored value, and that the group instances around it exist.
    void erfasse(const RtInternalIdentifier& id, const std::string& wert);
    /// Makes the value of an index field the key of its row. A key that comes twice keeps the later row.
    void erfasseSchluessel(const RtInternalIdentifier& id, const std::string& wert);
    /// Notes the instance's row in every enclosing group that has index fields.
    void erfasseInstanz(const RtInternalIdentifier& id);
    /// Notes that the group of this index-field instance has a row whose key is not known.
    void erfasseGruppe(const RtInternalIdentifier& id);
    /// Whether a value was stored in this group instance, or `erfasseGruppe` saw a faulty index field in one of its
    /// rows. The group goes by its index field, or by its path where it has none or several; the last two indices
    /// (row and repetition) do not count.
    bool isGruppeVorhanden(const RtInternalIdentifier& id) const;

    /// Null when no key was recorded there.
    const ZeilenNachSchluessel* findeEintrag(const std::string& gruppe, const std::vector<int>& praefix) const;
    /// `ZEILE_UNBEKANNT` when no row has the key.
    int findeZeile(const std::string& gruppe, const std::vector<int>& praefix, const std::string& schluessel) const;
    bool istZeileOhneSchluessel(const std::string& gruppe, const std::vector<int>& praefix) const;

    /// The paths of the index fields of the group and of all groups around it.
    const std::set<std::string>& getIndexFeldPfade(const std::string& gruppe);
    /// The unique name of the group's index field; empty unless it has exactly one.
    std::string getIndexFeldName(const std::string& gruppe) const;
    /// Gives equal numbers the same text; the values of other fields stay as they are.
    std::string normalisiereSchluessel(const std::string& feldName, const std::string& wert) const;
    bool hatStandardwert(const std::string& uniqueName) const;

    /// The index-field instances that are to receive their default value: those that are optional and missing from
    /// the only row of their group. Forgets the rows noted so far.
    std::set<RtInternalIdentifier> ermittleStandardwertFelder();

private:
    template <typename Wert>
    using NachPraefix = std::map<std::vector<int>, Wert>;

    /// A group around the instances of one field or container: where its instances are noted, and which of the
    /// instance's indices tell the group instance apart.
    struct Gruppe {
        std::set<std::vector<int>>* instanzen;
        std::vector<std::size_t> praefix;
    };

    bool isIndexFeld(const std::string& name);
    void erfasseGruppen(const RtInternalIdentifier& id);
    const std::vector<Gruppe>& getGruppen(const std::string& name);

    const IMetaDataValidierung* meta_;
    bool hatIndexFelder_;
    std::map<std::string, bool> istIndexFeld_;
    std::map<std::string, NachPraefix<ZeilenNachSchluessel>> zeilen_;
    std::map<std::string, NachPraefix<std::set<int>>> indexFeldZeilen_;
    std::map<std::string, std::set<std::string>> indexFeldPfade_;
    std::map<std::string, std::set<std::vector<int>>> gruppen_;
    std::map<std::string, std::vector<Gruppe>> gruppenJeName_;
    /// Room for the group instance that `erfasseGruppen` looks up, kept so that a stored value allocates nothing.
    std::vector<int> gruppenInstanz_;
};

}  // namespace olvernrules_48_0
