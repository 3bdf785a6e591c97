/*
 * Runs the merging of result codes, the loop over blocks and the sequence of steps against a faked
 * host. A small fake step turns each block's ticket into its result code, so the tickets given to
 * setBloecke script what every step answers. The step also leaves one text per visit, which shows
 * afterwards how many steps reached a block. The codes travel up through the loop or sequence, and
 * the host's log and progress reports are compared beside them.
 */
#include "comp/ulvoozu2/steps/LoopNutzdaten.h"
#include "comp/ulvoozu2/steps/ProcessingSteps.h"
#include "tests/support/host/PipelineFixture.h"

namespace ulvo::ozu2 {
namespace {

using test::LogLines;
using test::Texts;

constexpr int fehler = 610001002;
constexpr int hinweise = 610001003;

TEST(ResultCodes, HintsYieldToErrorsErrorsToFailuresAndTheFirstFailureStays) {
    const int cases[][3] = {
        {0, 0, 0},
        {0, hinweise, hinweise},
        {hinweise, 0, hinweise},
        {hinweise, fehler, fehler},
        {hinweise, 610001032, 610001032},
        {fehler, 0, fehler},
        {fehler, hinweise, fehler},
        {fehler, 610001032, 610001032},
        {610001032, fehler, 610001032},
        {610001017, 610001032, 610001017},
    };
    // The order of arguments matters: 610001032 replaces fehler, but after 610001017 it is
    // dropped, so the first failure is what survives.
    for (const auto& [bisher, neu, erwartet] : cases) EXPECT_EQ(mergeResultCodes(bisher, neu), erwartet);
}

/// Answers the code that the block's ticket spells, and notes its visit in the block's texts.
class TicketAlsCode final : public INutzdatenProcessingStep {
    int execute(IProcessingParameters&, OZUDaten& block, ProcessingContext&, IResultCollector&) override {
        block.addText("besucht");
        // std::stoi throws on text that does not start with a number, so blocks for this step need
        // numeric tickets.
        return std::stoi(block.getNutzdatenTicket());
    }
};

class ProcessingStepsTest : public test::PipelineFixture {
protected:
    static LoopNutzdaten loop() { return LoopNutzdaten(std::make_unique<TicketAlsCode>()); }
};

TEST_F(ProcessingStepsTest, TheLoopGoesOnAfterFindingsAndStopsAtAFailure) {
    setBloecke({"610001002", "610001003", "0"});
    EXPECT_EQ(run(loop()), fehler);

    // The comparison below covers the whole list, so the reports of the first run have to go.
    host.progress.clear();
    OZUNutzdatenListe& liste = setBloecke({"610001002", "610001032", "0"});
    EXPECT_EQ(run(loop()), 610001032);
    EXPECT_EQ(liste.at(2)->getTexte(), Texts{});
    // The second block fails, so no report for 2 of 3 appears, yet the loop still closes with 3 of
    // 3.
    EXPECT_EQ(host.progress, (std::vector<test::ProgressReport>{{30, 0, 3}, {30, 1, 3}, {30, 3, 3}}));
}

TEST_F(ProcessingStepsTest, TheLoopNeedsAListButNeitherBlocksNorProgress) {
    EXPECT_EQ(run(loop()), 610001017);
    EXPECT_EQ(host.log, (LogLines{{4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"}}));

    // A list without blocks is a success with 0 of 0 as its progress, unlike the missing list
    // above.
    setBloecke({});
    EXPECT_EQ(run(loop()), 0);
    EXPECT_EQ(host.progress, (std::vector<test::ProgressReport>{{30, 0, 0}}));

    host.removeFactory(plugin2::iface::FactoryId::fortschritt);
    setBloecke({"610001003"});
    EXPECT_EQ(run(loop()), hinweise);
}

TEST_F(ProcessingStepsTest, ASequenceStopsAtAFailureAndLogsUnderItsName) {
    const auto zweiSchritte = [](const char* name) {
        NutzdatenProcessingSteps steps(name);
        steps.add(std::make_unique<TicketAlsCode>());
        steps.add(std::make_unique<TicketAlsCode>());
        return steps;
    };
    OZUNutzdatenListe& liste = setBloecke({"610001002", "610001865"});

    EXPECT_EQ(run(zweiSchritte(""), *liste.at(0)), fehler);
    // Two texts mean that both steps ran, as fehler does not stop the sequence. Below, 610001865
    // stops it after one.
    EXPECT_EQ(liste.at(0)->getTexte().size(), 2U);
    EXPECT_EQ(host.log, LogLines{});

    EXPECT_EQ(run(zweiSchritte("Block"), *liste.at(1)), 610001865);
    EXPECT_EQ(liste.at(1)->getTexte().size(), 1U);
    // The closing line is logged even though the sequence broke off, while the empty name above
    // logs nothing.
    EXPECT_EQ(host.log, (LogLines{{1, "Beginne Verarbeitung von Block"}, {1, "Beende Verarbeitung von Block"}}));
}

TEST_F(ProcessingStepsTest, CountsStepsAndLoopsButNoComposite) {
    ProcessingSteps steps("");
    steps.add(std::make_unique<LoopNutzdaten>(loop()));
    steps.add(std::make_unique<LoopNutzdaten>(loop()));
    EXPECT_EQ(steps.countSteps(typeid(TicketAlsCode).name()), 2);
    EXPECT_EQ(steps.countSteps(typeid(LoopNutzdaten).name()), 2);
    // The count looks inside both loops and finds one step in each, but a sequence does not count
    // itself.
    EXPECT_EQ(steps.countSteps(typeid(ProcessingSteps).name()), 0);
}

}  // namespace
}  // namespace ulvo::ozu2
