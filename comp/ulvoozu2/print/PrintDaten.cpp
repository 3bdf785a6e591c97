/*
 * Answers the print engine's questions about one data block by joining two sources: the values in
 * the block and the meta data that the validator supplies. The constructor picks up the meta data
 * and has the rows put in order, so what the engine iterates over afterwards is already sorted.
 * Questions about a field's properties go through one lookup by path, and those about its SbKz
 * pass a switch first that can turn them off. Questions that name only a path look for the field's
 * first instance among the block's values.
 */
#include "comp/ulvoozu2/print/PrintDaten.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/payload/OZUDatenIterator.h"
#include "comp/ulvoozu2/print/AbortPrintException.h"
#include "comp/ulvoozu2/print/Zeilenordnung.h"
#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/core/controller/IXQValidator.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/meta/Schluessel.h"

namespace ulvo::ozu2 {

using namespace olvernrules_48_0;

namespace {

// Null for a null `feld` and for an object that is not also an `IIdentifier`; the callers hand the
// result to the block as it is.
const IIdentifier* alsIdentifier(const plugin2::iface::IPrintIdentifier* feld) {
    return dynamic_cast<const IIdentifier*>(feld);
}

// Character 0 is the leading slash, so this looks at the start of the first step: "/_x/y" is
// internal, "/x/_y" is not. `at` throws for a path of fewer than two characters.
bool istInternesFeld(const std::string& pfad) {
    return pfad.at(1) == '_';
}

}  // namespace

PrintDaten::PrintDaten(OZUDaten& block, unsigned index, unsigned anzahl, const IXQValidator* validator,
                       IProcessingParameters* parameter, std::string pdfName, IPrintArgument* printArgument)
    : block_(block),
      index_(index),
      anzahl_(anzahl),
      meta_(validator != nullptr ? validator->getMeta() : nullptr),
      parameter_(parameter),
      printArgument_(printArgument),
      pdfName_(std::move(pdfName)) {
    // Replaces the values of the caller's block, not of a copy, so it has to happen before an
    // iterator over them is handed out.
    if (meta_ != nullptr) ordneZeilen(block_, *meta_);
}

std::string PrintDaten::getWert(const IPrintIdentifier* feld) const {
    return block_.getWert(alsIdentifier(feld));
}

PrintDaten::IPrintDatenIterator* PrintDaten::createIterator() const {
    return block_.createPrintIterator();
}

std::string PrintDaten::getXPath(const IPrintIdentifier* feld) const {
    return block_.getXPath(alsIdentifier(feld));
}

std::string PrintDaten::getSbKz(const IPrintIdentifier* feld) const {
    const IMetaFeld* metaFeld = findeSbKzFeld(*feld);
    if (metaFeld == nullptr) return {};
    // Two things select the entry: the indexes of the instance and the value of the index field
    // that belongs to it.
    return metaFeld->getSbKz(feld->getIndizes(), getSbKzIndexWert(*metaFeld, *feld));
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier* feld) const {
    const IMetaFeld* metaFeld = findeMetaFeld(feld->getPfad());
    return metaFeld != nullptr ? lies(*metaFeld, feldkey::feldtyp) : "";
}

std::string PrintDaten::getSbKzErsterTeil(const IPrintIdentifier* feld) const {
    const IMetaFeld* metaFeld = findeSbKzFeld(*feld);
    if (metaFeld == nullptr) return {};
    // The same selection as in `getSbKz`, but only the first half of the entry is returned.
    return metaFeld->getSbKzEintrag(feld->getIndizes(), getSbKzIndexWert(*metaFeld, *feld)).first;
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldPfad, const std::string& wert) const {
    const IMetaFeld* metaFeld = findeMetaFeld(feldPfad);
    if (metaFeld == nullptr) return wert;
    // Only an enumeration has a display text that differs from its value; for other types the
    // value itself is what gets printed.
    if (lies(*metaFeld, feldkey::feldtyp) != feldtypname::enumeration) {
        log(loglevel::info, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", feldPfad);
        return wert;
    }
    try {
        // `optionen_` switches on the conversion of enumerations. A value that the enumeration
        // does not define ends in the exception below, which costs a warning but not the print:
        // the raw value is shown.
        return metaFeld->convert(wert, &optionen_, /*zurDarstellung=*/true, nullptr);
    } catch (const FormalUngueltigException&) {
        log(loglevel::warning, "Schluesselwert '", wert, "' ist fuer ", feldPfad, " nicht definiert");
        return wert;
    }
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier* feld) const {
    const IMetaFeld* metaFeld = findeMetaFeld(feld->getPfad());
    return metaFeld != nullptr ? lies(*metaFeld, feldkey::sonderdruck) : "";
}

std::string PrintDaten::getFormat(const IPrintIdentifier* feld) const {
    const IMetaFeld* metaFeld = findeMetaFeld(feld->getPfad());
    // Meta data may exist without a format, hence the optional read; both gaps give "".
    const std::string* format = metaFeld != nullptr ? liesOptional(*metaFeld, feldkey::format) : nullptr;
    return format != nullptr ? *format : "";
}

int PrintDaten::getNachkommastellen(const IPrintIdentifier* feld) const {
    const IMetaFeld* metaFeld = findeMetaFeld(feld->getPfad());
    // 0 stands for missing meta data here, but it can also be a field's real setting; -1 means
    // that the meta data are there and name no number of places.
    if (metaFeld == nullptr) return 0;
    const int* stellen = liesOptional(*metaFeld, feldkey::nachkommastellen);
    return stellen != nullptr ? *stellen : -1;
}

std::string PrintDaten::getSudaWert(const IPrintIdentifier* feld) const {
    return block_.getSudaDaten().getWert(alsIdentifier(feld));
}

bool PrintDaten::isErsteSeiteFeld(const IPrintIdentifier* feld) const {
    const IMetaFeld* metaFeld = findeMetaFeld(feld->getPfad());
    return metaFeld != nullptr && lies(*metaFeld, feldkey::ersteSeiteFeld);
}

bool PrintDaten::isK58TR() const {
    return meta_ != nullptr && lies(*meta_, datenartkey::k58tr);
}

// `it` is set only on success. The iterator runs from the field's first instance to the end of the
// whole block, not of the field, so the caller has to notice where the field ends.
bool PrintDaten::createIteratorAb(const std::string& pfad, std::shared_ptr<IPrintDatenIterator>& it) const {
    const auto eintrag = findeErsteInstanz(pfad);
    const auto ende = block_.getWerte().end();
    if (eintrag == ende) return false;
    it = std::make_shared<OZUDatenIterator>(eintrag, ende);
    return true;
}

bool PrintDaten::hasFeld(const std::string& pfad) const {
    return findeErsteInstanz(pfad) != block_.getWerte().end();
}

bool PrintDaten::getPfadName(const std::string& feldName, std::string& pfad) const {
    if (meta_ == nullptr) return false;
    try {
        // The qualification is needed: the member function of the same name hides the free one.
        // That one throws when the name leads to no single path, and `pfad` then keeps its old
        // content.
        pfad = ozu2::getPfadName(feldName, *meta_);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string PrintDaten::getFeldWertEindeutig(std::string feldName) const {
    std::string pfad;
    if (!getPfadName(feldName, pfad)) {
        throw print2::AbortPrintException(
            "Feld \"" + feldName + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.",
            "comp/ulvoozu2/print/PrintDaten", __LINE__);
    }
    // Built from the path alone, which is how the first instance is addressed.
    const OZUIdentifier feld(std::move(pfad), /*indexJeSchritt=*/true);
    return getWert(&feld);
}

const IMetaFeld* PrintDaten::findeMetaFeld(const std::string& pfad) const {
    const IMetaFeld* metaFeld = meta_ != nullptr ? suche(*meta_, KEY_MetaFeld, pfad) : nullptr;
    // A missing internal field is expected and stays out of the log; the caller gets null either
    // way.
    if (metaFeld == nullptr && !istInternesFeld(pfad)) {
        log(loglevel::warning, "Meta-Informationen zum Feld ", pfad, " nicht gefunden");
    }
    return metaFeld;
}

const IMetaFeld* PrintDaten::findeSbKzFeld(const IPrintIdentifier& feld) const {
    return ohneSbKz_ ? nullptr : findeMetaFeld(feld.getPfad());
}

std::string PrintDaten::getSbKzIndexWert(const IMetaFeld& metaFeld, const IPrintIdentifier& feld) const {
    const auto* indexFeld = liesOptional(metaFeld, feldkey::indexFieldRequired4SbKzQuery);
    // Two levels can be empty: the meta data may lack the entry, or the entry may hold a null
    // pointer.
    if (indexFeld == nullptr || *indexFeld == nullptr) return {};

    const std::string& pfad = lies(**indexFeld, feldkey::pfadName);
    std::vector<int> indizes = feld.getIndizes();
    // Moves from the instance of `feld` to that of the index field in the same row. For an index
    // field "/a/b/c" two indexes are kept and a 1 is added for the last step: {4,2,7} becomes
    // {4,2,1}. If `feld` lies higher up, the gap is filled with 1: {4} becomes {4,1,1}.
    indizes.resize(countSlashes(pfad) - 1, 1);
    indizes.push_back(1);
    const OZUIdentifier instanz(pfad, std::move(indizes));
    return getWert(&instanz);
}

WertMap::const_iterator PrintDaten::findeErsteInstanz(const std::string& pfad) const {
    const bool indexJeSchritt = isK58TR();
    // A text without a step would give an identifier without an index, which does not exist.
    if (indexJeSchritt && countSlashes(pfad) == 0) return block_.getWerte().end();
    // Looks up one exact key and does not scan, so a field that has only later instances counts as
    // absent.
    return block_.getWerte().find(OZUIdentifier(pfad, indexJeSchritt));
}

}  // namespace ulvo::ozu2
