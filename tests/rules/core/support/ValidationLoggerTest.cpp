/*
 * Checks the lines that the validation logger writes for rules and durations, and that it stays
 * silent when the target does not log at trace level. A recording logger collects each line with
 * its level in front.
 */
#include <gtest/gtest.h>

#include "rules/core/support/Regex.h"
#include "rules/core/support/ValidationLogger.h"
#include "tests/support/rules/FakeDaten.h"
#include "tests/support/rules/RecordingLogger.h"

namespace olvernrules_48_0 {
namespace {

using test::RecordingLogger;

// Shared by two tests, which expect three lines from it at trace level and none otherwise.
void traceOneRule(const ValidationLogger& logger) {
    test::FakeDaten daten;
    logger.regelWirdGeprueft("R1");
    logger.regelFeuert("R1", RtExternalIdentifier("/A/B", {1, 2}, 3), &daten);
    logger.regelNichtAusgewertet("R2", "Grund");
}

TEST(ValidationLogger, WritesTheRuleTrace) {
    RecordingLogger ziel;
    traceOneRule(ValidationLogger(&ziel));
    EXPECT_EQ(ziel.lines, (std::vector<std::string>{"trace: Regel 'R1' wird geprueft.",
                                                    "info: Regel 'R1' feuert fuer '/A/B[1,2]@3'",
                                                    "info: Regel <R2> wird nicht ausgewertet. Grund"}));
}

TEST(ValidationLogger, WritesDurationsInMicrosecondsWithACountOtherThanOne) {
    RecordingLogger ziel;
    const ValidationLogger logger(&ziel);
    std::int64_t start = 0;
    logger.getZeitstempel(start);
    logger.logRegelZeit("mvk_R", 1, start);
    logger.logRegelZeit("mvk_R", 3, start);
    // Time stamps are in nanoseconds: moving the start back by 10^12 adds 10^9 microseconds, a
    // ten-digit number that begins with 1.
    logger.logZeit("Lauf ", start - 1'000'000'000'000);

    ASSERT_EQ(ziel.lines.size(), 3U);
    EXPECT_TRUE(Regex(R"(trace: mvk_R: \d+ microsec)").matches(ziel.lines[0])) << ziel.lines[0];
    // The count appears in brackets only when it is not 1.
    EXPECT_TRUE(Regex(R"(trace: mvk_R\(3\): \d+ microsec)").matches(ziel.lines[1])) << ziel.lines[1];
    EXPECT_TRUE(Regex(R"(trace: Lauf : 1\d{9} microsec)").matches(ziel.lines[2])) << ziel.lines[2];
}

TEST(ValidationLogger, NeitherTracesNorTimesAboveTheTraceLevel) {
    RecordingLogger ziel(RecordingLogger::Level::Debug);
    const ValidationLogger logger(&ziel);
    std::int64_t start = 7;
    logger.getZeitstempel(start);
    traceOneRule(logger);
    logger.logZeit("Lauf", start);
    logger.logRegelZeit("mvk_R", 2, start);

    // The old value 7 is overwritten with 0 instead of being kept. The two info lines of the rule
    // trace are missing as well, not just the trace line.
    EXPECT_EQ(start, 0);
    EXPECT_TRUE(ziel.lines.empty());
}

}  // namespace
}  // namespace olvernrules_48_0
