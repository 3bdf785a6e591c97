#pragma once

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "comp/ulvoozu2/print/PrintDaten.h"
#include "host/api/IPrintArgument.h"
#include "host/api/print/DataSetServiceULvODataImpl.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"

namespace ulvo::test {

/// Serves the data fields that a test puts in, whatever the print data hold.
struct FakeDataSetService final : print2::DataSetServiceULvODataImpl {
    using DataSetServiceULvODataImpl::DataSetServiceULvODataImpl;

    bool getDataField(const std::string& id, print2::BaseIntrusivePtr<print2::DataField>& field) const override {
        if (fields.contains(id)) field = fields.at(id);
        return fields.contains(id);
    }
    /// Replaces all fields.
    void setValues(const std::map<std::string, std::string>& values) {
        fields.clear();
        for (const auto& [id, value] : values) fields[id] = print2::makeObject<print2::DataField>(value);
    }

    std::map<std::string, print2::BaseIntrusivePtr<print2::DataField>> fields;
};

struct FakePrintArgument final : plugin2::iface::IPrintArgument {
    int getFinanzamt(const std::string& nummer, FinanzamtTexte& texte) override {
        if (!finanzaemter.contains(nummer)) return 1;
        texte = finanzaemter.at(nummer);
        return 0;
    }

    std::map<std::string, FinanzamtTexte> finanzaemter;
};

/// What an engine sets up before it runs a fixation or asks a condition.
class PrintStateFixture : public testing::Test {
protected:
    using Variables = print2::SimplyTypedMap::Entries;

    PrintStateFixture() {
        state.setVariableStore(1, global);
        setService(dienst);
    }

    void setService(print2::BaseIntrusivePtr<print2::util::AbstractService> service) {
        state.setService(print2::DataSetServiceULvODataImpl::getDataSetServiceName(), std::move(service));
    }
    /// Gives what has been exported, and starts afresh.
    Variables takeExports() { return std::exchange(exports, {}).getEntries(); }

    FakeHost host;
    FakeParameters anfrage;
    FakePrintArgument argument;
    ozu2::OZUDaten block{""};
    ozu2::PrintDaten daten{block, 0, 1, nullptr, &anfrage, "", &argument};
    print2::BaseIntrusivePtr<FakeDataSetService> dienst = print2::makeObject<FakeDataSetService>(&daten);
    print2::BaseIntrusivePtr<print2::FormatStateVariables> global = print2::makeObject<print2::FormatStateVariables>();
    print2::FormatState state;
    print2::SimplyTypedMap parameter;
    print2::SimplyTypedMap exports;
};

}  // namespace ulvo::test
