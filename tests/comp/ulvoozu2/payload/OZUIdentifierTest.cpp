/*
 * Covers the identifier of a field instance, made of a path, at least one index and a USB number,
 * with its ordering, its ways of construction and its two text forms. The tables pair identifiers
 * with expected results, and most failure messages print the short form, which is itself tested
 * further down.
 */
#include <limits>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "comp/ulvoozu2/payload/OZUIdentifier.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/Musterart.h"

namespace ulvo::ozu2 {
namespace {

using olvernrules_48_0::test::musterart;
using Indizes = std::vector<int>;

// The array is listed in ascending order, so the addresses of two elements give the expected
// result of comparing them. Paths compare as unsigned bytes, which puts "/B" before "/a" and
// "\xC3" after "/z". Indices compare as numbers, so 9 comes before 10, and a prefix comes before
// the longer list.
TEST(OZUIdentifier, OrdersByPathBytesThenUsbThenIndices) {
    const OZUIdentifier aufsteigend[] = {
        {"/B", {9}, 9}, {"/a", {1, 2}}, {"/a", {1, 2, 1}}, {"/a", {1, 9}},     {"/a", {1, 10}},
        {"/a", {1}, 1}, {"/a/b", {1}},  {"/z", {1}},       {"/\xC3\xA4", {1}},
    };
    for (const auto& a : aufsteigend) {
        for (const auto& b : aufsteigend) {
            EXPECT_EQ(a < b, &a < &b) << toKurzkennung(a) << ' ' << toKurzkennung(b);
            EXPECT_EQ(a == b, &a == &b) << toKurzkennung(a) << ' ' << toKurzkennung(b);
        }
    }
}

// Without indices, false gives the short {1, 1} and true gives one index per step. The metadata
// turn a bare name into its full path, also with one index per step.
TEST(OZUIdentifier, StandsForTheFirstInstanceUnlessIndicesAreGiven) {
    EXPECT_EQ(OZUIdentifier(nullptr), OZUIdentifier("", {1, 1}, -2));
    EXPECT_EQ(OZUIdentifier("/A/B/C", false).getIndizes(), (Indizes{1, 1}));
    EXPECT_EQ(OZUIdentifier("/A/B/C", true).getIndizes(), (Indizes{1, 1, 1}));
    EXPECT_EQ(OZUIdentifier("/A/B/C", {1}).getIndizes(), Indizes{1});
    EXPECT_EQ(OZUIdentifier("Betrag", musterart()), OZUIdentifier("/Kopf/Posten/Betrag", {1, 1, 1}));
}

// A foreign implementation of the interface must be copied by its getters alone.
TEST(OZUIdentifier, CopiesAnyIdentifierThatHasAnIndex) {
    struct Fremd final : IIdentifier {
        const std::string& getPfad() const override { return pfad; }
        const Indizes& getIndizes() const override { return indizes; }
        int getUsb() const override { return 3; }
        IIdentifier* clone() const override { return new Fremd(*this); }
        std::string pfad = "/A/B";
        Indizes indizes{2, 7};
    } fremd;

    OZUIdentifier feld(&fremd);
    // clone returns a raw pointer; the temporary owner deletes the copy once the comparison is
    // done.
    EXPECT_EQ(OZUIdentifier("/A/B", {2, 7}, 3), *std::unique_ptr<IIdentifier>(feld.clone()));

    fremd.pfad = "/C";
    fremd.indizes.clear();
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { feld.assign(fremd); }),
              "Es muss immer mindestens ein Index angegeben werden");
    // The check for an index comes before any change, so a failed assign keeps the old path.
    EXPECT_EQ(feld.getPfad(), "/A/B");
}

// When there are fewer or more indices than steps, only the first and the last index are placed:
// {1, 3} on four steps gives [1], [*], [*], [3]. Negative indices become 0 in the XPath but stay
// as they are in the short form. Text before the first slash is dropped, and a path without a
// slash has no XPath.
TEST(OZUIdentifier, IsWrittenAsIndexedPathAndShortForm) {
    const struct {
        OZUIdentifier feld;
        const char* xpath;
        const char* kurz;
    } cases[] = {
        {{"/A/B/C/Jahr", {1, 3}}, "/A[1]/B[*]/C[*]/Jahr[3]", "Jahr/1.3"},
        {{"/A/B", {2, 5, 7}, 3}, "/A[2]/B[7]", "B/2.7@3"},
        {{"/A/B/C", {1}}, "/A[*]/B[*]/C[1]", "C/1.1"},
        {{"/A/B", {-5, -5}, std::numeric_limits<int>::min()}, "/A[0]/B[0]", "B/-5.-5@-2"},
        {{"x/A", {4}}, "/A[4]", "A/4.4"},
        {{"Kz", {2, 7}}, "", "Kz/2.7"},
        {{}, "", "/1.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toIndexedXPath(c.feld), c.xpath);
        EXPECT_EQ(toKurzkennung(c.feld), c.kurz);
    }
}

// The message of the inner lookup is appended to the outer one, so both name the field.
TEST(OZUIdentifier, NamesAFieldThatTheMetaDataLack) {
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { getPfadName("Nix", musterart()); }),
              "Es liegen keine entsprechenden Meta-Informationen zum Feld \"Nix\" vor: "
              "Meta-Informationen zum Feld \"Nix\" koennen nicht geladen werden");
}

}  // namespace
}  // namespace ulvo::ozu2
