#include "host/cli/Commands.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <utility>

#include <zlib.h>

#include "host/api/ResultCodes.h"
#include "host/cli/CheckOptions.h"
#include "host/cli/Report.h"
#include "host/print/PrintEngine.h"
#include "host/runtime/PluginModule.h"
#include "host/runtime/TaxOffices.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace ulvo::host::command {

using namespace plugin2::iface;

namespace {

/// The program lies in bin/ and the module in lib/ beside it.
std::string modulePath() {
    const platform::Result<std::string> program = platform::executablePath();
    if (!program.ok()) throw std::runtime_error("cannot find the program's own folder");
    return program.value.substr(0, program.value.rfind('/')) + "/../lib/libcheckZiBo.so";
}

/// The host with the plug-in loaded into it.
struct LoadedPlugin {
    explicit LoadedPlugin(Settings settings = {}, int logLevel = loglevel::error)
        : host(std::move(settings), logToStderr(logLevel)), module(modulePath()) {}

    Host host;
    PluginModule module;
};

void requireCount(Arguments arguments, std::size_t least, std::size_t most, const std::string& usage) {
    if (arguments.size() < least || arguments.size() > most) throw std::invalid_argument("usage: ulvohost " + usage);
}

std::string readPayload(const std::string& file) {
    platform::Result<std::string> xml = platform::readFile(file);
    if (xml.ok()) return std::move(xml.value);
    throw std::runtime_error("cannot read '" + file + (platform::exists(file) ? "'" : "': no such file"));
}

/// Gives the code of a call into the plug-in, or the general failure code when it throws.
template <typename Call>
int guarded(const Call& call) {
    try {
        return call();
    } catch (const std::exception& e) {
        writeLine(std::cerr, {std::string("ulvohost: the plug-in failed: ") + e.what()});
    } catch (...) {
        writeLine(std::cerr, {"ulvohost: the plug-in failed with an unknown exception"});
    }
    return resultcode::unbekannterFehler;
}

/// Names the files that were written, also when a later block fails, and gives the code of the print.
int print(IOlvernDataProcessingService& service, Request& request) {
    PrintEngine engine;
    const int code = guarded([&] { return service.print(request, nullptr, engine); });
    for (const std::string& path : engine.writtenFiles()) writeLine(std::cout, {"PDF", path});
    return code;
}

std::string unpack(const unsigned char* data, std::uint64_t unpackedSize, std::uint64_t compressedSize) {
    std::string text(unpackedSize, '\0');
    uLongf size = unpackedSize;
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size, data, compressedSize) != Z_OK ||
        size != unpackedSize) {
        throw std::runtime_error("the schema cannot be unpacked");
    }
    return text;
}

}  // namespace

int check(Arguments arguments) {
    const CheckOptions options = parseCheckOptions(arguments);
    const LoadedPlugin plugin(options.settings, options.logLevel);
    const auto service = plugin.module.dataProcessing(options.request.datenart);
    Request request(options.request, readPayload(options.file));

    TaxOffices taxOffices;
    ResultCollector results;
    const int code = guarded([&] { return readAndProcess(*service, request, taxOffices, results); });

    for (const Finding& finding : results.findings()) writeFinding(std::cout, finding);
    if (const auto& empfaenger = request.empfaenger()) {
        writeLine(std::cout, {"Empfaenger", empfaenger->id, empfaenger->name});
    }
    const bool printing = !options.request.pdfPfad.empty() && isAccepted(code);
    return writeResult(std::cout, printing ? print(*service, request) : code);
}

int services(Arguments arguments) {
    requireCount(arguments, 0, 0, "services");
    const LoadedPlugin plugin;
    for (const Registration& registration : plugin.module.registrations()) {
        std::string info;
        for (const auto& [key, value] : registration.info) info += (info.empty() ? "" : "; ") + key + "=" + value;
        writeLine(std::cout, {registration.datenart, std::to_string(static_cast<int>(registration.type)),
                              registration.exportName, info});
    }
    return exitstatus::accepted;
}

int info(Arguments arguments) {
    requireCount(arguments, 2, 2, "info KIND KEY");
    const LoadedPlugin plugin;
    std::string value;
    if (!plugin.module.processingInfo(arguments[0])->getProperty(arguments[1], value)) {
        throw std::invalid_argument(arguments[0] + " has no property '" + arguments[1] + "'");
    }
    writeLine(std::cout, {value});
    return exitstatus::accepted;
}

int lists(Arguments arguments) {
    requireCount(arguments, 1, 2, "lists KIND [FIELD]");
    const LoadedPlugin plugin;
    const auto service = plugin.module.selectList(arguments[0]);
    std::string xml;
    const int code = guarded([&] { return service->getSelectList(arguments.size() > 1 ? arguments[1] : "", xml); });
    if (code != resultcode::ok) return writeResult(std::cout, code);
    std::cout << xml << '\n';
    return exitstatus::accepted;
}

int schema(Arguments arguments) {
    requireCount(arguments, 1, 2, "schema KIND [NAME]");
    const LoadedPlugin plugin;
    const auto resolver = plugin.module.schemaResolver(arguments[0]);

    std::string name;
    if (arguments.size() > 1) {
        name = arguments[1];
    } else if (!resolver->getRootSchemaName(name)) {
        throw std::runtime_error(arguments[0] + " has no entry schema");
    }
    const unsigned char* data = nullptr;
    std::uint64_t unpackedSize = 0;
    std::uint64_t compressedSize = 0;
    if (!resolver->resolveSchema(name, data, unpackedSize, compressedSize)) {
        throw std::invalid_argument(arguments[0] + " has no schema '" + name + "'");
    }
    std::cout << unpack(data, unpackedSize, compressedSize);
    return exitstatus::accepted;
}

}  // namespace ulvo::host::command
