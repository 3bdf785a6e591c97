#pragma once

#include <string>
#include <vector>

#include "rules/core/identifiers/IdentifierTemplate.h"

namespace olvernrules_48_0 {

/// Collects the pieces of an `IdentifierTemplate`:
///
///     IdentifierTemplateBuilder().setName("Jahr").setRelativ(true).setUsb(-2).addIndex(1).addIntervall(1, 5).build()
class IdentifierTemplateBuilder {
public:
    IdentifierTemplateBuilder& setName(const std::string& name);
    IdentifierTemplateBuilder& setUsb(int usb);
    IdentifierTemplateBuilder& setUsbIntervall(int von, int bis);
    IdentifierTemplateBuilder& addIndex(int index);
    IdentifierTemplateBuilder& addIntervall(int von, int bis);
    IdentifierTemplateBuilder& setRelativ(bool relativ);
    IdentifierTemplateBuilder& setSchluesselText(const std::string& spalte);
    IdentifierTemplateBuilder& setSemanticIndex(const std::string& schluessel);
    IdentifierTemplateBuilder& setSemanticIndex(const IdentifierTemplate& schluesselFeld);
    IdentifierTemplateBuilder& setSemanticIndexTemplate(const SemanticIndexTemplate& semantisch);
    /// The filter must outlive every template built with it.
    IdentifierTemplateBuilder& setFilter(const IIterationsFilter* filter);
    IdentifierTemplateBuilder& setUmgebend(bool umgebend);

    /// Fixes every layer that starts with `INDEX_AUS_ZUSTAND` to `wert`.
    IdentifierTemplateBuilder& ersetzeZustandsIndizes(int wert);
    /// Takes over everything but the semantic index and the filter.
    IdentifierTemplateBuilder& uebernehme(const IdentifierTemplate& vorlage);

    /// The builder keeps its state.
    IdentifierTemplate build() const;

private:
    std::string name_;
    Intervall usbIntervall_{0, 0};
    std::vector<Intervall> ebenenIntervalle_;
    SemanticIndexTemplate semantisch_;
    bool relativ_ = false;
    std::string schluesselText_;
    const IIterationsFilter* filter_ = nullptr;
    bool umgebend_ = false;
};

}  // namespace olvernrules_48_0
