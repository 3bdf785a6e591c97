/*
 * Keeps property values under text keys and accepts only the keys that the constructor copies from
 * a table. Writes check the key before storing. Reads look for the value first and check the key
 * only on a miss, so a permitted key without a value gives an empty `boost::any`, while an unknown
 * key throws.
 */
#include "rules/core/meta/MetaEntity.h"

#include <stdexcept>

namespace olvernrules_48_0 {

MetaEntity::MetaEntity(std::span<const SchluesselText> schluesselTabelle) {
    for (const SchluesselText& schluessel : schluesselTabelle) schluessel_.emplace(schluessel.text);
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
    if (const auto eintrag = werte_.find(key); eintrag != werte_.end()) return eintrag->second;
    pruefeSchluessel(key);
    // Static, because the caller receives a reference that must outlive this call.
    static const boost::any leer;
    return leer;
}

void MetaEntity::setWert(const std::string& key, const boost::any& wert) {
    pruefeSchluessel(key);
    werte_[key] = wert;
}

boost::any MetaEntity::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    const std::string& annotationKey = getAnnotationKey(params);
    // The pointer form of `any_cast` gives null for an empty value as well as for another type, so
    // a key without annotations ends in an empty result, not in `bad_any_cast`.
    const auto* annotationen = boost::any_cast<Annotationen>(&getWert(key));
    if (annotationen == nullptr) return {};
    const auto annotation = annotationen->find(annotationKey);
    return annotation == annotationen->end() ? boost::any() : boost::any(annotation->second);
}

const std::string& MetaEntity::getAnnotationKey(const std::vector<boost::any>& params) {
    if (params.size() != 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    }
    return textParameter(params.front(), "Annotation key");
}

void MetaEntity::pruefeSchluessel(const std::string& key) const {
    if (!schluessel_.contains(key)) throw SchluesselNichtDefiniertException(key, this);
}

const std::string& textParameter(const boost::any& parameter, const std::string& rolle) {
    if (const auto* text = boost::any_cast<std::string>(&parameter)) return *text;
    throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als " + rolle + ").");
}

}  // namespace olvernrules_48_0
