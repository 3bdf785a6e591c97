/*
 * Assembles the checks that a request of an OlvernKVT data kind goes through. The constructor
 * builds two nested sequences: an inner one for a single data block, and an outer one for the
 * request, which contains the inner one as a loop step. After that, execute only delegates to the
 * outer sequence, so the order of the add calls is the order of the steps.
 */
#include "comp/plugins/checkZiBo/OlvernKVTProcessingSteps.h"

#include <string_view>
#include <utility>

#include "comp/ulvoozu2/steps/BlockChecks.h"
#include "comp/ulvoozu2/steps/CheckEmpfaenger.h"
#include "comp/ulvoozu2/steps/LoopNutzdaten.h"
#include "comp/ulvoozu2/steps/OzuValidator.h"
#include "comp/ulvoozu2/steps/RequestChecks.h"
#include "rules/core/controller/IXQValidator.h"

namespace ulvo::zibo {

using namespace ozu2;

namespace {

// Names must match exactly; one that is not listed falls back to "2". The version is independent
// of the number in the validator's name: SpezRechtListe accepts "7", although its validator ends
// in _3.
const char* erlaubteVersion(std::string_view datenart) {
    constexpr std::pair<std::string_view, const char*> versionen[] = {
        {"SpezRechtListe", "7"},         {"SpezRechtAntrag", "3"},    {"SpezRechtStorno", "3"},
        {"SpezRechtFreischaltung", "1"}, {"SpezRechtTeilnahme", "1"},
    };
    constexpr const char* versionAndererDatenarten = "2";
    for (const auto& [name, version] : versionen) {
        if (name == datenart) return version;
    }
    return versionAndererDatenarten;
}

}  // namespace

OlvernKVTProcessingSteps::OlvernKVTProcessingSteps(const olvernrules_48_0::IXQValidator* validator,
                                                   std::string datenart, const DataProcessingInfo& info)
    : steps_("ZiBo-Verarbeitung"), datenart_(std::move(datenart)) {
    auto jeBlock = std::make_unique<NutzdatenProcessingSteps>("");
    jeBlock->add(std::make_unique<CheckEmpfaenger>(info));
    jeBlock->add(std::make_unique<CheckNdhZusatzInfo>());
    // Uses the member, because the parameter datenart has already been moved from.
    jeBlock->add(createVersionCheck(datenart_));
    // The validator is dereferenced here, while the pipeline is being built, so null is not
    // allowed even if no block follows.
    jeBlock->add(std::make_unique<CheckEingefuegtKennzeichen>(validator->getMeta()));
    jeBlock->add(std::make_unique<OzuValidator>(validator));

    steps_.add(std::make_unique<CheckMaxNumSammeldaten>(info, CheckMaxNumSammeldaten::ohneFehlerId));
    steps_.add(std::make_unique<CheckNutzdatenTickets>());
    steps_.add(std::make_unique<CheckPrintWriteAccess>());
    // Hands the finished inner sequence to the loop step, which owns it from here on; jeBlock is
    // empty afterwards, so block checks have to be added above.
    steps_.add(std::make_unique<LoopNutzdaten>(std::move(jeBlock)));
    steps_.add(std::make_unique<AnreichernEmpfaenger>());
}

// Pairs the getter for the version in the data with the one value allowed. For SpezRechtAntrag
// that is "3", and another version is tied to the code datenartVersionFalsch. Being static, it
// works without a pipeline.
std::unique_ptr<CheckContent> OlvernKVTProcessingSteps::createVersionCheck(const std::string& datenart) {
    return std::make_unique<CheckContent>("Version", &OZUDaten::getDatenartVersion, erlaubteVersion(datenart),
                                          resultcode::datenartVersionFalsch);
}

}  // namespace ulvo::zibo
