/*
 * Checks how packed CSV texts become tables of named columns. The cache unpacks and parses its
 * list on construction, so faulty data already fails there, while an unknown table name fails only
 * on lookup.
 */
#include <gtest/gtest.h>

#include "rules/core/meta/ITableCache.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/GepackteTabelle.h"

namespace olvernrules_48_0::test {
namespace {

TEST(ITableCache, ReadsColumnsOfTrimmedValues) {
    const struct {
        const char* text;
        ITableCache::Tabelle tabelle;
    } cases[] = {
        {" a ;\tb\r\n1 ; 2\r\n\n3;4", {{"a", {"1", "3"}}, {"b", {"2", "4"}}}},
        {"a;;c\n1;2;\n;;3\n", {{"a", {"1", ""}}, {"", {"2", ""}}, {"c", {"", "3"}}}},
        {"a;b", {{"a", {}}, {"b", {}}}},
        {"a\n\r\n", {{"a", {""}}}},
    };
    // A completely empty line is skipped, but one holding only a carriage return counts as a row
    // with one empty cell. Columns without a name are kept under the empty text.
    for (const auto& c : cases) EXPECT_EQ(GepackteTabelle("T", c.text).cache().getTabelle("T"), c.tabelle) << c.text;
}

TEST(ITableCache, FindsTheFirstTableOfAName) {
    const GepackteTabelle erste("T", "a\n1"), zweite("T", "a\n2"), andere("U", "a\n3");
    // The empty entry at the end terminates the list, as the cache receives no length.
    const TabellenInfo liste[] = {erste.info(), zweite.info(), andere.info(), {}};
    const ITableCache cache(liste);

    EXPECT_EQ(cache.getTabelle("T").at("a").at(0), "1");
    EXPECT_EQ(cache.getTabelle("U").at("a").at(0), "3");
    // The message comes from the standard library's map, so it depends on the library in use.
    EXPECT_EQ(thrownMessage<std::out_of_range>([&] { cache.getTabelle("V"); }), "invalid map<K, T> key");
}

TEST(ITableCache, RefusesARowThatDoesNotFitTheHeader) {
    EXPECT_EQ(thrownMessage([] { GepackteTabelle("T", "a;b\n1;2;3").cache(); }),
              "Erroneous csv-file T values 1;2;3 do not correspond to header size 2");
    // The carriage return line makes one cell, which fits a one-column header but not this one.
    EXPECT_EQ(thrownMessage([] { GepackteTabelle("T", "a;b\r\n\r\n").cache(); }),
              "Erroneous csv-file T values \r do not correspond to header size 2");
}

TEST(ITableCache, RefusesDataOfAnotherSize) {
    const GepackteTabelle tabelle("T", "a;b");
    TabellenInfo liste[] = {tabelle.info(), {}};
    // The text has 3 bytes. A stated size of 5 unpacks without a zlib error but fails the length
    // comparison; a size of 2 makes the buffer too small, which zlib reports as -5.
    liste[0].groesse = 5;
    EXPECT_EQ(thrownMessage([&] { ITableCache{liste}; }), "0 != Z_OK || 3 != static_cast<uLongf>(5)");
    liste[0].groesse = 2;
    EXPECT_EQ(thrownMessage([&] { ITableCache{liste}; }), "-5 != Z_OK || 2 != static_cast<uLongf>(2)");
}

}  // namespace
}  // namespace olvernrules_48_0::test
