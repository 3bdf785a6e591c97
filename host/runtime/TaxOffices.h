#pragma once

#include <string>

#include "host/api/IDefdatenService.h"

namespace ulvo::host {

/// A tax-office service that knows the sixteen federal states and takes every four-digit number of a state for an
/// office. It has no layouts, check-digit methods or patterns of tax numbers. Any thread may use it.
class TaxOffices final : public plugin2::iface::IDefdatenService {
public:
    bool isBundesfinanzamtsnummer(int finanzamtsnummer) override;
    std::string getLandeskuerzel(int land) override;
    plugin2::iface::ISteuernummerFormatierung* getFormatierung(int /*land*/) override { return nullptr; }
    plugin2::iface::IPruefziffernverfahren* getPruefziffernverfahren(int /*land*/, int /*finanzamtsnummer*/,
                                                                     int /*bezirk*/) override {
        return nullptr;
    }
    NegativListe getListe(int /*land*/) override { return {}; }
    bool isLaenderkuerzel(const std::string& kuerzel) override;
    bool weitereAbfrage(int /*finanzamtsnummer*/) override { return false; }
};

}  // namespace ulvo::host
