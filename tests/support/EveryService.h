#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/print/PrintEngine.h"
#include "tests/support/Examples.h"
#include "tests/support/Outcome.h"

namespace ulvo::test {

/// The answers of the property, select-list and schema services, in the place of findings.
inline Outcome askSmallServices(const host::PluginModule& module, const std::string& kind) {
    std::string verfahren;
    module.processingInfo(kind)->getProperty("verfahren", verfahren);

    const auto resolver = module.schemaResolver(kind);
    std::string schema;
    const unsigned char* data = nullptr;
    std::uint64_t unpackedSize = 0;
    std::uint64_t compressedSize = 0;
    resolver->getRootSchemaName(schema);
    resolver->resolveSchema(schema, data, unpackedSize, compressedSize);

    std::string lists;
    return {module.selectList(kind)->getSelectList("", lists), {verfahren, schema, std::to_string(unpackedSize)}};
}

/// Reads and prints the example of a kind; the names of the files stand in the place of findings.
inline Outcome printExample(const host::PluginModule& module, const std::string& kind, const Pause& pause = noPause) {
    const TemporaryDirectory folder;
    const auto service = module.dataProcessing(kind);
    host::Request request({.datenart = kind, .pdfPfad = folder / "a.pdf"}, example(kind));
    service->readNutzdaten(request);

    host::PrintEngine engine;
    pause();
    Outcome outcome{service->print(request, nullptr, engine)};
    for (const std::string& path : engine.writtenFiles()) outcome.findings.push_back(path.substr(path.rfind('/') + 1));
    return outcome;
}

/// Makes the module build all that it builds on first use: every service of every kind, with a valid payload, one
/// with findings and a malformed one, and a print.
inline std::vector<Outcome> useEveryService(const host::PluginModule& module, const Pause& pause = noPause) {
    const std::string faulty = example("SpezRechtAntrag-fehlerhaft");
    std::vector<Outcome> outcomes;
    for (const std::string kind : alleDatenarten) {
        const std::string valid = example(kind);
        for (const std::string& xml : {valid, faulty, valid.substr(0, valid.size() / 2)}) {
            outcomes.push_back(outcomeOf(module, {kind}, xml, pause));
        }
        outcomes.push_back(printExample(module, kind, pause));
        pause();
        outcomes.push_back(askSmallServices(module, kind));
    }
    return outcomes;
}

}  // namespace ulvo::test
