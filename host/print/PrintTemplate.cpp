/*
 * Turns the XML of a template into three parts: steps that set variables, layouts under their
 * names, and the outputs that name the layouts to print. The constructor does all the reading
 * through `Reader`, so unknown classes, names and elements are refused before anything runs.
 * Afterwards `setVariables` has to come before `chooseElements`, because conditions may read what
 * the steps have set. A layout is a list of alternatives, and the first one whose condition holds
 * is printed.
 */
#include "host/print/PrintTemplate.h"

#include <algorithm>
#include <utility>

#include "host/api/print/PrintUtil.h"

namespace ulvo::host {

using print2::BaseIntrusivePtr;

// Lives only while the constructor runs. The registered classes and the host's factory go with it,
// while the objects made from them stay in the template.
class PrintTemplate::Reader {
public:
    Reader(PrintTemplate& target, const print2::ObjectFactory& factory) : target_(target), factory_(factory) {
        registerHostConditions(hostFactory_);
    }

    // Layouts need the registered classes, and outputs need the names of the layouts. Reading by
    // kind lets a text put `fixierungen` before `formatvorlagen`.
    void read(const TemplateElement& root) {
        if (root.name != "ulvoprint") root.refuseAsUnknown();
        // Each kind of section needs only those before it in this list, wherever they stand in the text.
        const auto& sections =
            root.childrenNamed({"registrierklasse", "konfigurationen", "laufdaten", "formatvorlagen", "fixierungen"});
        // Sections of the same kind are read in the order of the text, so their entries join up.
        const auto forEach = [&](std::string_view name, const auto& readSection) {
            for (const TemplateElement& section : sections) {
                if (section.name == name) readSection(section);
            }
        };
        forEach("registrierklasse", [&](const auto& section) { classes_.add(section); });
        // Every configuration gives the same PDF here, and running data are laid out by a flow area.
        forEach("konfigurationen", [](const auto& section) { section.childrenNamed({"konfiguration"}); });
        forEach("laufdaten", [](const auto& section) { section.requireNoChildren(); });
        forEach("formatvorlagen", [&](const auto& section) { readLayouts(section); });
        forEach("fixierungen", [&](const auto& section) { readSteps(section); });
        // Checked after all sections, since the outputs may be spread over several of them.
        if (target_.outputs_.empty()) root.refuse("es gibt keine ausgabe");
    }

private:
    void readLayouts(const TemplateElement& section) {
        for (const TemplateElement& layout : section.childrenNamed({"vorlage", "bedingtevorlage"})) {
            // Makes an empty list under the name, or finds the one already there. A `vorlage` and
            // a `bedingtevorlage` share the names, so neither can replace the other.
            const auto [entry, isNew] = target_.layouts_.try_emplace(layout.required("name"));
            if (!isNew) layout.refuse("die Vorlage " + entry->first + " gibt es schon");
            if (layout.name == "vorlage") {
                // A fixed layout becomes a list with one alternative and no condition, which
                // `chooseElements` takes as holding.
                entry->second.push_back({.condition{}, .elements = readElements(layout)});
                continue;
            }
            // Several `alternativen` lists of one layout are joined into one. The order matters,
            // since the first alternative that holds wins.
            for (const TemplateElement& list : layout.childrenNamed({"alternativen"})) {
                for (const TemplateElement& alternative : list.childrenNamed({"alternative"})) {
                    entry->second.push_back(readAlternative(alternative));
                }
            }
        }
    }

    Alternative readAlternative(const TemplateElement& alternative) const {
        const auto& parts = alternative.childrenNamed({"bedingung", "vorlage"});
        // `childrenNamed` checks names but neither number nor order, so two conditions without a
        // layout would pass it and are refused here.
        if (parts.size() != 2 || parts[0].name != "bedingung" || parts[1].name != "vorlage") {
            alternative.refuse("erwartet werden eine bedingung und eine vorlage");
        }
        parts[0].requireNoChildren();
        const auto condition = create<Condition>(parts[0], "auswerten");
        // The condition gets all attributes of its element, including the one that names its
        // class.
        condition->setParameters(parts[0].attributes);
        return {.condition = condition, .elements = readElements(parts[1])};
    }

    // Keeps the order of the text, which is the order of drawing. Each element is held by its own
    // pointer, so its address stays the same when the lists grow or move.
    std::vector<std::unique_ptr<LayoutElement>> readElements(const TemplateElement& layout) const {
        std::vector<std::unique_ptr<LayoutElement>> elements;
        for (const TemplateElement& child : layout.children) elements.push_back(classes_.create(child));
        return elements;
    }

