#pragma once

#include <exception>
#include <memory>
#include <string>

#include "host/api/IPrintEngine.h"
#include "host/api/PluginContext.h"
#include "host/api/print/ObjectFactory.h"

namespace olvernrules_48_0 {
class IXQValidator;
}

namespace ulvo::ozu2::PrintUtils {

/// Lets a template make a `Druckklasse` under `name`.
template <typename Druckklasse>
void registriereDruckklasse(print2::ObjectFactory& factory, const std::string& name) {
    factory.registerClass(name, std::make_unique<print2::ObjectAllocator<Druckklasse>>());
}

/// Has `engine` render one PDF for each data block of `daten`, and returns a result code. The first failure ends the
/// loop; the PDFs made until then stay. No block is printed when a ticket is unfit for a file name.
///
/// `validator` supplies the meta data and may be null; `argument`, `eigenschaften` and `flag` are only passed on.
int createPdf(plugin2::iface::PluginContext* kontext, plugin2::iface::IProcessingData& daten,
              plugin2::iface::IPrintEngine& engine, print2::ObjectFactory& factory,
              plugin2::iface::IPrintArgument* argument, const plugin2::iface::PropertyList& eigenschaften,
              const std::string& vorlage, const olvernrules_48_0::IXQValidator* validator, bool nurErsterBlock,
              bool flag);

/// Logs an exception that ends a print, and gives the result code that stands for it.
int meldeAusnahme(const std::exception& ausnahme);

}  // namespace ulvo::ozu2::PrintUtils
