#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/print/LayoutElement.h"
#include "host/print/TemplateElement.h"

namespace ulvo::host {

enum class LayoutClass {
    // In a `vorlage`; see FixedElements.h.
    dokument,
    text,
    textFrei,
    linie,
    rechteck,
    laufdatenbereich,
    // In a flow area; see FlowArea.h.
    zeile,
    trennlinie,
    spalteDef,
    tabellenZeile,
    spalte,
};

/// The element names that a template has given to the engine's layout classes. What is unknown is a `PrintError`.
class LayoutClasses {
public:
    /// Takes a `registrierklasse` element.
    void add(const TemplateElement& registration);

    LayoutClass classOf(const TemplateElement& element) const;
    /// Takes a child of a `vorlage`.
    std::unique_ptr<LayoutElement> create(const TemplateElement& element) const;

private:
    std::map<std::string, LayoutClass> byElementName_;
};

}  // namespace ulvo::host
