// The three ways to export a sender block.

#include <optional>
#include <string_view>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/print/fixations/BaseFixation2.h"
#include "comp/ulvoozu2/print/fixations/Datenfelder.h"
#include "util/StringUtils.h"

namespace ulvo::print2::businesslogic {
namespace {

using ulvo::util::trim;

/// The variables of one sender block.
class Absenderblock {
public:
    // Block 1 writes under "export.absender.1", to which the setters add endings that bring their
    // own dot. Service and target are held by reference, so a block must not outlive the export
    // call that creates it.
    Absenderblock(const DataSetServiceULvODataImpl& dienst, SimplyTypedMap& ziel, int nummer)
        : dienst_(dienst), ziel_(ziel), prefix_("export.absender." + std::to_string(nummer)) {}

    void setzeUeberschrift(const std::string& text) { setze(".ueberschrift", text); }

    /// False, with nothing written, when the fields give no name.
    bool setzeName(const std::array<std::string, 3>& ids) {
        // The blanks belong to the parts, so a missing part leaves no gap: "A", "B" and "C" give
        // "A B C", "B" and "C" give "B C". "A" alone gives "A " and needs the trim below.
        const std::string name = feldText(dienst_, ids[0], "", " ") + feldText(dienst_, ids[1]) + weitererTeil(ids[2]);
        if (!name.empty()) setze(".name", trim(name));
        return !name.empty();
    }

    /// False, with nothing written, unless the first or the last part of the name exists.
    bool setzeNameUndUeberschrift(const std::array<std::string, 3>& ids, const std::string& ueberschrift) {
        // The middle part is not asked. The records that `namensFelder` builds for kinds 1 to 3
        // hold their name just there and would fail here, which is why `exportAbsender` goes by
        // the result of `setzeName`.
        if (!feldWert(dienst_, ids.front()) && !feldWert(dienst_, ids.back())) return false;
        // The result is not needed: fields that exist but are empty leave the name unwritten, yet
        // the heading follows and the block counts as exported.
        setzeName(ids);
        setzeUeberschrift(ueberschrift);
        return true;
    }

    void setzeAnschrift(const AbsenderFelder& felder, const PostfachFelder& postfach) {
        // The existence of the postcode field decides, not its content, so an existing but empty
        // domestic postcode still keeps the foreign address out. The post-office box has no test
        // of its own; it is what remains when neither address is given.
        if (feldWert(dienst_, felder.inland.plz)) {
            setzeZeilen(strasse(felder.inland), feldText(dienst_, felder.inland.plz) + weitererTeil(felder.inland.ort));
        } else if (feldWert(dienst_, felder.ausland.plz)) {
            // The foreign line starts with the country: "A", "1010" and "Wien" give "A 1010 Wien".
            // Without a country the leading blank is trimmed in `setzeZeilen`.
            setzeZeilen(strasse(felder.ausland), feldText(dienst_, felder.land) + weitererTeil(felder.ausland.plz) +
                                                     weitererTeil(felder.ausland.ort));
        } else {
            // The word "Postfach " is attached to the field's value, so without such a field the
            // text is empty and no street line is written.
            setzeZeilen(feldText(dienst_, postfach.postfach, "Postfach "),
                        feldText(dienst_, postfach.plz) + weitererTeil(postfach.ort));
        }
    }

    /// Calls `exportiere(field id, variable name, value prefix)` for telephone and e-mail.
    template <typename Export>
    void besucheKontakte(const AbsenderFelder& felder, const SimplyTypedMap& parameter, Export exportiere) const {
        // The telephone id is handed over even if it is empty or has no field, so `exportiere`
        // must cope with that; an empty e-mail id is filtered out here.
        exportiere(felder.telefon, prefix_ + ".telefonnr", parameter.getText("absender.prefix.telefonnr"));
        if (felder.email.empty()) return;
        exportiere(felder.email, prefix_ + ".email", parameter.getText("absender.prefix.email"));
    }

private:
    void setze(const char* endung, const std::string& wert) { ziel_.setStringVariable(prefix_ + endung, wert); }

    void setzeZeilen(const std::string& strasse, const std::string& ort) {
        // The street line is left out when empty, whereas ".plzort" is written in either case, if
        // need be with an empty text.
        if (!strasse.empty()) setze(".strasseMitHausNr", trim(strasse));
        setze(".plzort", trim(ort));
    }

    std::string weitererTeil(const std::string& id) const { return feldText(dienst_, id, " "); }

    std::string strasse(const StrassenFelder& felder) const {
        return feldText(dienst_, felder.strasse[0]) + weitererTeil(felder.strasse[1]) + weitererTeil(felder.strasse[2]);
    }

