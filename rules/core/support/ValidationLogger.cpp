/*
 * Writes log lines about skipped, checked and firing rules and about run times. All of it depends
 * on the trace level, even the lines that go out through `info`. To time something, a caller
 * fetches a start value from `getZeitstempel` and later hands it to `logZeit` or `logRegelZeit`.
 */
#include "rules/core/support/ValidationLogger.h"

#include "platform/Clock.h"
#include "rules/core/support/IDaten.h"

namespace olvernrules_48_0 {
namespace {

std::string dauerSeit(std::int64_t start) {
    constexpr std::int64_t NANOSEKUNDEN_JE_MIKROSEKUNDE = 1000;
    // The division drops the fraction: 2999 nanoseconds are logged as 2.
    const std::int64_t dauer = (ulvo::platform::performanceCounterNanoseconds() - start) / NANOSEKUNDEN_JE_MIKROSEKUNDE;
    return ": " + std::to_string(static_cast<std::int32_t>(dauer)) + " microsec";
}

}  // namespace

void ValidationLogger::regelNichtAusgewertet(const std::string& regel, const std::string& grund) const {
    if (logger_->isTraceEnabled()) logger_->info("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
}

void ValidationLogger::regelFeuert(const std::string& regel, const IIdentifier& feld, const IDaten* daten) const {
    if (logger_->isTraceEnabled()) logger_->info("Regel '" + regel + "' feuert fuer '" + daten->getXPath(&feld) + "'");
}

void ValidationLogger::regelWirdGeprueft(const std::string& regel) const {
    if (logger_->isTraceEnabled()) logger_->trace("Regel '" + regel + "' wird geprueft.");
}

void ValidationLogger::getZeitstempel(std::int64_t& out) const {
    // With tracing off the clock isn't read; the 0 is no time, only a filler.
    out = logger_->isTraceEnabled() ? ulvo::platform::performanceCounterNanoseconds() : 0;
}

void ValidationLogger::logZeit(const std::string& name, const std::int64_t& start) const {
    if (logger_->isTraceEnabled()) logger_->trace(name + dauerSeit(start));
}

void ValidationLogger::logRegelZeit(const std::string& name, std::size_t anzahl, const std::int64_t& start) const {
    if (!logger_->isTraceEnabled()) return;
    const auto laeufe = static_cast<std::int32_t>(anzahl);
    // The number of runs appears unless it is 1: three runs of "R" begin with "R(3): ".
    logger_->trace((laeufe == 1 ? name : name + "(" + std::to_string(laeufe) + ")") + dauerSeit(start));
}

}  // namespace olvernrules_48_0
