#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/api/IPrintEngine.h"

namespace ulvo::test {

/// Renders nothing. It records the PDF name of every block, and answers what the test's script says.
struct FakePrintEngine final : plugin2::iface::IPrintEngine {
    struct Job {
        plugin2::iface::IPrintDaten& daten;
        print2::ObjectFactory& factory;
        const plugin2::iface::PropertyList& eigenschaften;
        const std::string& vorlage;
        bool mehrereBloecke;
        bool flag;
    };

    int erstellePdf(plugin2::iface::IProcessingData& /*daten*/, plugin2::iface::IPrintDaten& druckdaten,
                    print2::ObjectFactory& factory, const plugin2::iface::PropertyList& eigenschaften,
                    const std::string& vorlage, bool mehrereBloecke, void* /*reserviert*/, bool flag) override {
        names.push_back(druckdaten.getProtocolFileName());
        return script({druckdaten, factory, eigenschaften, vorlage, mehrereBloecke, flag});
    }

    std::function<int(const Job&)> script = [](const Job&) { return 0; };
    std::vector<std::string> names;
};

}  // namespace ulvo::test
