/*
 * Picks the format class for a field type and builds it from the field's record. The code also
 * decides as which record type `beschreibung` is read, so the two have to belong together. Plain
 * texts and the three kinds of enumeration share `FormatDefinitionString`, which is told apart by
 * the record it receives, while the other types have a class each.
 */
#include "rules/checks/formats/FormatFactory.h"

#include "rules/checks/formats/FormatDefinitionDatum.h"
#include "rules/checks/formats/FormatDefinitionDatumBereich.h"
#include "rules/checks/formats/FormatDefinitionJa.h"
#include "rules/checks/formats/FormatDefinitionString.h"
#include "rules/checks/formats/FormatDefinitionVordefiniert.h"
#include "rules/checks/formats/FormatDefinitionZahl.h"
#include "rules/core/meta/FormatInfo.h"
#include "rules/core/meta/MetaDatenartVZApp.h"

namespace olvernrules_48_0 {

std::unique_ptr<IFormatDefinition> createFormatDefinition(int formatArt, const FormatInfo* beschreibung,
                                                          IMetaDatenartVZApp* datenart) {
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // field type without a case. A code that matches no label falls through to the null at the
    // end.
    switch (static_cast<Feldtyp>(formatArt)) {
        case Feldtyp::Zahl:
            return std::make_unique<FormatDefinitionZahl>(beschreibung->als<ZahlFormatInfo>());
        case Feldtyp::String:
            return std::make_unique<FormatDefinitionString>(beschreibung->als<StringFormatInfo>());
        case Feldtyp::Datum:
            return std::make_unique<FormatDefinitionDatum>(beschreibung->als<DatumFormatInfo>());
        case Feldtyp::DatumBereich:
            return std::make_unique<FormatDefinitionDatumBereich>(beschreibung->als<DatumBereichFormatInfo>());
        case Feldtyp::Ja:
            return std::make_unique<FormatDefinitionJa>(beschreibung->als<JaFormatInfo>());
        case Feldtyp::JaNein:
            return std::make_unique<FormatDefinitionJaNein>(beschreibung->als<JaNeinFormatInfo>());
        case Feldtyp::Vordefiniert:
            return std::make_unique<FormatDefinitionVordefiniert>(beschreibung->als<VordefiniertFormatInfo>());
        case Feldtyp::Enumeration:
            return std::make_unique<FormatDefinitionString>(beschreibung->als<EnumerationFormatInfo>());
        case Feldtyp::NichtAbgeschlosseneEnumeration:
            return std::make_unique<FormatDefinitionString>(beschreibung->als<OffeneEnumerationFormatInfo>());
        case Feldtyp::TabellenEnumeration:
            // The table cache is reached through the concrete class. As the cast is to a
            // reference, a `datenart` of another class throws `std::bad_cast`, and for this type
            // the pointer must not be null.
            return std::make_unique<FormatDefinitionString>(
                beschreibung->als<TabellenEnumerationFormatInfo>(),
                dynamic_cast<MetaDatenartVZApp&>(*datenart).getTableCache());
        case Feldtyp::TabellenEnde:
            break;
    }
    return nullptr;
}

}  // namespace olvernrules_48_0
