/*
 * Connects the host's calls for one OlvernKVT data kind with the reader, the check pipeline and
 * the protocol printing. Reading passes the job through the XPath mapping, processing runs the
 * checks on a job and hands on the collector for the results, and printing works from the embedded
 * template. The parts shared by these calls are set in the constructor, while reader and pipeline
 * are created anew each time.
 */
#include "comp/plugins/checkZiBo/OlvernKVTDataProcessingService.h"

#include <utility>

#include "comp/plugins/checkZiBo/OlvernKVTProcessingSteps.h"
#include "comp/plugins/checkZiBo/print/Protokolldruck.h"
#include "comp/ulvoozu2/reader/XPathReader.h"

namespace ulvo::zibo {

using namespace plugin2::iface;

// Validator and template are only referred to, whereas mapping, properties and context are taken
// over. The validator must not be null, since the pipeline built in process dereferences it.
OlvernKVTDataProcessingService::OlvernKVTDataProcessingService(const olvernrules_48_0::IXQValidator* validator,
                                                               ozu2::XPathMapping mapping,
                                                               const resources::EmbeddedResource& druckvorlage,
                                                               PropertyList properties,
                                                               std::unique_ptr<PluginContext> context)
    : OlvernDataProcessingService(std::move(properties), std::move(context)),
      validator_(validator),
      mapping_(std::move(mapping)),
      druckvorlage_(druckvorlage) {}

int OlvernKVTDataProcessingService::readNutzdaten(IProcessingData& job) {
    // A limit of 1000 blocks gives true, a limit of 1 gives false.
    const bool mehrereNutzdatenbloecke = getDataProcessingInfo().getAllowMultipleData() > 1;
    return ozu2::XPathReader(getPluginContext(), mehrereNutzdatenbloecke).readOlvernData(job, mapping_);
}

int OlvernKVTDataProcessingService::optionalOperation2() {
    return resultcode::nichtUnterstuetzt;
}

int OlvernKVTDataProcessingService::optionalOperation3() {
    return resultcode::nichtUnterstuetzt;
}

int OlvernKVTDataProcessingService::process(IProcessingData& job, IDefdatenService& defdaten,
                                            IResultCollector& ergebnis) {
    // The data kind comes from the request header, not from the service's own properties, and
    // decides which version the pipeline accepts.
    OlvernKVTProcessingSteps pipeline(validator_, job.getParameters().getRequestHeader().getDatenart(),
                                      getDataProcessingInfo());
    ozu2::ProcessingContext kontext(getPluginContext(), &defdaten);
    return pipeline.execute(job, kontext, ergebnis);
}

int OlvernKVTDataProcessingService::print(IProcessingData& job, IPrintArgument* argument, IPrintEngine& engine) {
    // Passing the validator, and no function for a substitute payload, is what sets this apart
    // from the OlvernSignatur service.
    return druckeProtokolle(*this, druckvorlage_, validator_, job, argument, engine);
}

}  // namespace ulvo::zibo
