/*
 * Checks when PrintVariables resolves ${name}: define() does so at once, the escaped \${name}
 * waits until expand(), and text stored by set() is inserted without being read for references.
 */
#include <gtest/gtest.h>

#include "host/print/PrintVariables.h"

namespace ulvo::host {
namespace {

TEST(PrintVariables, ReadsReferencesInTheTemplatesTextOnly) {
    print2::SimplyTypedMap store;
    PrintVariables variables(store);
    variables.set("a", "1");
    variables.set("value", R"(${a} \${a} $)");
    variables.define("early", "${a}");
    variables.define("late", R"(\${a})");
    // The "$" that ends value and the "{a}" after it join into "${a}", which must stay text
    // because part of it came from a value.
    variables.define("mixed", "${late}/${value}{a}");
    variables.define("replaced", R"(\${a})");
    variables.set("replaced", "new");
    // Refers to itself, so expanding it must come to an end; the expected result is "!!".
    variables.define("self", R"(${self}\${self}!)");
    // Changed after the definitions: early keeps 1, while late now gives 2.
    variables.set("a", "2");

    const struct {
        const char* source;
        const char* text;
    } cases[] = {
        {"<${a}${a}>", "<22>"},
        {"<${unset}>", "<>"},
        {"$a {a} ${a", "$a {a} ${a"},
        {"${early} ${late}", "1 2"},
        {"${mixed}", R"(2/${a} \${a} ${a})"},
        {"${replaced}", "new"},
        {"${self}", "!!"},
    };
    for (const auto& c : cases) EXPECT_EQ(variables.expand(c.source), c.text) << c.source;
}

}  // namespace
}  // namespace ulvo::host
