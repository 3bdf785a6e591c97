#pragma once

#include <string>
#include <vector>

#include "rules/checks/dates/DatumsBestandteil.h"

namespace olvernrules_48_0 {

class DarstellungsEinstellungen;
class TeilbekanntesDatum;

/// How the host shows and accepts dates: separators, order of the parts, leading zeros. Converts between that
/// display form and the internal form. `format` is a field's own pattern and `trenner` its own range separator.
///
/// The conversions expect values that passed their format's check: an impossible date throws `std::out_of_range`,
/// and a text that does not fit is read as 1970-01-01.
class DatumDarstellungsOptionen {
public:
    /// `jahr`, the rule set's assessment year, completes dates without a year.
    /// Throws `UngueltigeDarstellungsInformationException` for the first date setting that is wrong.
    DatumDarstellungsOptionen(int jahr, const DarstellungsEinstellungen& einstellungen);

    std::string getBereichTrenner(const std::string& trenner) const;
    /// In characters, as are the lengths below.
    int getBereichTrennerLaenge(const std::string& trenner) const;
    /// A pattern with a time of day is its own display pattern.
    std::string getDarstellungsFormat(std::string format) const;
    /// Whether a day and month may be written with a final full stop, as in "24.12.".
    bool erlaubtSchlusspunkt(const std::string& format) const;

    /// With `teilbekannt`, open parts survive the conversion.
    std::string zurDarstellung(const std::string& text, const std::string& format, bool teilbekannt) const;
    std::string zurDarstellung(const std::string& text, const std::string& format, bool teilbekannt,
                               unsigned jahr) const;
    std::string nachIntern(const std::string& text, const std::string& format, bool teilbekannt) const;
    std::string nachIntern(const std::string& text, const std::string& format, bool teilbekannt, unsigned jahr) const;
    /// `grenzModus` as in DatumBereich.h.
    std::string bereichZurDarstellung(const std::string& text, const std::string& format, const std::string& trenner,
                                      const int* grenzModus) const;
    std::string bereichNachIntern(const std::string& text, const std::string& format, const std::string& trenner,
                                  const int* grenzModus) const;
    static std::string konvertiereDatum(TeilbekanntesDatum td, const std::string& zielFormat, unsigned jahr);

    /// Lengths of the display form.
    int getMaxDatumLaenge(const std::string& format) const;
    int getMinDatumLaenge(const std::string& format) const;
    int getMaxDatumBereichLaenge(const std::string& format, const std::string& trenner) const;
    int getMinDatumBereichLaenge(const std::string& format, const std::string& trenner) const;

private:
    void pruefeTrenner() const;

    std::string datumTrenner_;
    std::string datumBereichTrenner_;
    std::vector<DatumsBestandteil> reihenfolge_;
    bool nullenOptional_;
    int jahr_;
};

}  // namespace olvernrules_48_0
