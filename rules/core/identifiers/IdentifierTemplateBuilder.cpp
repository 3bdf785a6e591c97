/*
 * Gathers name, Usb interval, layers, semantic index, column text and filter in members, and
 * build() copies them into a new template. Every step but build() returns the builder itself, so
 * calls can be chained. Single values are stored as intervals with equal ends, which leaves
 * build() one form to examine. The order of calls matters where a step works on the layers
 * gathered so far: layers are appended in call order, and both ersetzeZustandsIndizes and
 * uebernehme act on the list as it stands.
 */
#include "rules/core/identifiers/IdentifierTemplateBuilder.h"

namespace olvernrules_48_0 {

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setName(const std::string& name) {
    name_ = name;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setUsb(int usb) {
    return setUsbIntervall(usb, usb);
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setUsbIntervall(int von, int bis) {
    usbIntervall_ = {von, bis};
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::addIndex(int index) {
    return addIntervall(index, index);
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::addIntervall(int von, int bis) {
    ebenenIntervalle_.emplace_back(von, bis);
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setRelativ(bool relativ) {
    relativ_ = relativ;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSchluesselText(const std::string& spalte) {
    schluesselText_ = spalte;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSemanticIndex(const std::string& schluessel) {
    return setSemanticIndexTemplate(erzeugeSemanticIndexTemplate(schluessel));
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSemanticIndex(const IdentifierTemplate& schluesselFeld) {
    return setSemanticIndexTemplate(erzeugeSemanticIndexTemplate(schluesselFeld));
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSemanticIndexTemplate(
    const SemanticIndexTemplate& semantisch) {
    semantisch_ = semantisch;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setFilter(const IIterationsFilter* filter) {
    filter_ = filter;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setUmgebend(bool umgebend) {
    umgebend_ = umgebend;
    return *this;
}

// Only layers added before this call are fixed, and the Usb interval is left alone. The start
// alone decides, and both ends are replaced: with wert 3, (-1, -1) becomes (3, 3), while (1, 5)
// stays.
IdentifierTemplateBuilder& IdentifierTemplateBuilder::ersetzeZustandsIndizes(int wert) {
    for (Intervall& ebene : ebenenIntervalle_) {
        if (ebene.first == INDEX_AUS_ZUSTAND) ebene = {wert, wert};
    }
    return *this;
}

// Layers collected earlier are replaced, not extended. A semantic index or filter already set on
// this builder stays in force.
IdentifierTemplateBuilder& IdentifierTemplateBuilder::uebernehme(const IdentifierTemplate& vorlage) {
    name_ = vorlage.getPfadName();
    usbIntervall_ = vorlage.getUsbIntervall();
    ebenenIntervalle_ = vorlage.getEbenenIntervalle();
    relativ_ = vorlage.isRelativ();
    schluesselText_ = vorlage.getSchluesselText();
    umgebend_ = vorlage.isUmgebend();
    return *this;
}

IdentifierTemplate IdentifierTemplateBuilder::build() const {
    using RelativArt = IdentifierTemplate::RelativArt;
    IdentifierTemplate vorlage;
    vorlage.pfadName_ = name_;
    vorlage.usbIntervall_ = usbIntervall_;
    vorlage.ebenenIntervalle_ = ebenenIntervalle_;
    // Each build allocates its own copy, so later changes to the builder do not reach templates
    // built before.
    vorlage.semantisch_ = std::make_shared<SemanticIndexTemplate>(semantisch_);
    vorlage.schluesselText_ = schluesselText_;
    // Asked of the new template itself, so its layers have to be assigned first. A Usb interval
    // such as (1, 3) also makes the template repeatable; setUsb(2) stores (2, 2) and does not.
    vorlage.wiederholbar_ = vorlage.hatWiederholbareEbene() || usbIntervall_.first != usbIntervall_.second;
    vorlage.filter_ = filter_;
    vorlage.relativArt_ = relativ_ ? RelativArt::Relativ : RelativArt::Absolut;
    vorlage.umgebend_ = umgebend_;
    return vorlage;
}

}  // namespace olvernrules_48_0
