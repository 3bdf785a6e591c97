/*
 * Covers templates from their text form to the concrete identifier. Parsing or the builder yields
 * a template, and resolve fills its open levels from an IterationState. The first level is the Usb
 * number, and the indices follow it. The last test fixes the order among templates.
 */
#include <stdexcept>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/core/identifiers/IdentifierTemplate.h"
#include "rules/core/identifiers/IdentifierTemplateBuilder.h"
#include "rules/core/identifiers/IdentifierTemplateParser.h"
#include "rules/core/iteration/IterationState.h"
#include "tests/support/rules/Instanzen.h"

namespace olvernrules_48_0::test {
namespace {

TEST(IdentifierTemplate, ParsesIntervalsAndMarkers) {
    const struct {
        const char* text;
        // "e" is kept as -1, and a chain such as 2-3-9 keeps only its ends, 2 and 9. A name
        // without levels still gets a Usb level of 0.
        EbenenSpezifikation ebenen;
        bool wiederholbar;
    } cases[] = {
        {" Jahr@-2@1@1 ", {{-2, -2}, {1, 1}, {1, 1}}, false},
        {"Jahr@-2@e@2-3-9", {{-2, -2}, {-1, -1}, {2, 9}}, true},
        {"Jahr@1-4@-4@-6", {{1, 4}, {-4, -4}, {-6, -6}}, true},
        {"Jahr", {{0, 0}}, false},
    };
    for (const auto& c : cases) {
        const IdentifierTemplate vorlage = parseIdentifierTemplate(c.text);
        EXPECT_EQ(vorlage.getPfadName(), "Jahr");
        EXPECT_EQ(vorlage.getEbenenSpezifikation(), c.ebenen) << c.text;
        EXPECT_EQ(vorlage.isWiederholbar(), c.wiederholbar) << c.text;
        EXPECT_FALSE(vorlage.isRelativ() || vorlage.isRelativUnbestimmt());
    }
    // Not every negative number is a marker: -3 is refused, as are an empty level, a letter, a
    // range without end and a number too large for int.
    for (const char* text : {"F@-3", "F@-2@", "F@x", "F@1-", "F@99999999999"}) {
        EXPECT_THROW(parseIdentifierTemplate(text), boost::bad_lexical_cast) << text;
    }
}

TEST(IdentifierTemplate, ResolvesAgainstAState) {
    // "e" takes the number at its own position, so "F@-2@1@e" reads the 7. A range at the Usb
    // level gives its lower end. A -6 becomes -4 with the key of the state, "K", unless the
    // template names its own.
    const IterationState zustand({3, 4, 7}, "K");
    const std::pair<const char*, const char*> cases[] = {
        {"F@-2@1@e", "F[1,7]"},
        {"F@e@e@1->Spalte", "F[4,1]@3->Spalte"},
        {"F@1-4@1", "F[1]@1"},
        {"F@-2@1@-6", "F[1,-4]#K"},
        {"F@-2@1@-6#\"X\"", "F[1,-4]#X"},
        {"F@-2@-4#", "F[-4]#"},
        {"F@-2@-4->A#Kz@-2@1@e->B", "F[-4]->A#(Kz[1,7]->B)"},
    };
    for (const auto& [text, erwartet] : cases) {
        EXPECT_EQ(beschreibe(parseIdentifierTemplate(text).resolve(zustand)), erwartet) << text;
    }
    // A range among the indices has no single number to resolve to, and in the next line the last
    // "e" asks for a fourth number that the state does not have.
    EXPECT_THROW(parseIdentifierTemplate("F@-2@1@1-5").resolve(zustand), std::invalid_argument);
    EXPECT_THROW(parseIdentifierTemplate("F@-2@1@1@e").resolve(zustand), std::invalid_argument);
    // A semantic index that is a field with no column, resolved against a default state, comes out
    // empty.
    EXPECT_TRUE(parseSemanticIndexTemplate("Kz@-2@1").resolve({}).isLeer());
}

TEST(IdentifierTemplate, ReadsTheEnclosingStateWhenAskedTo) {
    const IterationState aussen({1, 2}, "");
    // The inner state is linked to the outer one by address, so the outer one has to outlive it.
    const IterationState innen({5, 6}, "", &aussen);
    auto builder = IdentifierTemplateBuilder().uebernehme(parseIdentifierTemplate("F@e@e"));
    EXPECT_EQ(builder.build().resolve(innen), instanz("F", {6}, 5));
    EXPECT_EQ(builder.setUmgebend(true).build().resolve(innen), instanz("F", {2}, 1));
    EXPECT_EQ(builder.build().resolve(aussen), instanz("F", {2}, 1));  // nothing encloses it
}

TEST(IdentifierTemplate, BuilderTakesOverAllButTheSemanticIndex) {
    // The semantic index set beforehand survives uebernehme, while path, levels and column come
    // from the parsed template. Replacing "e" by 9 spares the Usb level, which still reads 3 from
    // the state.
    const IdentifierTemplate vorlage = IdentifierTemplateBuilder()
                                           .setSemanticIndex("eigener")
                                           .uebernehme(parseIdentifierTemplate("F@e@e@-4@e->S#\"fremder\""))
                                           .ersetzeZustandsIndizes(9)
                                           .build();
    EXPECT_EQ(beschreibe(vorlage.resolve({{3}, ""})), "F[9,-4,9]@3->S#eigener");
    // Index levels are counted without the Usb level, so with three of them 2 is the last valid
    // number.
    EXPECT_THROW(vorlage.getEbenenIntervall(3), std::out_of_range);
}

TEST(IdentifierTemplate, FromAnIdentifierIsRelativeUnlessItNamesAPath) {
    const IdentifierTemplate pfad = toIdentifierTemplate(instanz("/A/B/F", {2, 1}, 3));
    EXPECT_EQ(pfad.getEbenenSpezifikation(), (EbenenSpezifikation{{3, 3}, {2, 2}, {1, 1}}));
    EXPECT_FALSE(pfad.isRelativ());
    EXPECT_TRUE(toIdentifierTemplate(instanz("F", {1})).isRelativ());
}

TEST(IdentifierTemplate, OrdersByItsPiecesInTurn) {
    const auto parse = parseIdentifierTemplate;
    const auto wie = [&](const char* text) { return IdentifierTemplateBuilder().uebernehme(parse(text)); };
    // The name decides first, then the levels from left to right, where a shorter list precedes
    // its continuation and 1 precedes 1-2. After that a relative template comes before a plain one
    // and an enclosing one after it; column and semantic index come last, fields before quoted
    // keys.
    const IdentifierTemplate aufsteigend[] = {
        {},
        IdentifierTemplateBuilder().build(),
        parse("AA@9@9"),
        parse("B@1@9"),
        parse("B@2@1"),
        wie("B@2@1@1").setRelativ(true).build(),
        parse("B@2@1@1"),
        wie("B@2@1@1").setUmgebend(true).build(),
        parse("B@2@1@1->S"),
        parse("B@2@1@1#K@1"),
        parse("B@2@1@1#K@2"),
        parse("B@2@1@1#\"a\""),
        parse("B@2@1@1#\"b\""),
        parse("B@2@1-2"),
    };
    for (const auto& a : aufsteigend) {
        // Position in the array is the expected order, so each pair is tested both ways and each
        // template against itself.
        for (const auto& b : aufsteigend) EXPECT_EQ(a < b, &a < &b) << &a - aufsteigend << " " << &b - aufsteigend;
    }
}

}  // namespace
}  // namespace olvernrules_48_0::test
