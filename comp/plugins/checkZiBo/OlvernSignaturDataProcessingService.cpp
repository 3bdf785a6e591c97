/*
 * Adds protocol printing to the header checks inherited from NdhProcessingService, for data kinds
 * without a validator. Since such a request brings no values to print, a placeholder block takes
 * the place of its payload.
 */
#include "comp/plugins/checkZiBo/OlvernSignaturDataProcessingService.h"

#include <utility>

#include "comp/plugins/checkZiBo/print/Protokolldruck.h"
#include "comp/ulvoozu2/payload/OZUNutzdatenListe.h"

namespace ulvo::zibo {

using namespace plugin2::iface;

namespace {

/// The protocol of a header-only request shows no values of its own.
std::unique_ptr<INutzdaten> leererBlock() {
    auto liste = std::make_unique<ozu2::OZUNutzdatenListe>();
    liste->add(std::make_unique<ozu2::OZUDaten>("DefaultDatenFuerUebertragungsprotokoll"));
    return liste;
}

}  // namespace

// Keeps only a reference to the template, while properties and context pass to the base class.
OlvernSignaturDataProcessingService::OlvernSignaturDataProcessingService(
    const resources::EmbeddedResource& druckvorlage, PropertyList properties, std::unique_ptr<PluginContext> context)
    : NdhProcessingService(std::move(properties), std::move(context)), druckvorlage_(druckvorlage) {}

int OlvernSignaturDataProcessingService::print(IProcessingData& job, IPrintArgument* argument, IPrintEngine& engine) {
    // leererBlock is passed as a function, not called here, so the block is created only if the
    // printing code asks for it.
    return druckeProtokolle(*this, druckvorlage_, /*validator=*/nullptr, job, argument, engine, leererBlock);
}

}  // namespace ulvo::zibo
