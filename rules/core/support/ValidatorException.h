#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace olvernrules_48_0 {

/// A failure that names the data kind whose rules were running.
class OlvernRulesException : public std::runtime_error {
public:
    OlvernRulesException(std::string anwendung, std::string appVersion, std::string datenart,
                         const std::string& message)
        : std::runtime_error(message),
          anwendung_(std::move(anwendung)),
          appVersion_(std::move(appVersion)),
          datenart_(std::move(datenart)) {}

    virtual std::string getMessage() const { return what(); }

    const std::string& getAnwendung() const { return anwendung_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getDatenart() const { return datenart_; }

private:
    std::string anwendung_;
    std::string appVersion_;
    std::string datenart_;
};

/// A fault of the rule set rather than of the data. The rule that meets it reports it as an evaluation failure.
class ValidatorException : public OlvernRulesException {
public:
    using OlvernRulesException::OlvernRulesException;
};

}  // namespace olvernrules_48_0
