#pragma once

#include "rules/core/meta/MetaDatenartVZApp.h"

namespace olvernrules_48_0::test {

enum class Variante {
    Standard,
    /// "K58TR" is set, and /Kopf/Adresse has one instance, so that every step of a path carries an index.
    K58TR,
    /// AnlageNr numbers the Usb instances of /Anlage.
    MitUsbIndexFeld,
    /// Has the form /Konto as well.
    MitKonten,
    /// /Kopf takes no index, so that Name has the one index {1}.
    KopfOhneIndex,
};

/// A made-up data kind for assessment period 2022 with everything that the real kinds lack. A field's unique name is
/// its last step. In brackets: the most instances or rows, where that is not 1.
///
///     /Kopf
///         Name          text of 2 to 20 characters
///         Kuerzel       text matching [A-Z]{3}
///         Notiz [3]     text of up to 200 characters with line breaks
///         Anhang        text that is never checked
///         Anzahl [5]    whole number of up to 6 digits, 0 and negatives allowed; has SbKz rows
///         Summe         amount with two decimals, 0 and negatives allowed
///         Quote         number from 0 to 100 with up to three decimals
///         Tag [3]       dd.MM.yyyy
///         Geburtstag    dd.MM.yyyy, day and month may be 00
///         Zeitraum      dd.MM.yyyy-dd.MM.yyyy
///         Bestaetigt    "X"
///         Verheiratet   "true" or "false"
///         Farbe         rot, gelb, blau; displayed Rot, Gelb, Blau;
///                       categories Ton (warm, warm, kalt), Nummer (1, 2, 3)
///         Beruf         open enumeration of up to 10 characters
///         Land          DE, FR, CH from the table "Laender"; displayed Deutschland, Frankreich, Schweiz;
///                       category column Zone (EU, EU, EFTA); further column Land.Waehrung (EUR, EUR, CHF)
///         IdNr, Iban, Steuernummer
///         /Adresse      takes no index
///             Ort       text
///         /Posten [5]   keyed by Art
///             Art       Lohn, Miete, Zins; Lohn by default
///             Betrag    amount; has SbKz rows selected by Art
///             Faellig   dd.MM.yyyy
///             Beleg [2] text
///             /Rate [3] keyed by RateNr
///                 RateNr        whole number, leading zeros allowed; explicitly mandatory
///                 RateBetrag    amount
///     /Anlage [3], Usb 1 to 4
///         AnlageNr      whole number
///         Einnahme [4]  amount
///         Quelle        text
///     /Beiblatt, Usb 1 to 2
///         Zuschlag      amount
///     /Konto [500]      keyed by KontoLand; only in `Variante::MitKonten`
///         KontoLand     like Land
///         Saldo         amount
///         Laufzeit [3]  like Zeitraum
///
/// So Name has the indices {1, 1}, Ort {1, 1}, Betrag {1, posten, 1} and RateBetrag {1, posten, rate, 1}.
/// The allowed characters are line feed, carriage return, 0x20 to 0x7E, 0xC0 to 0xFF and the euro sign.
const MetaDatenartVZApp& musterart(Variante variante = Variante::Standard);

inline IMetaDataValidierung* musterValidierung(Variante variante = Variante::Standard) {
    return musterart(variante).getMetaDataValidierung();
}

}  // namespace olvernrules_48_0::test
