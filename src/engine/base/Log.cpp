#include "engine/base/Log.h"

#include "engine/base/TypeId.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/ansicolor_sink.h>

#include <mutex>

namespace Engine {
namespace {

std::mutex captureMutex;
LogCapture* newestCapture = nullptr;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("console", std::make_shared<spdlog::sinks::ansicolor_stderr_sink_mt>());
        logger.set_pattern("%T.%e %^%-7l%$ %v");
        return logger;
    }();
    return console;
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

    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Console().log(levels[static_cast<std::size_t>(level)], spdlog::string_view_t(text));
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
