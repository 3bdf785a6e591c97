#pragma once

#include <exception>
#include <string>
#include <utility>

namespace ulvo::exception {

/// A failure with a German message and a result code that whoever catches it can hand on to the host.
class UlvoException : public std::exception {
public:
    static constexpr int defaultCode = 610001001;

    explicit UlvoException(std::string message) : UlvoException(defaultCode, std::move(message)) {}
    UlvoException(int code, std::string message) : code_(code), message_(std::move(message)) {}

    /// A null pointer gives an empty message.
    explicit UlvoException(const char* message) : UlvoException(defaultCode, message) {}
    UlvoException(int code, const char* message) : code_(code), message_(message ? message : "") {}

    int getCode() const noexcept { return code_; }
    const std::string& getMessage() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int code_;
    std::string message_;
};

}  // namespace ulvo::exception
