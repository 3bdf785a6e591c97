#pragma once

/// Every code that a plug-in hands to the host. 610001xxx concern the processing, 610301xxx the payload and its XML,
/// 610501xxx the print output.
namespace ulvo::plugin2::iface::resultcode {

inline constexpr int ok = 0;
/// A failure without a code of its own.
inline constexpr int unbekannterFehler = 610001001;
/// The checks ran and found errors; the findings are in the result collector.
inline constexpr int fehlerGefunden = 610001002;
/// The checks ran and found hints only.
inline constexpr int hinweiseGefunden = 610001003;
inline constexpr int keineAuswahlliste = 610001008;
/// A directory or code-page failure of the file functions.
inline constexpr int verzeichnisFehler = 610001014;
/// The request holds no payload, or one that another reader built.
inline constexpr int nutzdatenInkonsistent = 610001017;
inline constexpr int testdatumImEchtfall = 610001019;
inline constexpr int internerFehler = 610001032;
inline constexpr int finanzamtsnummerUngueltig = 610001038;
/// A path or file-attribute failure of the file functions.
inline constexpr int pfadFehler = 610001053;
inline constexpr int landeskuerzelUngueltig = 610001528;
inline constexpr int testdatumUngueltig = 610001861;
inline constexpr int nichtUnterstuetzt = 610001863;
inline constexpr int ticketMehrfach = 610001865;
/// The recipient or its id is not the one that the data kind requires.
inline constexpr int empfaengerFalsch = 610001869;

/// The XML cannot be read, or a Zusatz/Info text of a header begins with "#!".
inline constexpr int xmlFehlerhaft = 610301006;
/// The payload holds a field with the Eingefuegt-Kennzeichen "J" or "P".
inline constexpr int eingefuegtesFeld = 610301106;
/// More than one Nutzdaten element in a block.
inline constexpr int zuVieleNutzdaten = 610301109;
/// Several blocks where the data kind allows one.
inline constexpr int sammeldatenNichtErlaubt = 610301110;
inline constexpr int zuVieleNutzdatenbloecke = 610301115;
inline constexpr int datenartVersionFalsch = 610301200;

inline constexpr int pdfNichtSchreibbar = 610501004;

}  // namespace ulvo::plugin2::iface::resultcode
