/*
 * Numbers the answers a verifier can give, with zero for a valid value and a separate block of a
 * hundred for each kind of field. Verifiers return these numbers from `pruefe`;
 * `FeldtypVordefiniertPruefer` hands them on in a `VerifikationsErgebnis` and turns them into an
 * error key. A number must stay unique across the blocks, because `getErrorKey` compares the bare
 * id without looking at the type.
 */
#pragma once

namespace olvernrules_48_0 {

/// In the catalogue: this one text serves every id of its key.
inline constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;

/// What the verifiers of the predefined types answer.
namespace fehlerid {

inline constexpr unsigned gueltig = 0;

inline constexpr unsigned bicAufbau = 101;
inline constexpr unsigned bicLand = 102;

inline constexpr unsigned finanzamtsnummerAufbau = 201;
inline constexpr unsigned finanzamtsnummerUnbekannt = 202;

// A single id for the whole type: `BundessteuernummerVerifier` folds the detailed tax-number ids
// into this one.
inline constexpr unsigned bundessteuernummer = 301;

inline constexpr unsigned datum = 401;

inline constexpr unsigned eMail = 501;

inline constexpr unsigned ibanAufbau = 601;
inline constexpr unsigned ibanLand = 602;
inline constexpr unsigned ibanLandesaufbau = 603;
inline constexpr unsigned ibanPruefziffer = 604;

inline constexpr unsigned idNrAufbau = 701;
inline constexpr unsigned idNrZiffernregel = 702;
inline constexpr unsigned idNrLaenge = 703;
inline constexpr unsigned idNrPruefziffer = 704;
// Answered only when the other tests of the number have passed. `getErrorKey` gives this id a key
// of its own.
inline constexpr unsigned idNrTestnummer = 705;

inline constexpr unsigned laenderkuerzel = 801;

inline constexpr unsigned ustIdNrAufbau = 901;
inline constexpr unsigned ustIdNrDeutscheLaenge = 902;
inline constexpr unsigned ustIdNrZuKurz = 903;
inline constexpr unsigned ustIdNrZuLang = 904;
inline constexpr unsigned ustIdNrUngueltig = 905;

inline constexpr unsigned steuernummerAufbau = 1001;
inline constexpr unsigned steuernummerFinanzamt = 1002;
inline constexpr unsigned steuernummerBezirk = 1003;
inline constexpr unsigned steuernummerNegativliste = 1004;
inline constexpr unsigned steuernummerPruefziffer = 1005;

inline constexpr unsigned deutscheUStIdNrLaenge = 1101;
inline constexpr unsigned deutscheUStIdNrAufbau = 1102;
inline constexpr unsigned deutscheUStIdNrPruefziffer = 1103;

inline constexpr unsigned aktenzeichenAufbau = 1601;
inline constexpr unsigned aktenzeichenFinanzamt = 1602;
inline constexpr unsigned aktenzeichenPruefziffer = 1603;
inline constexpr unsigned aktenzeichenArt = 1606;

inline constexpr unsigned wIdNrAufbau = 1701;
inline constexpr unsigned wIdNrUngueltig = 1702;

}  // namespace fehlerid
}  // namespace olvernrules_48_0
