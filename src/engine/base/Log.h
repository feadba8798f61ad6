#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// Safe on any thread.
namespace Log {

void Write(LogLevel level, std::string_view text);

template<class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template<class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template<class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception, by default the one being handled, as an error. `context` says what was being done.
void Exception(const std::exception_ptr& exception = std::current_exception(), std::string_view context = {});

/// Runs an action at a boundary that no exception may cross. False when it threw, which is logged.
template<class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        Exception();
        return false;
    }
}

} // namespace Log

/// Collects what is logged while it lives. Of several, only the newest collects.
class LogCapture {
public:
    enum class Echo { Off, On };

    explicit LogCapture(Echo echo = Echo::Off);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Hands over the lines of one level, oldest first, and forgets them.
    std::vector<std::string> Take(LogLevel level);

    /// Forgets every line of that level that holds the text, and answers how many there were.
    int Take(LogLevel level, std::string_view text);

private:
    friend void Log::Write(LogLevel level, std::string_view text);

    Echo echo;
    LogCapture* previous = nullptr;
    std::vector<LogEntry> entries;
};

} // namespace Engine
