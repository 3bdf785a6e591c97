#pragma once

#include <set>
#include <string>

#include "rules/core/controller/IXQValidator.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {

/// A validator that has meta data and checks nothing.
struct MetaValidator : IXQValidator {
    explicit MetaValidator(const IMetaDatenartVZApp& datenart = musterart()) : meta(&datenart) {}

    void checkAll(IDaten*, const ApplikationsBedingungen&, IErgebnis*, const ValidierungsModus&,
                  ILogger*) const override {}
    void check(IDaten*, const std::set<const IIdentifier*>&, const ApplikationsBedingungen&, IErgebnis*,
               const ValidierungsModus&, ILogger*) const override {}
    const IMetaDatenartVZApp* getMeta() const override { return meta; }
    boost::any getEigenschaft(const std::string&) const override { return {}; }

    const IMetaDatenartVZApp* meta;
};

}  // namespace olvernrules_48_0::test
