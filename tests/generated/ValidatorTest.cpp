/*
 * Tests what the generated validators share apart from their own rules: properties, common meta
 * data, the character set, rule kinds, logging, use from several threads and exceptions thrown
 * inside a rule. The first tests use real data kinds. The last builds a tiny kind from constexpr
 * tables, because it needs rules that throw.
 */
#include <thread>

#include <gtest/gtest.h>

#include "generated/SpezRechtAntrag/SpezRechtAntrag.h"
#include "generated/SpezRechtListe/SpezRechtListe.h"
#include "generated/common/Auswertung.h"
#include "generated/common/Formate.h"
#include "generated/common/Validator.h"
#include "tests/generated/Lauf.h"
#include "tests/support/ThrownMessage.h"

namespace olvernrules_48_0::test {
namespace {

using namespace ulvo::generated;
using Antrag = ulvo_spezrechtantrag_3::XQValidator_ulvo_spezrechtantrag_3;

TEST(Validator, AnswersItsBasicProperties) {
    const Antrag validator;
    const std::pair<const char*, const char*> texte[] = {
        {"Datenart", "SpezRechtAntrag"}, {"AppVersion", "3"},    {"Version", "3.1"},
        {"Anwendung", "ulvo"},           {"BranchUrsprung", ""},
    };
    for (const auto& [key, text] : texte) EXPECT_EQ(boost::any_cast<std::string>(validator.getEigenschaft(key)), text);
    EXPECT_EQ(boost::any_cast<char>(validator.getEigenschaft("Dezimaltrenner")), '.');
    EXPECT_FALSE(boost::any_cast<bool>(validator.getEigenschaft("VZbasiert")));
    EXPECT_FALSE(boost::any_cast<bool>(validator.getEigenschaft("K58TR")));
    EXPECT_TRUE(validator.getEigenschaft("VZ").empty());
    EXPECT_EQ(thrownMessage([&] { validator.getEigenschaft("datenart"); }), "Der Schlüssel wird nicht unterstützt!");
}

TEST(Validator, AllOfOneKindShareTheirMetaData) {
    using namespace ulvo_spezrechtantrag_3;
    const Antrag* exportiert = ErzeugeXQValidator_ulvo_spezrechtantrag_3();
    // The meta data belongs to the kind and not to one validator, so this pointer stays valid
    // after the release below and equals that of a fresh validator.
    const IMetaDatenartVZApp* meta = exportiert->getMeta();
    ReleaseXQValidator_ulvo_spezrechtantrag_3(exportiert);
    ReleaseXQValidator_ulvo_spezrechtantrag_3(nullptr);

    EXPECT_EQ(meta, Antrag().getMeta());
    EXPECT_EQ(meta->getName(), "ulvo_SpezRechtAntrag_3_48.0.0");
}

TEST(Validator, AllowsThePlatformsCharacters) {
    const Zeichensatz& zeichen =
        ulvo_spezrechtliste_3::Meta_ulvo_spezrechtliste_3::getInstance()->getMetaDataValidierung()->getZeichensatz();
    // The size pins the whole set, the samples its edges. ¤¦¨´¸¼½¾ are the eight signs that
    // ISO-8859-15 gives up for €ŠšŽžŒœŸ.
    EXPECT_EQ(zeichen.size(), 188U);
    // The unary plus turns the character into a number, so a failure prints its code.
    for (const char16_t erlaubt : std::u16string(u"\n\r ~¡£¥§ª¬®³µ¹»¿ÿŒœŠšŸŽž€"))
        EXPECT_TRUE(zeichen.contains(erlaubt)) << +erlaubt;
    for (const char16_t verboten : std::u16string(u"\t\u007F\u00A0¤¦¨©\u00AD´¶·¸¼½¾"))
        EXPECT_FALSE(zeichen.contains(verboten)) << +verboten;
}

TEST(Validator, HasNoHintOrInfoRules) {
    const Antrag validator;
    for (const int art : {regelart::fehler, regelart::hinweis, regelart::info}) {
        Lauf lauf(validator);
        lauf.modus.regelart = art;
        // With no data set, the five rules for missing fields fail. They are of the kind fehler,
        // so the other two kinds report nothing.
        EXPECT_EQ(lauf.voll().befunde.size(), art == regelart::fehler ? 5U : 0U);
        EXPECT_EQ(lauf.teil({alleZeilen("/SpezRechtAntrag/Recht")}).befunde.size(), art == regelart::fehler ? 1U : 0U);
    }
}

TEST(Validator, LogsAndPassesOnAnUnknownRuleKind) {
    const ulvo_spezrechtliste_3::XQValidator_ulvo_spezrechtliste_3 validator;
    Lauf lauf(validator);
    lauf.modus.regelart = 4;
    EXPECT_EQ(thrownMessage([&] { lauf.voll(); }), "Regelart 4 wird nicht unterstuetzt.");
    EXPECT_EQ(lauf.logger.lines.back(),
              "error: Unerwarteter Fehler in Validator_ulvo_spezrechtliste_3::checkAll(): Regelart 4 wird nicht "
              "unterstuetzt.");

    // Even an empty list of fields throws, so the kind is checked before there is anything to
    // evaluate.
    lauf.modus.regelart = -1;
    EXPECT_THROW(lauf.teil({}), std::runtime_error);
    EXPECT_EQ(
        lauf.logger.lines.back(),
        "error: Unerwarteter Fehler in Validator_ulvo_spezrechtliste_3::check(): Regelart -1 wird nicht unterstuetzt.");

    // With logging off, the exception must still reach the caller.
    lauf.logger = RecordingLogger(RecordingLogger::Level::Off);
    EXPECT_THROW(lauf.teil({}), std::runtime_error);
    EXPECT_TRUE(lauf.logger.lines.empty());
}

TEST(Validator, ServesSeveralThreadsFromItsFirstUse) {
    const Antrag validator;
    std::vector<Codes> ergebnisse(4);
    {
        // The threads join when this block ends, so the results are read after they are written.
        // Each thread fills its own slot of a vector sized beforehand, which needs no lock.
        std::vector<std::jthread> threads;
        for (Codes& codes : ergebnisse) threads.emplace_back([&] { codes = Lauf(validator).voll().codes(); });
    }
    for (const Codes& codes : ergebnisse)
        EXPECT_EQ(codes, (Codes{"KVT1001", "KVT1002", "KVT1003", "KVT1012", "KVT1011"}));
}

// A data kind whose rules fail in each possible way.
constexpr ContainerInfo container[] = {{"/K", 1}, {}};
constexpr FeldInfo A = feld(0, "/K/A", format::antragsId);
constexpr FeldInfo B = feld(1, "/K/B", format::antragsId);
constexpr FeldInfo felder[] = {A, B, {}};
constexpr Regel scheitert{"/K/R1", "C1", &A, [](const Auswertung&) -> bool { throw std::runtime_error("^[a-z]$"); },
                          ""};
constexpr Regel meldet = pflichtfeld<A>("/K/R2", "C2", "fehlt");
constexpr Regel brichtAb{"/K/R3", "C3", &B, [](const Auswertung&) -> bool { throw 42; }, ""};
// The order matters: meldet after scheitert shows that a run goes on past a runtime_error, and
// brichtAb comes last because it ends the run.
constexpr const Regel* regeln[] = {&scheitert, &meldet, &brichtAb};
constexpr Regelwerk kaputt{datenart("K", "1", "1"), container, felder, regeln};

TEST(Validator, ARuntimeErrorIsAFindingOfItsRuleAndAnythingElseEndsTheRun) {
    const Validator validator("k", kaputt, &MetaVon<kaputt>::getInstance);
    Lauf lauf(validator);
    // Only A is checked, so brichtAb on B does not run. The text of the runtime_error ends up in
    // the finding of scheitert.
    EXPECT_EQ(lauf.teil({alleZeilen("/K/A")}).befunde,
              (Befunde{{"/K/R1", "C1", "/K/A[1,1]", "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ^[a-z]$"},
                       {"/K/R2", "C2", "/K/A[1,1]", "fehlt"}}));

    // The full run also reaches B, where an int is thrown. It carries no message, so the log calls
    // it unknown, and the caller receives the int itself.
    EXPECT_THROW(lauf.voll(), int);
    EXPECT_EQ(lauf.logger.lines.back(), "error: Unbekannte exception in Validator_k::checkAll().");
}

}  // namespace
}  // namespace olvernrules_48_0::test
