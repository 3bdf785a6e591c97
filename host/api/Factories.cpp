#include "host/api/Factories.h"

namespace ulvo::plugin2::iface {
namespace {

constinit HostFactories installed;

}  // namespace

FactoryFunc getFactoryFuncById(FactoryId id) {
    switch (id) {
        case FactoryId::einstellungen:
            return reinterpret_cast<FactoryFunc>(installed.einstellungen);
        case FactoryId::dateisystemobjekt:
            return reinterpret_cast<FactoryFunc>(installed.dateisystemobjekt);
        case FactoryId::fortschritt:
            return reinterpret_cast<FactoryFunc>(installed.fortschritt);
        case FactoryId::logger:
            return reinterpret_cast<FactoryFunc>(installed.logger);
    }
    return nullptr;
}

void installFactories(const HostFactories& factories) {
    installed = factories;
}

}  // namespace ulvo::plugin2::iface
