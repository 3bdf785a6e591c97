#pragma once

#include <functional>
#include <list>
#include <string>

#include "comp/ulvoozu2/print/fixations/AbsenderFelder.h"
#include "host/api/IPrintDaten.h"
#include "host/api/print/FormatFixationExternalClass.h"
#include "host/api/print/PrintContext.h"

namespace ulvo::print2::businesslogic {

/// A catalogue of exports, each of which writes a few print variables. `evaluate` runs those that every print needs;
/// the others are there for a fixation that wants them. It keeps no state: everything is in the engine's stores.
///
/// `parameter` holds the variables that the template declares for the fixation, `ziel` the exports that the template
/// reads, `global` what the conditions read too. A failure that ends the print is a `PrintException`; every other one
/// is logged.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    using Datendienst = BaseIntrusivePtr<DataSetServiceULvODataImpl>;
    using GlobaleVariablen = BaseIntrusivePtr<FormatStateVariables>;
    using IPrintDaten = plugin2::iface::IPrintDaten;
    /// Gives a tax number in the display form of its federal state; 0 on success.
    using SteuernummerFormatter = std::function<int(const std::string& steuernummer, std::string& text)>;

    void evaluate(FormatState* state, const std::list<std::string>& exportNamen, SimplyTypedMap* parameter,
                  SimplyTypedMap* ziel) override;

    virtual bool exportSteuernummer(const SteuernummerFormatter& formatter, const std::string& steuernummer,
                                    SimplyTypedMap* parameter, SimplyTypedMap* ziel, const std::string& name);
    /// Writes the variables "export.absender.<nummer>.*". False when the sender has no name; the heading is written
    /// even then.
    virtual bool exportAbsender(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* ziel, int nummer,
                                const std::string& ueberschrift, int art, const std::string& feldPrefix,
                                const PersonEndungen& person, const AnschriftEndungen& inland,
                                const AnschriftEndungen& ausland, const AnschriftEndungen& postfach);
    /// The same block from whole ids. False, with nothing written, when the first and the last part of the name are
    /// both missing.
    virtual bool exportAbsenderFelder(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* ziel, int nummer,
                                      const std::string& ueberschrift, const AbsenderFelder& felder,
                                      const PostfachFelder& postfach);
    /// `zeitraum` is the number of a month (1 to 12), the year (19, or empty) or a quarter (41 to 44). Always true;
    /// throws for a text that is no number.
    virtual bool exportZeitraum(SimplyTypedMap* ziel, const std::string& name, const std::string& jahr,
                                const std::string& zeitraum);
    virtual bool istSigniert(IPrintDaten* daten);
    /// The description of the document, from the parameter variable that the two flags choose: `name1` for both,
    /// `name2` for `a` alone, `name3` for `b` alone, else `name4`. Without `a` there is a signature line too, from
    /// `name5`.
    virtual void exportDokumentTyp(bool a, bool b, const std::string& name1, const std::string& name2,
                                   const std::string& name3, const std::string& name4, const std::string& name5,
                                   SimplyTypedMap* parameter, SimplyTypedMap* ziel);
    virtual void exportSteuernamen(Datendienst dienst, SimplyTypedMap* parameter, SimplyTypedMap* ziel);
    /// Keeps a mode that `global` already holds; otherwise it also calls the hook of the mode.
    virtual void exportOperatingMode(FormatState* state, GlobaleVariablen& global);
    /// The caller's footer text and the line that names the program versions.
    virtual void exportFusstext(IPrintDaten* daten, GlobaleVariablen& global, SimplyTypedMap* parameter,
                                SimplyTypedMap* ziel);
    virtual void initClientModus(GlobaleVariablen& /*global*/) {}
    virtual void initServerModus(GlobaleVariablen& /*global*/) {}
    /// "39, 2, 2, 0" gives "39.2.2".
    virtual std::string formatiereVersion(const std::string& version);
    /// "checkZiBo" gives "ZiBo".
    virtual std::string removeCheckPrefix(const std::string& name);
    virtual void exportHashcode(const std::string& hash, SimplyTypedMap* ziel);
    virtual void exportUebermittlungszeitpunkt(IPrintDaten* daten, SimplyTypedMap* ziel);
    /// In a debug print, exports the fields "<name>.1", "<name>.2", ... under the names that their property `name`
    /// gives.
    virtual void exportDebugVariablen(FormatState* state, SimplyTypedMap* ziel, const std::string& name);
    /// Keeps a verdict that `global` already holds. An override of `istSigniert` has no say in it.
    virtual void exportSigniert(GlobaleVariablen& global, IPrintDaten* daten);
    virtual void exportTestfall(Datendienst dienst, SimplyTypedMap* ziel);
    virtual void exportDruckmodus(Druckmodus modus, SimplyTypedMap* ziel);
    /// Exports the data fields whose ids the parameter variable `listenName` lists, separated by commas.
    virtual void exportFeldvariablen(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* ziel,
                                     const std::string& listenName, bool optional);

    void getAusgabeDateiname(plugin2::iface::IProcessingParameters* anfrage, const std::string& vor,
                             const std::string& nach, SimplyTypedMap* ziel);
    /// Like `exportAbsenderFelder`, for a sender who cannot have a post-office box.
    void exportAbsenderOhnePostfach(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* ziel, int nummer,
                                    const std::string& ueberschrift, const AbsenderFelder& felder);
    /// The name of the tax office that the block goes to, or else the block's recipient as it stands.
    void exportFinanzamtname(IPrintDaten* daten, SimplyTypedMap* ziel);
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* ziel);

private:
    /// Null, with a log line, when the state has none.
    static Datendienst dienstFuerAbsender(FormatState* state);
};

}  // namespace ulvo::print2::businesslogic
