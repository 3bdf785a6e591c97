// ulvohost: a small host that loads the plug-in and reaches its services from the command line.

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "host/cli/Commands.h"
#include "host/cli/Report.h"

namespace ulvo::host {
namespace {

// Nothing ties this text to the command table or the exit statuses, so a change there must be
// repeated here by hand.
constexpr std::string_view help = R"(Loads the checkZiBo plug-in and calls its services.

  ulvohost check KIND FILE [OPTION...]   read and check a payload
      --testfall                  the request is a test case
      --rules all|errors|hints    the rules to run; default: all. With hints, no error is reported
      --teilpruefung              partial check: for these kinds the formal check alone, no rule
      --set KEY=VALUE             a setting:
            test.datum=yyyyMMddhhmmss   the time that the rules take for now; needs --testfall
            druck.vorlage=FILE          another print template
            log.regeln=on|off           log each rule and field, at the levels 0 and 1
      --log LEVEL                 log lines of this level and above go to stderr:
                                  0 trace, 1 debug, 2 information, 3 warning, 4 error; default: 4
      --pdf PATH                  print an accepted payload, one PDF for each data block. With several blocks the
                                  ticket replaces %t in PATH, or is added to the file's name
      --vorschau                  print a preview
      --signiert                  print the tax case as signed
      --gesendet yyyyMMddhhmmss   print this time of transmission
  ulvohost services                      the registrations, one a line: kind, service type, export name, information
                                         (types: 1 select list, 2 data processing, 4 properties, 7 schemas)
  ulvohost info KIND KEY                 the value of a property, such as verfahren or allowMultipleData
  ulvohost lists KIND [FIELD]            the select-list XML, or the result code
  ulvohost schema KIND [NAME]            a schema; without NAME the entry schema

KIND is AbrufcodeAntrag, AbrufcodeStorno, SpezRechtAntrag, SpezRechtFreischaltung, SpezRechtListe, SpezRechtStorno
or SpezRechtTeilnahme. Of the two Abrufcode kinds only the NutzdatenHeader is checked. No payload is validated against
a schema.

check writes tab-separated lines; a tab or line break inside a value is written as \t, \n or \r:
  Fehler or Hinweis, ticket, rule, error code, field, first index, last index, message     one for each finding
  Empfaenger, id type, recipient                                                          when the plug-in set it
  PDF, path                                                                               one for each file written
  Ergebnis, result code, its meaning                                                      always, last

Exit status: 0 accepted (codes 0 and 610001003), 1 errors found (610001002), 2 everything else.
)";

// `run` gets the words after the command's name and gives the exit status of the process.
struct Command {
    std::string_view name;
    int (*run)(command::Arguments);
};

constexpr Command commands[] = {
    {"check", command::check}, {"services", command::services}, {"info", command::info},
    {"lists", command::lists}, {"schema", command::schema},
};

int run(command::Arguments arguments) {
    // A help word counts at any place, so `ulvohost check --help` prints the text with status 0
    // and never calls check.
    if (std::ranges::any_of(arguments, [](const std::string& word) { return word == "--help" || word == "-h"; })) {
        std::cout << help;
        return exitstatus::accepted;
    }
    // Must stand before the search, since front() of an empty span is undefined.
    if (arguments.empty()) throw std::invalid_argument("no command given; see ulvohost --help");
    // Compares whole names, upper and lower case included. Without a match the result points past
    // the end of the table and must not be read.
    const auto* command = std::ranges::find(commands, arguments.front(), &Command::name);
    if (command == std::end(commands)) {
        throw std::invalid_argument("unknown command '" + arguments.front() + "'; see ulvohost --help");
    }
    // The command does not see its own name: for `info KIND KEY` it gets KIND and KEY.
    return command->run(arguments.subspan(1));
}

}  // namespace
}  // namespace ulvo::host

// The handler covers the whole body, so a std::exception from the choice of the command, from its
// run or from the final flush ends as status 2.
int main(int argc, char** argv) try {
    // The program's name is left out. The vector is a temporary that lives until this statement
    // ends, so the span that `run` works on is valid during the command but not afterwards.
    const int status = ulvo::host::run(std::vector<std::string>(argv + 1, argv + argc));
    // Output may still sit in the buffer, and a full disk may show only when it is written.
    // Without this check a command could report status 0 for lines that never arrived.
    if (!std::cout.flush()) throw std::runtime_error("cannot write the output");
    return status;
} catch (const std::exception& e) {
    // writeLine escapes line breaks, so a message of several lines stays one line on stderr.
    ulvo::host::writeLine(std::cerr, {std::string("ulvohost: ") + e.what()});
    return ulvo::host::exitstatus::failed;
}
