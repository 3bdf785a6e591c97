#pragma once

#include <exception>
#include <string>
#include <utility>

namespace ulvo::ozu2 {

/// Carries a result code and its message out of the parser's callbacks. `what` does not tell the message.
class ReaderException : public std::exception {
public:
    ReaderException(int fehlercode, std::string meldung) : fehlercode_(fehlercode), meldung_(std::move(meldung)) {}

    int getFehlercode() const { return fehlercode_; }
    const std::string& getMeldung() const { return meldung_; }

private:
    int fehlercode_;
    std::string meldung_;
};

}  // namespace ulvo::ozu2
