// Takes bytes through read and process of every data kind of the loaded module.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/ResultCodes.h"
#include "host/runtime/Host.h"
#include "tests/fuzz/Require.h"
#include "tests/support/Examples.h"
#include "tests/support/Outcome.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace ulvo::test {
namespace {

namespace resultcode = plugin2::iface::resultcode;

/// The first code of the example.
constexpr std::string_view secret = "K7QM-2XRD-9TFH";

/// False once the fuzzer has copied or moved the code to where it is no secret, such as a ticket.
bool holdsSecret(std::string_view xml) {
    const std::size_t at = xml.find(secret);
    return at != xml.npos && at == xml.rfind(secret) && xml.substr(0, at).ends_with("<Freischaltcode>");
}

class Target {
public:
    void run(const std::string& xml) {
        guardSecret_ = holdsSecret(xml);
        for (const char* kind : alleDatenarten) {
            const Outcome outcome = outcomeOf(module_, {.datenart = kind, .testfall = xml.size() % 2 == 0}, xml);
            require(outcome.code != resultcode::ok || outcome.findings.empty(), "accepted in spite of findings");
            require(outcome.code != resultcode::ok || !outcome.empfaenger.empty(), "accepted without a recipient");
            require(outcome.code != resultcode::fehlerGefunden || !outcome.findings.empty(),
                    "refused without a reason");
        }
    }

private:
    void inspect(const std::string& line) const {
        require(!guardSecret_ || line.find(secret) == line.npos, line);
        require(!line.starts_with("Aufruf des Validators scheiterte"), line);
    }

    bool guardSecret_ = false;
    host::Host host_{withRuleLog(), [this](int /*level*/, const std::string& line) { inspect(line); }};
    host::PluginModule module_{modulePath};
};

std::string mutateBytes(std::string text, std::size_t maxSize) {
    const std::size_t size = std::min(text.size(), maxSize);
    text.resize(maxSize);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, maxSize));
    return text;
}

/// Blind changes seldom get past the parser. So where an element starts, this changes its text, or drops or copies it.
std::string mutate(std::string xml, std::size_t maxSize, std::minstd_rand random) {
    const auto somewhere = [&] { return random() % (xml.size() + 1); };
    const std::size_t begin = xml.find('<', somewhere());
    const std::size_t nameEnd = xml.find_first_of(" >", begin);
    const std::size_t tagEnd = xml.find('>', nameEnd);
    if (tagEnd == xml.npos) return mutateBytes(std::move(xml), maxSize);

    const std::string endTag = "</" + xml.substr(begin + 1, nameEnd - begin - 1) + '>';
    const std::size_t contentEnd = xml.find(endTag, tagEnd);
    if (contentEnd == xml.npos) return mutateBytes(std::move(xml), maxSize);

    const std::string element = xml.substr(begin, contentEnd + endTag.size() - begin);
    const std::string text = xml.substr(tagEnd + 1, xml.find('<', tagEnd) - tagEnd - 1);
    switch (random() % 6) {
        case 0:
            return xml.erase(begin, element.size());
        case 1:
            return xml.insert(begin, element);
        case 2:
            return xml.insert(std::min(xml.find('<', somewhere()), xml.size()), element);
        default:
            return xml.replace(tagEnd + 1, text.size(), mutateBytes(text, text.size() + 16));
    }
}

}  // namespace
}  // namespace ulvo::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: libFuzzer holds on to the module's coverage counters until the process ends.
    static auto* const target = new ulvo::test::Target;
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    char* const bytes = reinterpret_cast<char*>(data);
    return ulvo::test::mutate({bytes, size}, maxSize, std::minstd_rand(seed)).copy(bytes, maxSize);
}
