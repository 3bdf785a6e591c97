#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/checks/dates/DatumsBestandteil.h"
#include "rules/checks/dates/DatumsGrenze.h"
#include "rules/checks/dates/Teilbekanntheit.h"

namespace olvernrules_48_0 {

/// A date text with its pattern, in which parts may be left open by writing zeros: 00.05.2021 is some day in May.
/// The completions change text and pattern together.
///
/// Callers match the text against the pattern first. Where a text is too short for a part, that part reads as "" and
/// is not written.
class TeilbekanntesDatum {
public:
    TeilbekanntesDatum(std::string text, std::string format) : text_(std::move(text)), format_(std::move(format)) {}

    const std::string& getText() const { return text_; }
    const std::string& getFormat() const { return format_; }

    /// Which piece of `format`, split at the character `trenner`, holds the part. Throws `std::runtime_error` when
    /// none does.
    static std::size_t getTeilIndex(const std::string& format, std::string_view trenner, const DatumsBestandteil& teil);

    /// "" when the pattern lacks the part.
    std::string getWert(const DatumsBestandteil& teil) const;
    bool isUnbekannt(const DatumsBestandteil& teil) const { return getWert(teil) == teil.standardwert; }
    bool isJahrUnbekannt() const { return isUnbekannt(DatumsBestandteil::JAHR); }

    /// These two answer whether the text changed.
    bool setzeWert(const DatumsBestandteil& teil, std::string_view wert);
    bool ersetzeWennUnbekannt(const DatumsBestandteil& teil, std::string_view wert);
    /// Makes the date parseable by filling open parts from 01.01.2000, and appends those parts to `ersetzt`.
    void ersetzeUnbekannte(std::vector<DatumsBestandteil>& ersetzt);
    void stelleUnbekannteWiederHer(const std::vector<DatumsBestandteil>& ersetzt);

    /// 0 when `art` admits the open parts, else the id (53 to 62) of the runtime formal error.
    /// Throws `std::runtime_error` for an unknown `art`.
    int pruefeTeilbekanntheit(Teilbekanntheit art) const;

    /// The instant by which partial dates are ordered: open parts sort as late as the known ones allow, and on the
    /// same day the date with more open parts comes later. Throws `std::out_of_range` for impossible known parts.
    boost::posix_time::ptime getVergleichsZeitpunkt() const;

    /// Appends the year to a date without one. A time of day is left alone.
    void ergaenzeJahr(unsigned jahr);
    /// Puts a month and a day that the pattern lacks in front: the first for `Anfang`, the last for `Ende`. A time of
    /// day is left alone. Throws `std::out_of_range` when the last day of an impossible month is needed.
    void ergaenzeFehlendeTeile(const DatumsGrenze& grenze);
    /// The same for a month and a day that are open.
    void ergaenze(const DatumsGrenze& grenze);
    /// Appends the date separator to the text or the pattern when only the other ends with it.
    void gleicheSchlusstrennerAn();

private:
    std::string text_;
    std::string format_;
};

/// Readies a date of the pattern `format` for parsing: tolerates a final full stop when `schlusspunkt` is set, and
/// gives a day and month their year.
void bereiteGrenzeVor(TeilbekanntesDatum& td, const std::string& format, bool schlusspunkt, unsigned jahr);

/// Completes the year and parses as `parseDatum` does; `not_a_date_time` for a date that does not exist.
boost::posix_time::ptime parseTeilbekanntesDatum(TeilbekanntesDatum& td, unsigned jahr);
/// The same with `ergaenzeFehlendeTeile` as well, whose exception passes through.
boost::posix_time::ptime parseDatumBereichGrenze(TeilbekanntesDatum& td, const DatumsGrenze& grenze, unsigned jahr);

}  // namespace olvernrules_48_0
