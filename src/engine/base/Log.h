#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// How Log::KeepIn begins with a file.
enum class LogStart {
    Afresh, ///< The file that was there is kept beside it as "<name>.1".
    AtEnd   ///< Lines are added after those of the file that is there, which stays where it is.
};

/// Safe on any thread. A line goes to the newest LogCapture if there is one, to the file that KeepIn opened, and
/// to the terminal from the level that ShowOnTerminal set, which is every level until it is called.
namespace Log {

void Write(LogLevel level, std::string_view text);

/// The terminal shows lines of this level and above.
void ShowOnTerminal(LogLevel lowest);

/// Writes every line from now on into the file as well. A file that cannot be made or written, now or later, is
/// given up, which one warning on the terminal says, and the game goes on without it. Answers whether the file
/// was opened.
bool KeepIn(const std::filesystem::path& file, LogStart start = LogStart::Afresh);

/// Closes the file that KeepIn opened, if any.
void StopKeeping();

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
