#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/runtime/Host.h"
#include "host/runtime/PluginModule.h"
#include "host/runtime/Request.h"
#include "host/runtime/ResultCollector.h"
#include "host/runtime/TaxOffices.h"

namespace ulvo::test {

inline host::Settings withRuleLog() {
    host::Settings settings;
    settings.set("log.regeln", "on");
    return settings;
}

/// What a host learns from reading and processing one request.
struct Outcome {
    int code = 0;
    /// Error code, field and message of each.
    std::vector<std::string> findings{};
    /// Empty when the plug-in set none.
    std::string empfaenger{};

    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
        out << outcome.code << " for '" << outcome.empfaenger << "'";
        for (const std::string& finding : outcome.findings) out << '\n' << finding;
        return out;
    }
};

/// Called before each call into the module.
using Pause = std::function<void()>;
inline void noPause() {}

inline Outcome outcomeOf(plugin2::iface::IOlvernDataProcessingService& service, host::Request& request,
                         plugin2::iface::IDefdatenService& taxOffices, const Pause& pause = noPause) {
    host::ResultCollector results;
    pause();
    Outcome outcome{service.readNutzdaten(request)};
    pause();
    if (outcome.code == 0) outcome.code = service.process(request, taxOffices, results);
    for (const host::Finding& finding : results.findings()) {
        const auto& fields = finding.fields;
        outcome.findings.push_back(fields.fehlercode + ' ' + fields.feldpfad + ' ' + fields.meldung);
    }
    if (request.empfaenger()) outcome.empfaenger = request.empfaenger()->name;
    return outcome;
}

/// With a new service for the data kind of `options`.
inline Outcome outcomeOf(const host::PluginModule& module, const host::RequestOptions& options, std::string xml,
                         const Pause& pause = noPause) {
    host::Request request(options, std::move(xml));
    host::TaxOffices taxOffices;
    pause();
    return outcomeOf(*module.dataProcessing(options.datenart), request, taxOffices, pause);
}

}  // namespace ulvo::test
