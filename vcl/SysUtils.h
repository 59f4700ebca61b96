// The platform's exception family. Every failure the window layer reports is
// an Exception (or derived); the one message entry point catches them and
// hands them to TApplication::ShowException.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& Message) : std::runtime_error(Message) {}
    std::string Message() const { return what(); }
};

// A form description that cannot be read or applied.
class EReadError : public Exception {
    using Exception::Exception;
};

// A Windows call that failed.
class EOSError : public Exception {
    using Exception::Exception;
};