    const DataSetServiceULvODataImpl& dienst_;
    SimplyTypedMap& ziel_;
    std::string prefix_;
};

/// Turns the entries of a record, counted from 1, into whole ids.
template <typename Endungen>
auto ids(const std::string& prefix, const Endungen& endungen) {
    // The closure refers to both arguments and must not outlive them. Entry 8 reads index 7, and
    // `at` throws for entry 0 or one past the end. An empty ending yields the bare prefix, not an
    // empty id.
    return [&prefix, &endungen](std::size_t eintrag) { return prefix + endungen.at(eintrag - 1); };
}

std::array<std::string, 3> namensFelder(int art, const std::string& prefix, const PersonEndungen& person) {
    const auto id = ids(prefix, person);
    switch (art) {
        case 0:
            return {id(1), id(4), id(5)};
        case 1:
        case 3:
            // A single name sits in the middle because that part is joined without a blank of its
            // own.
            return {"", id(5), ""};
        case 2:
            return {"", id(2), ""};
        default:
            // Three empty ids make `setzeName` return false, so `exportAbsender` with an unknown
            // kind writes the heading and nothing more.
            return {};
    }
}

StrassenFelder strassenFelder(const std::string& prefix, const AnschriftEndungen& anschrift) {
    const auto id = ids(prefix, anschrift);
    return {.strasse = {id(1), id(2), id(3)}, .plz = id(5), .ort = id(6)};
}

PostfachFelder postfachFelder(const std::string& prefix, const AnschriftEndungen& anschrift) {
    const auto id = ids(prefix, anschrift);
    // Postcode and place have the same entries as in a street address, so one record type serves
    // both.
    return {.postfach = id(8), .plz = id(5), .ort = id(6)};
}

/// For `besucheKontakte`: leaves the export to the fixation's `exportDataField`.
auto ueberFixation(FormatFixationExternalClass& fixation, FormatState* state, SimplyTypedMap* ziel) {
    // Borrows the fixation and the target for the length of one export call. Contacts are passed
    // as optional whatever the sender.
    return [&fixation, state, ziel](const std::string& id, const std::string& name, const std::string& prefix) {
        fixation.exportDataField(state, id, ziel, name, /*optional=*/true, prefix);
    };
}

}  // namespace

BaseFixation2::Datendienst BaseFixation2::dienstFuerAbsender(FormatState* state) {
    Datendienst dienst;
    if (!getDataSetService(state, dienst)) {
        // Logged once here for the three exports; each of them tests the pointer and leaves before
        // it builds a block.
        ozu2::log(ozu2::loglevel::error,
                  "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
    }
    return dienst;
}

bool BaseFixation2::exportAbsender(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* ziel, int nummer,
                                   const std::string& ueberschrift, int art, const std::string& feldPrefix,
                                   const PersonEndungen& person, const AnschriftEndungen& inland,
                                   const AnschriftEndungen& ausland, const AnschriftEndungen& postfach) {
    const Datendienst dienst = dienstFuerAbsender(state);
    if (!dienst) return false;

    const auto personId = ids(feldPrefix, person);
    // The e-mail ending is tested before it is completed: prefix plus empty ending would be a
    // non-empty id, and `besucheKontakte` would no longer skip it.
    const AbsenderFelder felder{.name = namensFelder(art, feldPrefix, person),
                                .inland = strassenFelder(feldPrefix, inland),
                                .ausland = strassenFelder(feldPrefix, ausland),
                                .land = ids(feldPrefix, ausland)(7),
                                .telefon = personId(8),
                                .email = person.back().empty() ? "" : personId(9)};

    Absenderblock block(*dienst, *ziel, nummer);
    // The heading comes before the name test, so it stays in `ziel` even when the next line
    // returns false.
    block.setzeUeberschrift(ueberschrift);
    if (!block.setzeName(felder.name)) return false;
    block.setzeAnschrift(felder, postfachFelder(feldPrefix, postfach));
    block.besucheKontakte(felder, *parameter, ueberFixation(*this, state, ziel));
    return true;
}

bool BaseFixation2::exportAbsenderFelder(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* ziel,
                                         int nummer, const std::string& ueberschrift, const AbsenderFelder& felder,
                                         const PostfachFelder& postfach) {
    const Datendienst dienst = dienstFuerAbsender(state);
    if (!dienst) return false;

    Absenderblock block(*dienst, *ziel, nummer);
    // Name test and heading are one step here, so a sender without a name leaves no trace in
    // `ziel`.
    if (!block.setzeNameUndUeberschrift(felder.name, ueberschrift)) return false;
    block.setzeAnschrift(felder, postfach);
    block.besucheKontakte(felder, *parameter, ueberFixation(*this, state, ziel));
    return true;
}

void BaseFixation2::exportAbsenderOhnePostfach(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* ziel,
                                               int nummer, const std::string& ueberschrift,
                                               const AbsenderFelder& felder) {
    const Datendienst dienst = dienstFuerAbsender(state);
    if (!dienst) return;

    Absenderblock block(*dienst, *ziel, nummer);
    if (!block.setzeNameUndUeberschrift(felder.name, ueberschrift)) return;
    // Empty ids throughout: if neither address is given, the fallback in `setzeAnschrift` finds no
    // box and writes just an empty ".plzort".
    block.setzeAnschrift(felder, PostfachFelder{});
    block.besucheKontakte(felder, *parameter,
                          [&](const std::string& id, const std::string& name, const std::string& prefix) {
                              // Contacts are read directly here, without `exportDataField`. A
                              // missing field is skipped silently; one that exists but is empty
                              // still exports the prefix alone.
                              if (const auto wert = feldWert(*dienst, id))
                                  ziel->setStringVariable(name, prefix + *wert);
                          });
}

}  // namespace ulvo::print2::businesslogic
