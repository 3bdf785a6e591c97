#pragma once

#include <string>

#include "rules/checks/formats/FormatEigenschaften.h"
#include "rules/checks/formats/IFormatDefinition.h"

namespace olvernrules_48_0 {

struct JaFormatInfo;
struct JaNeinFormatInfo;

/// How yes or no is displayed: by the text of the display settings where they name one, else by the field's own.
const std::string& angezeigterText(const std::string& einstellung, const std::string& eigenerText);

/// A field that is either absent or holds the one text for yes. The display settings may name another text.
class FormatDefinitionJa final : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaFormatInfo& info);

    int check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override { return eigenschaften_.finde(schluessel); }
    int getFormatArt() const override { return formatart::ja; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(const std::string& /*a*/, const std::string& /*b*/) const override { return 0; }

private:
    std::string wertWahr_;
    FormatEigenschaften eigenschaften_;
};

/// A field that holds a text for yes or one for no. The display settings may name other texts.
class FormatDefinitionJaNein final : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormatInfo& info);

    int check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override { return eigenschaften_.finde(schluessel); }
    int getFormatArt() const override { return formatart::jaNein; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    /// Yes orders before everything else.
    int vergleiche(const std::string& a, const std::string& b) const override;

private:
    std::string wertWahr_;
    std::string wertFalsch_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace olvernrules_48_0
