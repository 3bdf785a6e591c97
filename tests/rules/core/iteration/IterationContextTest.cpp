/*
 * Checks how an iteration turns index templates, an enclosing state and stored data into concrete
 * identifiers. The tests render the identifiers as text and compare whole sequences, so order and
 * count are covered together. Data enters through the fixture's store, and narrowing calls must
 * come before the walk whose bounds they reduce. The tests on several templates also cover
 * skipping ahead, copying in mid-walk and reaching the end.
 */
#include <memory>

#include <gtest/gtest.h>

#include "rules/core/identifiers/IdentifierTemplateBuilder.h"
#include "rules/core/identifiers/IdentifierTemplateParser.h"
#include "rules/core/iteration/IterationContext.h"
#include "rules/core/iteration/MehrfachIteration.h"
#include "tests/support/rules/MusterSpeicher.h"

namespace olvernrules_48_0::test {
namespace {

using Texte = std::vector<std::string>;

IdentifierTemplate feld(const char* text) {
    return IdentifierTemplateBuilder().uebernehme(parseIdentifierTemplate(text)).setRelativ(true).build();
}

Texte instanzen(const IterationContext& kontext) {
    Texte texte;
    for (auto iterator = kontext.iterator(); iterator.hasNext();) texte.push_back(beschreibe(iterator.next()));
    return texte;
}

Texte rest(MehrfachIteration& iteration) {
    Texte texte;
    // An exhausted iteration answers with an identifier whose path name is empty, and that ends
    // the loop. The walk consumes the iteration from its current position.
    for (auto id = iteration.next(); !id.getPfadName().empty(); id = iteration.next()) texte.push_back(beschreibe(id));
    return texte;
}

struct IterationContextTest : testing::Test, MusterSpeicher {};

TEST_F(IterationContextTest, CarriesKeysAndColumnIntoEveryIdentifier) {
    const IterationState zustand({-2, 3, -6}, "K");
    // The 3 and the key K come from the state, while 1-2 is the only open layer and so yields two
    // identifiers. The -2 is not printed, and the -6 layer appears as -4 with the key behind it.
    EXPECT_EQ(instanzen({feld("F@e@e@-6@1-2->S"), zustand}), (Texte{"F[3,-4,1]->S#K", "F[3,-4,2]->S#K"}));
    EXPECT_EQ(instanzen({parseIdentifierTemplate("F@e@-6#Kz@-2@e"), zustand}), Texte{"F[-4]#(Kz[3])"});
    EXPECT_EQ(instanzen({mitSchluessel("F", {-1, -4}, instanz("Kz", {2})), zustand}), Texte{"F[3,-4]#(Kz[2])"});
}

TEST_F(IterationContextTest, NarrowsTheOpenLayersToTheData) {
    lege("Einnahme", {2, 3}, "1.00", 1);
    const auto anzahlBei = [&](const EbenenMaske& maske, std::size_t ersteEbene) {
        // Narrowing changes the context, so each call starts from a fresh one with 5 * 7 * 11
        // combinations.
        IterationContext kontext(feld("Einnahme@1-5@1-7@1-11"));
        const bool geaendert = kontext.begrenzeEbenen(speicher, maske, ersteEbene);
        EXPECT_EQ(geaendert, kontext.anzahl() != 5 * 7 * 11);
        return kontext.anzahl();
    };
    EXPECT_EQ(anzahlBei({}, 0), 1 * 2 * 3);
    EXPECT_EQ(anzahlBei({}, 1), 5 * 2 * 3);
    EbenenMaske maske(3);
    maske.schliesseEbene(1);
    EXPECT_EQ(anzahlBei(maske, 0), 1 * 7 * 3);
    // Closing the last layer is not reported by ebeneOffen(2), yet the layer keeps its 11. With
    // layer 0 skipped and layer 1 closed, nothing is narrowed.
    maske.schliesseLetzteEbene();
    EXPECT_TRUE(maske.ebeneOffen(2));
    EXPECT_EQ(anzahlBei(maske, 1), 5 * 7 * 11);
}

TEST_F(IterationContextTest, IsIncompleteWhenAPartialRunNamesSingleRowsOfIt) {
    speicher.setTeilvalidierung();
    const auto unvollstaendig = [&](const char* text) {
        return IterationContext(parseIdentifierTemplate(text), {{-2, 1}, ""}).isTeilweiseRelevant(speicher, false);
    };
    EXPECT_TRUE(unvollstaendig("Anzahl@-2@1@1-3"));
    speicher.registriereRelevant(instanz("Anzahl", {1, 5}));
    EXPECT_TRUE(unvollstaendig("Anzahl@-2@1@1-3"));
    // Index 0 completes the range 1-3, which the entry for row 5 could not. The range 1-5 stays
    // incomplete because it contains the singly named row 5.
    speicher.registriereRelevant(instanz("Anzahl", {1, 0}));
    EXPECT_FALSE(unvollstaendig("Anzahl@-2@1@1-3"));
    EXPECT_TRUE(unvollstaendig("Anzahl@-2@1@1-5"));

    speicher.registriereRelevant(instanz("Art", {1, 0, 0}));
    speicher.registriereRelevant(instanz("Beleg", {1, 0, 0}));
    EXPECT_TRUE(unvollstaendig("Beleg@-2@1@-4@1-2#Name@-2@1@1"));
    // The field and its index field are not enough; the Name used as key must be registered too.
    speicher.registriereRelevant(instanz("Name", {1, 1}));
    EXPECT_FALSE(unvollstaendig("Beleg@-2@1@-4@1-2#Name@-2@1@1"));
}

TEST_F(IterationContextTest, SeveralTemplatesAreWalkedOuterTupleByOuterTuple) {
    MehrfachIteration iteration(parseIdentifierTemplate("/G@1-3"), {feld("A@1-3@1-2"), feld("B@1@1")}, {});
    EXPECT_EQ(iteration.anzahl(), 3);
    EXPECT_EQ(iteration.next(), instanz("A", {1}, 1));
    // Drops A[2]@1 and B[1]@1, which are still due. B is walked under 2 and 3 as well, although
    // its own first layer says only 1.
    EXPECT_TRUE(iteration.naechsteAeussere());
    EXPECT_EQ(rest(iteration), (Texte{"A[1]@2", "A[2]@2", "B[1]@2", "A[1]@3", "A[2]@3", "B[1]@3"}));
    EXPECT_FALSE(iteration.naechsteAeussere());
}

TEST_F(IterationContextTest, ACopyOfAMultipleIterationOutlivesItsOriginal) {
    auto original = std::make_unique<MehrfachIteration>(parseIdentifierTemplate("/G@1-2"), std::vector{feld("A@1@1-2")},
                                                        IterationState());
    original->next();
    MehrfachIteration kopie = *original;
    MehrfachIteration zugewiesen(parseIdentifierTemplate("/H@7"), {}, {});
    zugewiesen = *original;
    // Running the original to its end and destroying it must not move the copies, which both
    // resume after A[1]@1.
    rest(*original);
    original.reset();
    EXPECT_EQ(rest(kopie), (Texte{"A[2]@1", "A[1]@2", "A[2]@2"}));
    EXPECT_EQ(rest(zugewiesen), (Texte{"A[2]@1", "A[1]@2", "A[2]@2"}));
}

TEST_F(IterationContextTest, AMultipleIterationNarrowsToTheData) {
    lege("Beleg", {1, 2, 1}, "b");
    MehrfachIteration iteration(parseIdentifierTemplate("/Kopf/Posten@-2@1@1-5"), {feld("Beleg@-2@1@1-5@1-2")}, {});
    // Row 2 and entry 1 are the highest stored, so 1-5 shrinks to 1-2 and 1-2 to 1. Only the ends
    // move: row 1 is still visited without data.
    iteration.begrenze(speicher, {});
    EXPECT_EQ(rest(iteration), (Texte{"Beleg[1,1,1]", "Beleg[1,2,1]"}));
}

}  // namespace
}  // namespace olvernrules_48_0::test
