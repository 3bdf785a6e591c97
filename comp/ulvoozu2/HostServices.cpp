/*
 * Wraps the host's factory functions, which are looked up by id, in typed calls that tolerate a
 * missing factory, and exchanges the payload of a job. Objects made for the caller come back in a
 * `unique_ptr`, the settings as a plain pointer.
 */
#include "comp/ulvoozu2/HostServices.h"

namespace ulvo::ozu2 {

using namespace plugin2::iface;

namespace {

// The cast is unchecked: `Factory` must be the very function type that the host provides under
// `id`, or the call is undefined behaviour.
template <typename Factory>
auto callFactory(FactoryId id, PluginContext* kontext) {
    const auto factory = reinterpret_cast<Factory>(getFactoryFuncById(id));
    return factory != nullptr ? factory(kontext) : nullptr;
}

}  // namespace

bool hatFactory(FactoryId id) {
    return getFactoryFuncById(id) != nullptr;
}

IEinstellungen* getEinstellungen(PluginContext* kontext) {
    return callFactory<EinstellungenFactory>(FactoryId::einstellungen, kontext);
}

std::unique_ptr<IFileSystemObject> createFileSystemObject(PluginContext* kontext) {
    return std::unique_ptr<IFileSystemObject>{
        callFactory<DateisystemobjektFactory>(FactoryId::dateisystemobjekt, kontext)};
}

std::unique_ptr<IProgress> createProgress(PluginContext* kontext) {
    return std::unique_ptr<IProgress>{callFactory<FortschrittFactory>(FactoryId::fortschritt, kontext)};
}

void ersetzeNutzdaten(IProcessingData& job, std::unique_ptr<INutzdaten> nutzdaten) {
    // The former payload goes first, so that it never lives on beside the new one.
    std::unique_ptr<INutzdaten> bisher{job.getNutzdaten()};
    // From here until `setNutzdaten` the job may still point to the destroyed payload, so nothing
    // may read it in between. For the same reason `nutzdaten` must not be the payload the job
    // already holds.
    bisher.reset();
    job.setNutzdaten(nutzdaten.release());
}

}  // namespace ulvo::ozu2
