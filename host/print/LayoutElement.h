#pragma once

#include <cstddef>

#include "host/api/IPrintDaten.h"
#include "host/print/PdfDocument.h"
#include "host/print/PrintVariables.h"

namespace ulvo::host {

/// What the layout of one data block works with.
struct LayoutContext {
    const plugin2::iface::IPrintDaten& daten;
    PrintVariables& variables;
    PdfDocument& document;
};

struct Page {
    /// Counts from 0.
    std::size_t index = 0;
    /// No flowing content stands on it.
    bool empty = false;
};

/// One element of a `vorlage`, made for one print.
class LayoutElement {
public:
    virtual ~LayoutElement() = default;

    /// Runs once, before there is any page. Gives the number of pages that the element fills with flowing content.
    virtual std::size_t prepare(LayoutContext& /*context*/) { return 0; }
    /// Runs for every page.
    virtual void draw(LayoutContext& /*context*/, const Page& /*page*/) const {}
};

}  // namespace ulvo::host
