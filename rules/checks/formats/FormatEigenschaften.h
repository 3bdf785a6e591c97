#pragma once

#include <map>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/any.hpp>

namespace olvernrules_48_0 {

template <class Entity, class T>
struct Schluessel;

/// The handful of properties that a format answers by meta key. Filled while the format is built.
class FormatEigenschaften {
public:
    /// Stores the value as the type that readers of the key expect. Replaces an earlier value.
    template <class Entity, class T>
    void setze(const Schluessel<Entity, T>& schluessel, std::type_identity_t<T> wert) {
        werte_[schluessel.text] = std::move(wert);
    }
    /// The same for a value that has to keep a type of its own.
    template <class Entity, class T>
    void setzeAbweichend(const Schluessel<Entity, T>& schluessel, boost::any wert) {
        werte_[schluessel.text] = std::move(wert);
    }

    /// Never null: a key that was not set gives an empty value.
    const boost::any* finde(std::string_view schluessel) const {
        const auto eintrag = werte_.find(schluessel);
        return eintrag == werte_.end() ? &leer_ : &eintrag->second;
    }

private:
    std::map<std::string_view, boost::any> werte_;
    boost::any leer_;
};

}  // namespace olvernrules_48_0
