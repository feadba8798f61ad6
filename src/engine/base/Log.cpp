#include "engine/base/Log.h"

#include "engine/base/TypeId.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/ansicolor_sink.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace Engine {
namespace {

constexpr std::string_view linePattern = "%T.%e %^%-7l%$ %v";
constexpr std::array spdlogLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

/// Guards everything below, so that lines from several threads reach the file whole and in one order.
std::mutex captureMutex;
LogCapture* newestCapture = nullptr;
LogLevel terminalLevel = LogLevel::Info;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("console", std::make_shared<spdlog::sinks::ansicolor_stderr_sink_mt>());
        logger.set_pattern(std::string(linePattern));
        return logger;
    }();
    return console;
}

/// The log file. It goes around the engine's file interface, which a test may make fail on purpose, since the
/// log must go on telling of exactly those failures. Each line is flushed, so that a crash loses none.
class LogFile {
public:
    bool Open(const std::filesystem::path& file, LogStart start) {
        Close();
        path = file;
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error)
            return GiveUp(error.message());

        // Only a file of its own is kept: a log sent to a device is written as it is. Nor is the log of a copy
        // that runs still, on saves of its own in another folder: both then go on in it.
        const std::filesystem::file_type type = std::filesystem::status(file, error).type();
        if (type == std::filesystem::file_type::regular && start == LogStart::Afresh && !IsInUse(file))
            std::filesystem::rename(file, Previous(file), error);
        if (error && type != std::filesystem::file_type::not_found)
            return GiveUp(error.message());

        // Appending, so that lines another process adds at the end are not written over.
        handle = std::fopen(file.c_str(), "ae");
        if (!handle)
            return GiveUp(std::strerror(errno));

        // Tells a copy that starts later that this one writes here. The system lets go when the process ends,
        // however it ends; where it cannot lock, the log is set aside at each start as before.
        std::ignore = flock(fileno(handle), LOCK_SH | LOCK_NB);
        return true;
    }

    void Close() {
        if (handle)
            std::fclose(handle);
        handle = nullptr;
    }

    void Write(LogLevel level, std::string_view text) {
        if (!handle)
            return;

        const spdlog::details::log_msg message("", spdlogLevels[static_cast<std::size_t>(level)], text);
        spdlog::memory_buf_t line;
        formatter.format(message, line);
        errno = 0;
        const bool written = std::fwrite(line.data(), 1, line.size(), handle) == line.size();
        if (!written || std::fflush(handle) != 0)
            GiveUp(std::strerror(errno != 0 ? errno : EIO));
    }

private:
    /// Another process holds the file open as its log. Closing this process's own handle has let its lock go.
    static bool IsInUse(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0)
            return false;
        const bool isInUse = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        close(descriptor);
        return isInUse;
    }

    static std::filesystem::path Previous(const std::filesystem::path& file) {
        std::filesystem::path previous = file;
        return previous += ".1";
    }

    /// Says it on the terminal alone, whatever its level: the file is what failed.
    bool GiveUp(std::string_view reason) {
        Close();
        Console().warn("The log cannot be kept in {}: {}. The game goes on without it.", path.string(),
                       reason);
        return false;
    }

    spdlog::pattern_formatter formatter{std::string(linePattern)};
    std::filesystem::path path;
    std::FILE* handle = nullptr;
};

LogFile& File() {
    static LogFile file;
    return file;
}

std::string Explain(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return fmt::format("{}: {}", TypeId::OfObject(known).Name(), known.what());
    } catch (...) {
        return "An exception of an unknown type";
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(captureMutex);
    if (newestCapture) {
        newestCapture->entries.push_back({level, std::string(text)});
        if (newestCapture->echo == LogCapture::Echo::Off)
            return;
    }

    File().Write(level, text);
    if (level >= terminalLevel)
        Console().log(spdlogLevels[static_cast<std::size_t>(level)], spdlog::string_view_t(text));
}

void Log::ShowOnTerminal(LogLevel lowest) {
    const std::scoped_lock lock(captureMutex);
    terminalLevel = lowest;
}

bool Log::KeepIn(const std::filesystem::path& file, LogStart start) {
    const std::scoped_lock lock(captureMutex);
    return File().Open(file, start);
}

void Log::StopKeeping() {
    const std::scoped_lock lock(captureMutex);
    File().Close();
}

void Log::Exception(const std::exception_ptr& exception, std::string_view context) {
    if (context.empty())
        Write(LogLevel::Error, Explain(exception));
    else
        Error("{} ({})", Explain(exception), context);
}

LogCapture::LogCapture(Echo echo) : echo(echo) {
    const std::scoped_lock lock(captureMutex);
    previous = std::exchange(newestCapture, this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(captureMutex);
    LogCapture** link = &newestCapture;
    while (*link != this)
        link = &(*link)->previous;
    *link = previous;
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    const std::scoped_lock lock(captureMutex);
    std::vector<std::string> lines;
    for (LogEntry& entry : entries) {
        if (entry.level == level)
            lines.push_back(std::move(entry.text));
    }

    std::erase_if(entries, [&](const LogEntry& entry) { return entry.level == level; });
    return lines;
}

int LogCapture::Take(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(captureMutex);
    return static_cast<int>(std::erase_if(entries, [&](const LogEntry& entry) {
        return entry.level == level && entry.text.find(text) != std::string::npos;
    }));
}

} // namespace Engine
