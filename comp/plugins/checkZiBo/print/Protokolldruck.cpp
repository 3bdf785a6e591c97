/*
 * Runs one print from the choice of template to the finished PDF and turns exceptions into result
 * codes. The template text is fetched first, then the classes it may name are registered, then the
 * payload is exchanged if the caller asks for it, and `createPdf` does the rendering with all of
 * these.
 */
#include "comp/plugins/checkZiBo/print/Protokolldruck.h"

#include <exception>
#include <string>

#include "comp/plugins/checkZiBo/print/ZiBoVorbereitung.h"
#include "comp/ulvoozu2/HostServices.h"
#include "comp/ulvoozu2/print/CreatePdf.h"
#include "comp/ulvoozu2/print/PageDescription.h"
#include "comp/ulvoozu2/print/expressions/Bedingung_istVorschau.h"
#include "comp/ulvoozu2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "util/UlvoException.h"

namespace ulvo::zibo {

using namespace plugin2::iface;
using namespace ozu2::PrintUtils;

int druckeProtokolle(ozu2::OlvernDataProcessingService& service, const resources::EmbeddedResource& druckvorlage,
                     const olvernrules_48_0::IXQValidator* validator, IProcessingData& job, IPrintArgument* argument,
                     IPrintEngine& engine, Druckersatz ersatz) {
    try {
        // A template that could not be unpacked is left for the engine to refuse.
        std::string vorlage;
        getPageDescription(service.getPluginContext(), druckvorlage, vorlage);

        print2::ObjectFactory factory;
        // The string is the name under which the factory finds the class, so it must match the
        // spelling in the template. Renaming the C++ class alone does not change it.
        registriereDruckklasse<ZiBoVorbereitung>(factory, "ZiBoVorbereitung");
        registriereDruckklasse<print2::Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
        registriereDruckklasse<print2::Bedingung_istVorschau>(factory, "Bedingung_istVorschau");
        // `ersatz()` is evaluated before `ersetzeNutzdaten` destroys anything, so if it throws,
        // the job still holds the payload that was read. The exchange must precede `createPdf`,
        // which renders from `job`.
        if (ersatz != nullptr) ozu2::ersetzeNutzdaten(job, ersatz());

        return createPdf(service.getPluginContext(), job, engine, factory, argument,
                         service.getDataProcessingInfo().getPropertyList(), vorlage, validator,
                         /*nurErsterBlock=*/false, /*flag=*/false);
    } catch (const exception::UlvoException& ausnahme) {
        // Only the template choice lets one out; its code says more than that of an unknown failure.
        meldeAusnahme(ausnahme);
        // The return value of `meldeAusnahme` is dropped here in favour of the exception's own
        // code.
        return ausnahme.getCode();
    } catch (const std::exception& ausnahme) {
        // A plain `std::exception` carries no result code, so the one that `meldeAusnahme` returns
        // is used.
        return meldeAusnahme(ausnahme);
    }
}

}  // namespace ulvo::zibo