    // Fixations and definitions go into one list, because each may use variables set by those
    // before it. A section with two variables followed by a fixation gives three steps. Outputs
    // are kept apart, so their place among the steps has no effect.
    void readSteps(const TemplateElement& section) {
        for (const TemplateElement& step : section.childrenNamed({"fixierungsklasse", "globalevariablen", "ausgabe"})) {
            if (step.name == "fixierungsklasse") {
                target_.steps_.emplace_back(readFixation(step));
            } else if (step.name == "globalevariablen") {
                for (Definition& definition : readDefinitions(step)) target_.steps_.emplace_back(std::move(definition));
            } else {
                step.requireNoChildren();
                const std::string& name = step.required("vorlageRef");
                // The layouts are complete by now, so an unknown name is a fault of the text.
                // `chooseElements` relies on this check when it looks the names up.
                if (!target_.layouts_.contains(name)) step.refuse("die Vorlage " + name + " ist unbekannt");
                target_.outputs_.push_back(name);
            }
        }
    }

    Fixation readFixation(const TemplateElement& element) const {
        Fixation fixation{.object = create<print2::FormatFixationExternalClass>(element, "klassenname"),
                          .exportNames{},
                          .parameters = readDefinitions(element)};
        // Optional: without the attribute the fixation is run with an empty list of names.
        if (const std::string* names = element.find("exportvariablen")) {
            print2::PrintUtil_splitStringX(*names, ",", fixation.exportNames);
        }
        return fixation;
    }

    // The texts are kept with their references unresolved, since the values are known only when
    // the step runs.
    static std::vector<Definition> readDefinitions(const TemplateElement& parent) {
        std::vector<Definition> definitions;
        for (const TemplateElement& variable : parent.childrenNamed({"variable"})) {
            variable.requireNoChildren();
            definitions.push_back({.name = variable.required("varname"), .source = variable.required("varstringwert")});
        }
        return definitions;
    }

    template <typename T>
    BaseIntrusivePtr<T> create(const TemplateElement& element, const std::string& attribute) const {
        const std::string& name = element.required(attribute);
        // The caller's factory is asked first, so its class wins over one of the host with the
        // same name. Only when both give null is the name refused; `refuse` throws, so no return
        // is needed after it.
        for (const print2::ObjectFactory* factory : {&factory_, &hostFactory_}) {
            if (BaseIntrusivePtr<T> object = factory->create<T>(name)) return object;
        }
        element.refuse("die Klasse " + name + " ist unbekannt");
    }

    PrintTemplate& target_;
    const print2::ObjectFactory& factory_;
    print2::ObjectFactory hostFactory_;
    LayoutClasses classes_;
};

// The parsed tree is gone after this statement, so the reader has to copy what the template keeps.
// If it throws, no half-read template remains.
PrintTemplate::PrintTemplate(std::string_view xml, const print2::ObjectFactory& factory) {
    Reader(*this, factory).read(TemplateElement::parse(xml));
}

void PrintTemplate::setVariables(print2::FormatState& state, PrintVariables& variables) const {
    for (const auto& step : steps_) {
        if (const auto* definition = std::get_if<Definition>(&step)) {
            variables.define(definition->name, definition->source);
        } else {
            run(std::get<Fixation>(step), state, variables);
        }
    }
}

// Parameters are expanded only now, so they see the exports and definitions of all earlier steps.
void PrintTemplate::run(const Fixation& fixation, print2::FormatState& state, PrintVariables& variables) {
    print2::SimplyTypedMap parameters;
    for (const auto& [name, source] : fixation.parameters) parameters.setStringVariable(name, variables.expand(source));
    print2::SimplyTypedMap exports;
    fixation.object->evaluate(&state, fixation.exportNames, &parameters, &exports);
    // Takes every entry that the fixation has put into the map, without comparing it with
    // `exportNames`. Going through `variables` instead of the store also drops a waiting
    // definition of the same name.
    for (const auto& [name, value] : exports.getEntries()) variables.set(name, value);
}

std::vector<LayoutElement*> PrintTemplate::chooseElements(print2::FormatState& state) const {
    // A missing condition counts as true. The search stops at the first alternative that holds, so
    // conditions after it are not evaluated.
    const auto holds = [&](const Alternative& a) { return !a.condition || a.condition->evaluate(&state); };
    std::vector<LayoutElement*> elements;
    for (const std::string& name : outputs_) {
        const std::vector<Alternative>& alternatives = layouts_.at(name);
        const auto chosen = std::ranges::find_if(alternatives, holds);
        // When no alternative holds, this output adds nothing and the next one is tried. A layout
        // named by two outputs gives its elements twice.
        if (chosen == alternatives.end()) continue;
        for (const auto& element : chosen->elements) elements.push_back(element.get());
    }
    return elements;
}

}  // namespace ulvo::host
