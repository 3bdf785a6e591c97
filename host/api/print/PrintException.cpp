#include "host/api/print/PrintException.h"

namespace ulvo::print2 {

PrintException::PrintException(const std::string& message, const char* file, int line)
    : message_(message), origin_(std::string(file) + ':' + std::to_string(line)) {}

PrintException::~PrintException() = default;

const char* PrintException::what() const noexcept {
    return message_.c_str();
}

const std::string& PrintException::getMessage() const {
    return message_;
}

std::string PrintException::getExceptionStack() const {
    return origin_ + ": " + message_;
}

void PrintException::initMessage(const std::string& message) {
    message_ = message;
}

}  // namespace ulvo::print2
