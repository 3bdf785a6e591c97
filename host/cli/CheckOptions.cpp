#include "host/cli/CheckOptions.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace ulvo::host {
namespace {

RuleSelection parseRules(const std::string& value) {
    if (value == "all") return RuleSelection::all;
    if (value == "errors") return RuleSelection::errors;
    if (value == "hints") return RuleSelection::hints;
    throw std::invalid_argument("--rules takes all, errors or hints, not '" + value + "'");
}

int parseLogLevel(const std::string& value) {
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '4') return value[0] - '0';
    throw std::invalid_argument("--log takes a level from 0 to 4, not '" + value + "'");
}

void parseSetting(const std::string& assignment, Settings& settings) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("--set takes KEY=VALUE, not '" + assignment + "'");
    settings.set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

bool isTimestamp(const std::string& value) {
    constexpr std::string_view form = "yyyyMMddhhmmss";
    if (value.size() != form.size() || value.find_first_not_of("0123456789") != std::string::npos) return false;
    const auto part = [&](std::string_view name) { return std::stoi(value.substr(form.find(name), name.size())); };
    const auto date = std::chrono::year{part("yyyy")} / part("MM") / part("dd");
    return date.ok() && part("hh") < 24 && part("mm") < 60 && part("ss") < 60;
}

std::string parseTimestamp(const std::string& value) {
    if (isTimestamp(value)) return value;
    throw std::invalid_argument("--gesendet takes a time as yyyyMMddhhmmss, not '" + value + "'");
}

std::string parsePdfPath(const std::string& value) {
    if (value.empty()) throw std::invalid_argument("--pdf takes a path");
    return value;
}

struct Flag {
    std::string_view name;
    bool RequestOptions::*member;
};

constexpr Flag flags[] = {
    {"--testfall", &RequestOptions::testfall},
    {"--teilpruefung", &RequestOptions::teilpruefung},
    {"--vorschau", &RequestOptions::vorschau},
    {"--signiert", &RequestOptions::signiert},
};

struct ValueOption {
    std::string_view name;
    void (*apply)(const std::string& value, CheckOptions& options);
};

constexpr ValueOption valueOptions[] = {
    {"--rules", [](auto& value, auto& options) { options.request.rules = parseRules(value); }},
    {"--set", [](auto& value, auto& options) { parseSetting(value, options.settings); }},
    {"--log", [](auto& value, auto& options) { options.logLevel = parseLogLevel(value); }},
    {"--pdf", [](auto& value, auto& options) { options.request.pdfPfad = parsePdfPath(value); }},
    {"--gesendet", [](auto& value, auto& options) { options.request.gesendet = parseTimestamp(value); }},
};

}  // namespace

CheckOptions parseCheckOptions(std::span<const std::string> arguments) {
    CheckOptions options;
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto* flag = std::ranges::find(flags, argument, &Flag::name);
        const auto* option = std::ranges::find(valueOptions, argument, &ValueOption::name);
        if (flag != std::end(flags)) {
            options.request.*(flag->member) = true;
        } else if (option != std::end(valueOptions)) {
            if (++i == arguments.size()) throw std::invalid_argument(argument + " needs a value");
            option->apply(arguments[i], options);
        } else if (argument.starts_with('-')) {
            throw std::invalid_argument("unknown option '" + argument + "'; see ulvohost --help");
        } else {
            operands.push_back(argument);
        }
    }
    if (operands.size() != 2) throw std::invalid_argument("usage: ulvohost check KIND FILE [OPTION...]");
    options.request.datenart = operands[0];
    options.file = operands[1];
    return options;
}

}  // namespace ulvo::host
