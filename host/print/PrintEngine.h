#pragma once

#include <string>
#include <vector>

#include "host/api/IPrintEngine.h"

namespace ulvo::host {

/// The host's print engine, in client mode. It prints into files only, and all that a page shows comes from the
/// template. Needs a `Host` while it prints; one thread at a time.
///
/// Besides the exports of its fixations, a template can read ${nutzdaten.ticket}, ${haru.seitennummer} and
/// ${haru.seitengesamt}; the last two not in a flow area, which is laid out before there are pages.
class PrintEngine final : public plugin2::iface::IPrintEngine {
public:
    /// Gives `unbekannterFehler` for a faulty template and `pdfNichtSchreibbar` for a file that cannot be written, each
    /// with a log line. After any failure the target is as it was.
    int erstellePdf(plugin2::iface::IProcessingData& daten, plugin2::iface::IPrintDaten& druckdaten,
                    print2::ObjectFactory& factory, const plugin2::iface::PropertyList& eigenschaften,
                    const std::string& vorlage, bool mehrereBloecke, void* reserviert, bool flag) override;

    /// The paths of the files written so far, with slashes.
    const std::vector<std::string>& writtenFiles() const { return writtenFiles_; }

private:
    int write(const std::string& path, const std::string& pdf);

    std::vector<std::string> writtenFiles_;
};

}  // namespace ulvo::host
