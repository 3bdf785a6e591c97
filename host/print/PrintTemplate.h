#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/api/print/FormatFixationExternalClass.h"
#include "host/print/Conditions.h"
#include "host/print/LayoutClasses.h"

namespace ulvo::host {

/// A print template, read for one print; resources/zibo.xml shows the format.
class PrintTemplate {
public:
    /// Makes every class that the text names, also in alternatives that will not be chosen, so that a fault shows
    /// whatever is printed. Fixations and conditions come from `factory` or are the host's own. Throws `PrintError`.
    PrintTemplate(std::string_view xml, const print2::ObjectFactory& factory);

    /// Runs the fixations and defines the global variables, in the order of the text.
    void setVariables(print2::FormatState& state, PrintVariables& variables) const;
    /// Asks the conditions, and gives what is to be printed from back to front. The elements stay the template's.
    std::vector<LayoutElement*> chooseElements(print2::FormatState& state) const;

private:
    struct Definition {
        std::string name;
        std::string source;
    };
    struct Fixation {
        print2::BaseIntrusivePtr<print2::FormatFixationExternalClass> object;
        std::list<std::string> exportNames;
        std::vector<Definition> parameters;
    };
    struct Alternative {
        print2::BaseIntrusivePtr<Condition> condition;  ///< Null for a fixed `vorlage`.
        std::vector<std::unique_ptr<LayoutElement>> elements;
    };
    class Reader;

    static void run(const Fixation& fixation, print2::FormatState& state, PrintVariables& variables);

    std::vector<std::variant<Fixation, Definition>> steps_;
    std::map<std::string, std::vector<Alternative>> layouts_;
    std::vector<std::string> outputs_;  ///< Keys of `layouts_`.
};

}  // namespace ulvo::host
