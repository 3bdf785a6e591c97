/*
 * Connects the element names that a template chooses with the layout code. Registrations fill a
 * map from element name to class; `create` looks up an element of the template and builds the
 * matching object, and a flow area gets this same map to read its own children. A name must be
 * registered before an element that uses it is looked up.
 */
#include "host/print/LayoutClasses.h"

#include <algorithm>
#include <string_view>

#include "host/print/FixedElements.h"
#include "host/print/FlowArea.h"

namespace ulvo::host {
namespace {

struct NamedClass {
    std::string_view name;
    LayoutClass layoutClass;
};

constexpr NamedClass namedClasses[] = {
    {"XMLHaruErstelleDokument", LayoutClass::dokument}, {"XMLHaruDruckText", LayoutClass::text},
    {"XMLHaruDruckTextFrei", LayoutClass::textFrei},    {"XMLHaruDruckLinie", LayoutClass::linie},
    {"XMLHaruDruckRechteck", LayoutClass::rechteck},    {"XMLHaruLaufdatenbereich", LayoutClass::laufdatenbereich},
    {"XMLHaruDruckZeile", LayoutClass::zeile},          {"XMLHaruDruckTrennlinie", LayoutClass::trennlinie},
    {"XMLHaruDruckSpalteDef", LayoutClass::spalteDef},  {"XMLHaruTabellenZeile", LayoutClass::tabellenZeile},
    {"XMLHaruDruckSpalte", LayoutClass::spalte},
};

}  // namespace

void LayoutClasses::add(const TemplateElement& registration) {
    registration.requireNoChildren();
    const std::string& name = registration.required("klassenname");
    const auto* known = std::ranges::find(namedClasses, name, &NamedClass::name);
    if (known == std::end(namedClasses)) registration.refuse("die Klasse " + name + " ist unbekannt");
    // Assignment replaces, so the last registration of an element name counts. Several names may
    // share one class.
    byElementName_[registration.required("elementname")] = known->layoutClass;
}

LayoutClass LayoutClasses::classOf(const TemplateElement& element) const {
    const auto entry = byElementName_.find(element.name);
    // Relies on refuseAsUnknown leaving by an exception, because the entry is read right after it.
    if (entry == byElementName_.end()) element.refuseAsUnknown();
    const bool isContainer =
        entry->second == LayoutClass::laufdatenbereich || entry->second == LayoutClass::tabellenZeile;
    // Refused here because the other classes never look at children, which would otherwise vanish
    // from the print without a word.
    if (!isContainer) element.requireNoChildren();
    return entry->second;
}

std::unique_ptr<LayoutElement> LayoutClasses::create(const TemplateElement& element) const {
    switch (classOf(element)) {
        case LayoutClass::dokument:
            return std::make_unique<DocumentSetup>(element);
        case LayoutClass::text:
            return std::make_unique<TextBlock>(element);
        case LayoutClass::textFrei:
            return std::make_unique<TurnedText>(element);
        case LayoutClass::linie:
            return std::make_unique<StraightLine>(element);
        case LayoutClass::rechteck:
            return std::make_unique<Rectangle>(element);
        case LayoutClass::laufdatenbereich:
            return std::make_unique<FlowArea>(element, *this);
        // Classes such as `zeile` or `spalte` are registered but have a meaning only inside a flow
        // area, so directly in a `vorlage` they are refused like unknown names.
        default:
            element.refuseAsUnknown();
    }
}

}  // namespace ulvo::host
