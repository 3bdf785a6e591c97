/*
 * Turns one print job into one PDF file. The template is parsed and rendered completely in memory,
 * and only then are the bytes written, so a faulty template never touches the target. Rendering
 * fills one store of global variables, first with starting values and then from the template's own
 * steps; after that the conditions choose the layout elements, which are prepared and drawn page
 * by page. A `PrintError` ends in `erstellePdf` as a log line and a result code.
 */
#include "host/print/PrintEngine.h"

#include <algorithm>
#include <string_view>

#include "host/api/ResultCodes.h"
#include "host/api/print/PrintContext.h"
#include "host/api/print/PrintLog.h"
#include "host/print/PrintError.h"
#include "host/print/PrintTemplate.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace ulvo::host {

using namespace plugin2::iface;
using print2::logToHost;

namespace {

constexpr std::string_view engineVersion = "1, 0, 0, 0";

namespace variable {
// Templates write these names inside `${...}`, so a renamed one would print as nothing there.
constexpr std::string_view ticket = "nutzdaten.ticket";
constexpr std::string_view pageNumber = "haru.seitennummer";
constexpr std::string_view pageCount = "haru.seitengesamt";
}  // namespace variable

// These values are set before the template's steps run, so fixations, definitions and conditions
// can already read them. `render` gives the same store to the format state and to
// `PrintVariables`.
print2::BaseIntrusivePtr<print2::FormatStateVariables> startingVariables(const IPrintDaten& daten) {
    using print2::businesslogic::Druckmodus;
    auto global = print2::makeObject<print2::FormatStateVariables>();
    global->setIntVariable(print2::contextkey::betriebsmodus, print2::betriebsmodus::client);
    global->setStringVariable(print2::contextkey::printVersion, engineVersion);
    global->setStringVariable(variable::ticket, daten.getNutzdatenblock()->getNutzdatenTicket());
    setDruckmodus(*global, daten.getProcessingParameters()->isVorschau() ? Druckmodus::preview : Druckmodus::live);
    return global;
}

// Works in two passes, because the total has to be known before the first page is drawn. `prepare`
// tells how many pages an element fills, and the largest number counts: 0, 3 and 1 give three
// pages.
void drawPages(const std::vector<LayoutElement*>& elements, LayoutContext context) {
    std::size_t filledPages = 0;
    for (LayoutElement* element : elements) filledPages = std::max(filledPages, element->prepare(context));

    // If no element fills a page, one page is still made. It is marked as empty, since index 0 is
    // not below 0 filled pages.
    const std::size_t pageCount = std::max<std::size_t>(filledPages, 1);
    context.variables.set(variable::pageCount, std::to_string(pageCount));
    for (std::size_t index = 0; index < pageCount; ++index) {
        // Has to precede the drawing: a variable defined with a waiting reference to the page
        // number reads it when it is printed.
        context.variables.set(variable::pageNumber, std::to_string(index + 1));
        context.document.addPage();
        const Page page{.index = index, .empty = index >= filledPages};
        // Later elements are drawn over earlier ones.
        for (const LayoutElement* element : elements) element->draw(context, page);
    }
}

std::string render(const PrintTemplate& vorlage, IPrintDaten& daten) {
    using DataSetService = print2::DataSetServiceULvODataImpl;
    const auto global = startingVariables(daten);
    print2::FormatState state;
    state.setVariableStore(print2::FormatState::globalScope, global);
    // Registered before `setVariables`, because fixations get the state and may ask it for this
    // service.
    state.setService(DataSetService::getDataSetServiceName(), print2::makeObject<DataSetService>(&daten));

    PrintVariables variables(*global);
    vorlage.setVariables(state, variables);

    PdfDocument document;
    // The conditions are asked while the arguments are built, after all variables are set and
    // before any element is prepared. The elements still belong to `vorlage`, which outlives the
    // call.
    drawPages(vorlage.chooseElements(state), {.daten = daten, .variables = variables, .document = document});
    // Asked after all drawing, so one warning covers the whole print however many characters were
    // replaced.
    if (document.hasReplacedCharacters()) {
        logToHost(loglevel::warning, "Zeichen, die der Schrift des PDF fehlen, wurden durch '?' ersetzt");
    }
    return document.save();
}

}  // namespace

int PrintEngine::erstellePdf(IProcessingData& daten, IPrintDaten& druckdaten, print2::ObjectFactory& factory,
                             const PropertyList& /*eigenschaften*/, const std::string& vorlage, bool /*mehrereBloecke*/,
                             void* /*reserviert*/, bool /*flag*/) {
    // For any other target the name is the bare ticket, which must not be taken for a path.
    if (daten.getParameters().getPdfZiel() != IProcessingParameters::pdfZielDatei) {
        logToHost(loglevel::error, "Ein PDF kann nur in eine Datei gedruckt werden");
        return resultcode::nichtUnterstuetzt;
    }
    try {
        return write(druckdaten.getProtocolFileName(), render(PrintTemplate(vorlage, factory), druckdaten));
    } catch (const PrintError& e) {
        logToHost(loglevel::error, e.what());
        return resultcode::unbekannterFehler;
    }
}

int PrintEngine::write(const std::string& path, const std::string& pdf) {
    const platform::Result<std::string> native = platform::nativePath(path);
    // Holds the error of whichever step failed; a path that cannot be converted is never written
    // to.
    const platform::Error error = native.ok() ? platform::writeFileAtomically(path, pdf) : native.error;
    if (error != platform::Error::none) {
        logToHost(loglevel::error, "Die PDF-Datei \"" + (native.ok() ? native.value : path) +
                                       "\" kann nicht geschrieben werden, Systemfehler " +
                                       std::to_string(static_cast<int>(error)));
        return resultcode::pdfNichtSchreibbar;
    }
    // Reached only after a successful write, so failed targets do not appear in the list.
    writtenFiles_.push_back(native.value);
    return resultcode::ok;
}

}  // namespace ulvo::host
