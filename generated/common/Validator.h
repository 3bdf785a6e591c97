#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "generated/common/Meta.h"
#include "generated/common/Regeln.h"
#include "generated/common/TVCheck.h"
#include "rules/core/controller/IXQValidator.h"

namespace ulvo::generated {

/// The validator of any data kind. Making one is cheap: the first run or `getMeta` sets it up, in whichever thread.
class Validator : public rules::IXQValidator {
public:
    /// `name`, the namespace of the data kind, appears in log lines. `getMetaInstanz` yields the meta data of
    /// `regelwerk`. All three must outlive the validator.
    Validator(const char* name, const Regelwerk& regelwerk, const Meta* (*getMetaInstanz)())
        : name_(name), regelwerk_(regelwerk), getMetaInstanz_(getMetaInstanz) {}

    void checkAll(rules::IDaten* daten, const rules::ApplikationsBedingungen& bedingungen, rules::IErgebnis* ergebnis,
                  const rules::ValidierungsModus& modus, rules::ILogger* logger) const override;
    void check(rules::IDaten* daten, const std::set<const rules::IIdentifier*>& relevanteFelder,
               const rules::ApplikationsBedingungen& bedingungen, rules::IErgebnis* ergebnis,
               const rules::ValidierungsModus& modus, rules::ILogger* logger) const override;
    const rules::IMetaDatenartVZApp* getMeta() const override;
    boost::any getEigenschaft(const std::string& schluessel) const override;

private:
    void init() const;
    template <class Lauf>
    void fuehreAus(const char* operation, const rules::ValidierungsModus& modus, rules::ILogger* logger,
                   Lauf lauf) const;

    const char* name_;
    const Regelwerk& regelwerk_;
    const Meta* (*getMetaInstanz_)();
    mutable std::once_flag initialisiert_;
    mutable const Meta* meta_ = nullptr;
    mutable std::unique_ptr<Regeln> regeln_;
};

}  // namespace ulvo::generated

/// Gives the data kind of namespace `ns` its classes and its two exported functions, whose names all end in that of
/// the namespace. The kind defines `ns::regelwerk` and, with `ZIBO_DEFINE_VALIDATOR`, the functions.
#define ZIBO_DECLARE_VALIDATOR(ns)                                                       \
    extern const ::ulvo::generated::Regelwerk regelwerk;                                 \
    using Meta_##ns = ::ulvo::generated::MetaVon<regelwerk>;                             \
    using R_##ns = ::ulvo::generated::Regeln;                                            \
    using TVCheckFehler_##ns = ::ulvo::generated::TVCheckFehler;                         \
    using TVCheckHinweis_##ns = ::ulvo::generated::TVCheckHinweis;                       \
    using TVCheckInfo_##ns = ::ulvo::generated::TVCheckInfo;                             \
    using TVCheckPreliminary_##ns = ::ulvo::generated::TVCheckPreliminary;               \
    using TVCheckAlle_##ns = ::ulvo::generated::TVCheckAlle;                             \
    class XQValidator_##ns final : public ::ulvo::generated::Validator {                 \
    public:                                                                              \
        XQValidator_##ns();                                                              \
    };                                                                                   \
    /* The caller hands the new validator to the second function, which ignores null. */ \
    [[nodiscard]] const XQValidator_##ns* ErzeugeXQValidator_##ns();                     \
    void ReleaseXQValidator_##ns(const XQValidator_##ns* validator)

#define ZIBO_DEFINE_VALIDATOR(ns)                                     \
    const XQValidator_##ns* ErzeugeXQValidator_##ns() {               \
        return new XQValidator_##ns;                                  \
    }                                                                 \
    void ReleaseXQValidator_##ns(const XQValidator_##ns* validator) { \
        delete validator;                                             \
    }                                                                 \
    XQValidator_##ns::XQValidator_##ns() : Validator(#ns, regelwerk, &Meta_##ns::getInstance) {}
