#include "host/cli/Report.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "host/api/ResultCodes.h"

namespace ulvo::host {

using namespace plugin2::iface;

namespace {

struct Meaning {
    int code;
    std::string_view text;
};

constexpr Meaning meanings[] = {
    {resultcode::ok, "Keine Fehler gefunden"},
    {resultcode::unbekannterFehler, "Die Verarbeitung ist fehlgeschlagen"},
    {resultcode::fehlerGefunden, "Die Prüfung hat Fehler gefunden"},
    {resultcode::hinweiseGefunden, "Die Prüfung hat Hinweise gefunden, aber keine Fehler"},
    {resultcode::keineAuswahlliste, "Keine Auswahlliste vorhanden"},
    {resultcode::verzeichnisFehler, "Ein Verzeichnis kann nicht bestimmt werden"},
    {resultcode::nutzdatenInkonsistent, "Die Nutzdaten liegen nicht im erwarteten Format vor"},
    {resultcode::testdatumImEchtfall, "Ein Testdatum ist nur in einem Testfall erlaubt"},
    {resultcode::internerFehler, "Keine Nutzdaten vorhanden oder interner Fehler"},
    {resultcode::finanzamtsnummerUngueltig, "Der Empfänger ist keine gültige Finanzamtsnummer"},
    {resultcode::pfadFehler, "Auf einen Pfad kann nicht zugegriffen werden"},
    {resultcode::landeskuerzelUngueltig, "Der Empfänger ist kein gültiges Landeskürzel"},
    {resultcode::testdatumUngueltig, "Das Testdatum kann nicht gelesen werden"},
    {resultcode::nichtUnterstuetzt, "Die Funktion wird nicht unterstützt"},
    {resultcode::ticketMehrfach, "Ein NutzdatenTicket kommt mehrfach vor"},
    {resultcode::empfaengerFalsch, "Der Empfänger fehlt oder passt nicht zur Datenart"},
    {resultcode::xmlFehlerhaft, "Das XML ist fehlerhaft oder hat unzulässigen Inhalt"},
    {resultcode::eingefuegtesFeld, "Die Nutzdaten enthalten ein Feld mit Eingefügt-Kennzeichen"},
    {resultcode::zuVieleNutzdaten, "Ein Nutzdatenblock enthält mehr als ein Element Nutzdaten"},
    {resultcode::sammeldatenNichtErlaubt, "Die Datenart erlaubt nur einen Nutzdatenblock"},
    {resultcode::zuVieleNutzdatenbloecke, "Mehr Nutzdatenblöcke, als die Datenart erlaubt"},
    {resultcode::datenartVersionFalsch, "Die Version der Datenart wird nicht angenommen"},
    {resultcode::pdfNichtSchreibbar, "Die PDF-Datei kann nicht geschrieben werden"},
};

std::string_view meaningOf(int code) {
    const auto* meaning = std::ranges::find(meanings, code, &Meaning::code);
    return meaning != std::end(meanings) ? meaning->text : "Unbekannter Ergebniscode";
}

void appendEscaped(std::string& line, std::string_view value) {
    for (const char c : value) {
        switch (c) {
            case '\t':
                line += "\\t";
                break;
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            default:
                line += c;
        }
    }
}

}  // namespace

void writeLine(std::ostream& out, std::initializer_list<std::string_view> values) {
    std::string line;
    std::string_view separator;
    for (const std::string_view value : values) {
        line += separator;
        appendEscaped(line, value);
        separator = "\t";
    }
    line += '\n';
    out << line;
}

void writeFinding(std::ostream& out, const Finding& finding) {
    const ResultFields& fields = finding.fields;
    writeLine(out,
              {finding.kind == Finding::Kind::fehler ? "Fehler" : "Hinweis", fields.nutzdatenTicket, fields.regelname,
               fields.fehlercode, fields.feldpfad, fields.ersterIndex, fields.letzterIndex, fields.meldung});
}

bool isAccepted(int code) {
    return code == resultcode::ok || code == resultcode::hinweiseGefunden;
}

int writeResult(std::ostream& out, int code) {
    writeLine(out, {"Ergebnis", std::to_string(code), meaningOf(code)});
    if (isAccepted(code)) return exitstatus::accepted;
    return code == resultcode::fehlerGefunden ? exitstatus::errorsFound : exitstatus::failed;
}

LogSink logToStderr(int minimumLevel) {
    return [minimumLevel](int level, const std::string& text) {
        if (level >= minimumLevel) writeLine(std::cerr, {"Log " + std::to_string(level), text});
    };
}

}  // namespace ulvo::host
