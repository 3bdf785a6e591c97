// Measures reading and processing through the loaded module against the floor: Xerces-C alone over the same bytes.

#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include "bench/GoalReporter.h"
#include "bench/Payloads.h"
#include "host/runtime/Host.h"
#include "host/runtime/PluginModule.h"
#include "host/runtime/Request.h"
#include "host/runtime/ResultCollector.h"
#include "host/runtime/TaxOffices.h"
#include "tests/support/Examples.h"
#include "util/xml/SafeReader.h"

namespace ulvo::bench {
namespace {

/// A new SAX2 parser with empty callbacks.
void barePass(benchmark::State& state, const Payload& payload) {
    // DefaultHandler ignores the content it receives, so the loop measures little besides parsing.
    // Schema checking is switched off to keep this a lower bound.
    xercesc::DefaultHandler handler;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::unique_ptr<xercesc::SAX2XMLReader> parser{xercesc::XMLReaderFactory::createXMLReader()};
        parser->setFeature(xercesc::XMLUni::fgXercesSchema, false);
        parser->setContentHandler(&handler);
        parser->setErrorHandler(&handler);
        parser->parse(util::xml::MemorySource(payload.xml, "bare"));
    }
}

/// The whole life of a request, on a service that exists already. Each thread has a service of its own.
void pluginPass(benchmark::State& state, const host::PluginModule& module, const Payload& payload) {
    // Service and tax offices are created before the loop, where the timer is not yet running, so
    // their cost stays out of the figure.
    const auto service = module.dataProcessing(payload.datenart);
    host::TaxOffices taxOffices;
    for ([[maybe_unused]] const auto iteration : state) {
        host::Request request({.datenart = payload.datenart}, payload.xml);
        host::ResultCollector results;
        const int code = host::readAndProcess(*service, request, taxOffices, results);
        // A pass that ends early or finds too little would look fast, so the outcome is checked on
        // each iteration. SkipWithError does not leave the loop by itself, hence the break; the
        // reporter then counts the benchmark as failed.
        if (code != payload.resultCode || results.findings().size() != payload.findings) {
            const std::string findings = std::to_string(results.findings().size());
            state.SkipWithError(("unexpected result " + std::to_string(code) + ", findings: " + findings).c_str());
            break;
        }
    }
}

// The names given here are the keys that GoalReporter::Finalize looks up, so a renamed benchmark
// loses its goal line without any error.
void registerBenchmarks(const host::PluginModule& module) {
    const auto bare = [](const std::string& work, const Payload& payload) {
        return benchmark::RegisterBenchmark(("bare/" + work).c_str(), barePass, payload)->Unit(benchmark::kMicrosecond);
    };
    const auto plugin = [&](const std::string& work, const Payload& payload) {
        // The library keeps copies of the arguments. std::cref makes it hold a reference to the
        // module instead, which therefore has to live until the benchmarks have run.
        return benchmark::RegisterBenchmark(("plugin/" + work).c_str(), pluginPass, std::cref(module), payload)
            ->Unit(benchmark::kMicrosecond);
    };

    bare("freischaltung", freischaltung(1'000));
    plugin("freischaltung", freischaltung(1'000));
    bare("liste/99999", liste(99'999, Rows::valid));
    // Two sizes, a factor of ten apart, show how the time grows with the rows. The bare pass is
    // needed only for the larger one.
    for (const std::size_t rows : {9'999, 99'999}) {
        plugin("liste/" + std::to_string(rows), liste(rows, Rows::valid));
        plugin("faulty/" + std::to_string(rows), liste(rows, Rows::faulty));
    }
    bare("antrag", antrag());
    plugin("antrag", antrag());
    // This second registration of the same work goes by the clock, as CPU time would hide threads
    // waiting for each other. The library names the variants bare/antrag/real_time/threads:1 and
    // threads:4, so they do not clash with the plain bare/antrag.
    bare("antrag", antrag())->UseRealTime()->Threads(1)->Threads(4);
    plugin("antrag", antrag())->UseRealTime()->Threads(1)->Threads(4);
}

/// A child starts with the peak of its parent, so call this while the program is still small.
double peakMiBOfUlvohost(const Payload& payload) {
    // The folder has to outlive the child process, which reads the payload from it.
    const test::TemporaryDirectory folder;
    const std::string file = folder.write("payload.xml", payload.xml);
    const test::ProgramOutput output = test::ulvohost({"check", payload.datenart, file});
    if (output.status != 0) throw std::runtime_error("ulvohost refused the payload: " + output.out + output.err);
    return static_cast<double>(output.peakKiB) / 1024;
}

bool run() {
    // The memory figure is taken first, before host, module and payloads enlarge this process. The
    // module is declared after the host and so is destroyed before it.
    GoalReporter reporter(peakMiBOfUlvohost(liste(99'999, Rows::valid)));
    const host::Host host;
    const host::PluginModule module(test::modulePath);
    registerBenchmarks(module);
    // Fails also if no benchmark matched the filter, since the library then returns 0. Missed
    // goals do not count.
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 && !reporter.failed();
}

}  // namespace
}  // namespace ulvo::bench

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    // Leftover arguments end the program with 2 before any measuring starts; errors during the run
    // give 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    return ulvo::bench::run() ? 0 : 1;
} catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
}
