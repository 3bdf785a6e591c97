#pragma once

#include <memory>
#include <string>

#include "comp/ulvoozu2/services/OlvernDataProcessingService.h"

namespace ulvo::util::xml {
class XmlQuery;
class XmlResultSet;
}  // namespace ulvo::util::xml

namespace ulvo::ozu2 {

/// The data-processing service of the kinds that have no rules. It reads nothing but the NutzdatenHeader, checks the
/// recipient and hands it to the request header. Failures are log lines and codes, never findings.
class NdhProcessingService : public OlvernDataProcessingService {
public:
    /// The payload that `readNutzdaten` leaves in the job.
    struct EmpfaengerData final : plugin2::iface::INutzdaten {
        EmpfaengerData(std::string empfaenger, std::string empfaengerId, std::string ndhEmpfaenger,
                       std::string ndhEmpfaengerId);
        void dump() const override;

        // The recipient to report to the host, and its id type.
        std::string empfaenger;
        std::string empfaengerId;
        // The same as the header has them.
        std::string ndhEmpfaenger;
        std::string ndhEmpfaengerId;
    };

    NdhProcessingService(plugin2::iface::PropertyList properties,
                         std::unique_ptr<plugin2::iface::PluginContext> context);
    /// Reports a fixed recipient, if both texts are non-empty, in place of the header's. That one is still checked.
    NdhProcessingService(plugin2::iface::PropertyList properties,
                         std::unique_ptr<plugin2::iface::PluginContext> context, std::string empfaengerId,
                         std::string empfaenger);

    /// A failure leaves the job's payload as it was.
    int readNutzdaten(plugin2::iface::IProcessingData& job) override;
    int optionalOperation2() override;
    int optionalOperation3() override;
    int process(plugin2::iface::IProcessingData& job, plugin2::iface::IDefdatenService& defdaten,
                plugin2::iface::IResultCollector& ergebnis) override;
    int print(plugin2::iface::IProcessingData& job, plugin2::iface::IPrintArgument* argument,
              plugin2::iface::IPrintEngine& engine) override;

    /// Adds the header's columns to `query`, so that a derived service can read columns of its own in the same pass.
    virtual int parseHeader(plugin2::iface::IProcessingData& job, util::xml::XmlQuery& query,
                            util::xml::XmlResultSet& result);

    /// Sets the recipient of the request to a federal state: `empfaenger` itself, or that of its tax office.
    static int getBundesland(plugin2::iface::IProcessingData& job, std::string empfaenger,
                             const std::string& empfaengerId, plugin2::iface::IDefdatenService& defdaten);

private:
    std::string empfaenger_;
    std::string empfaengerId_;
};

}  // namespace ulvo::ozu2
