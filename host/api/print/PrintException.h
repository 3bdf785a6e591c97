#pragma once

#include <exception>
#include <string>

namespace ulvo::print2 {

/// A failure that ends a print.
class PrintException : public std::exception {
public:
    /// `file` and `line` say where it was raised.
    PrintException(const std::string& message, const char* file, int line);
    ~PrintException() override;

    /// The message.
    const char* what() const noexcept override;
    virtual const std::string& getMessage() const;
    /// "file:line: message"
    virtual std::string getExceptionStack() const;
    /// Replaces the message.
    virtual void initMessage(const std::string& message);

private:
    std::string message_;
    std::string origin_;
};

}  // namespace ulvo::print2
