#pragma once

#include <set>
#include <string>
#include <vector>

#include "rules/core/meta/Zeichensatz.h"

namespace boost::posix_time {
class ptime;
}

namespace olvernrules_48_0 {

class IFormatDefinition;
class IMetaEntity;
class IMetaFeld;

/// The year of a data kind that is not bound to an assessment period.
inline constexpr int jahrOhneVZ = 2000;

/// The typed view of a data kind's meta data that a run works with. Every answer lives as long as the data kind.
/// Once the character set is set, any thread may read it.
///
/// A `uniqueName` is a field's unique name, a `pfad` a container's path (with its leading '/'). Unless stated
/// otherwise, a name that the data kind does not know throws `std::invalid_argument`.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    virtual void setZeichensatz(const Zeichensatz& zeichensatz) = 0;
    virtual const Zeichensatz& getZeichensatz() const = 0;
    /// The names of the Usb index fields, in the order of their root containers.
    virtual const std::vector<std::string>* getFeldnamenListe() const = 0;
    /// 1 January of the data kind's reference year, 00:00.
    virtual const boost::posix_time::ptime* getBezugszeitpunkt() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    /// Throws `boost::bad_any_cast` when the data kind has none.
    virtual const std::string& getVZ() const = 0;
    /// Throws `boost::bad_any_cast` when the data kind has none.
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimalTrenner() const = 0;
    /// The assessment period, or `jahrOhneVZ`.
    virtual int getVZJahr() const = 0;

    /// For a field's unique name or a container's path, but not for a field's path.
    virtual const std::string& getPfadName(const std::string& name) const = 0;
    /// For a field's path or unique name; a container's path is answered with itself.
    virtual const std::string& getUniqueName(const std::string& name) const = 0;
    /// Whether `name` is a field's path or unique name.
    virtual bool isFeld(const std::string& name) const = 0;
    virtual bool isContainer(const std::string& name) const = 0;
    virtual const std::vector<long>& getMaxIndices(const IMetaEntity& entitaet) const = 0;
    virtual const std::vector<long>& getMaxIndices(const std::string& uniqueName) const = 0;
    virtual const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const = 0;
    /// The field's internal number.
    virtual int getValidierung(const std::string& uniqueName) const = 0;
    /// Whether `name` is a field's unique name.
    virtual bool isEindeutig(const std::string& name) const = 0;
    virtual bool isNichtK58TR() const = 0;
    virtual const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const = 0;
    /// False for an unknown name.
    virtual bool isIndexField(const std::string& uniqueName) const = 0;
    virtual bool hatIndexFields() const = 0;
    /// For a field's path or unique name; false for an unknown one.
    virtual bool isExplicitlyMandatory(const std::string& name) const = 0;
    /// For a field's path or unique name.
    virtual const IMetaFeld& getMetaFeld(const std::string& name) const = 0;

    /// `getUnterContainer` and `getFelder` in one set.
    virtual std::set<std::string> getContainerListe(const std::string& pfad) const = 0;
    /// The paths of the direct sub-containers; empty for an unknown path.
    virtual std::set<std::string> getUnterContainer(const std::string& pfad) const = 0;
    /// The unique names of the fields directly in the container; empty for an unknown path.
    virtual std::set<std::string> getFelder(const std::string& pfad) const = 0;
    /// The highest Usb number of the root above a container (by path) or field (by unique name); `ohneUsb` when it
    /// has none or the name is unknown.
    virtual int getUsbEbene(const std::string& name) const = 0;
    /// Null for an unknown name.
    virtual IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
    /// The most rows of the field; 0 for an unknown name.
    virtual int getNummer(const std::string& uniqueName) const = 0;
};

}  // namespace olvernrules_48_0
