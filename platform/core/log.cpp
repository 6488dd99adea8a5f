/*
 * Prints lines to stderr when they reach the console level, then hands them to the registered
 * sinks whatever their level. One mutex guards the sink list, the next id and the console level.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/object/object.h"

namespace Platform
{
namespace
{
struct SLogState
{
    std::mutex Mutex;
    std::vector<std::pair<int, CLog::Sink>> Sinks;
    int NextId = 1;
    ELogLevel ConsoleLevel = ELogLevel::Warning;
};

SLogState& State()
{
    static SLogState state;
    return state;
}

const char* LevelName(ELogLevel level)
{
    switch (level)
    {
        case ELogLevel::Info: return "info";
        case ELogLevel::Warning: return "warning";
        case ELogLevel::Error: return "error";
        default: return "log";
    }
}
}  // namespace

void CLog::Write(ELogLevel level, std::string_view text, const CObject* context)
{
    SLogState& state = State();
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(state.Mutex);
        // Relies on the numeric order of the levels: at the default, Warning and Error are printed
        // and Info is not.
        if (level >= state.ConsoleLevel)
        {
            if (context != nullptr)
                std::fprintf(stderr, "[%s] %.*s (%s)\n", LevelName(level), static_cast<int>(text.size()),
                             text.data(), context->Name().c_str());
            else
                std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
        }
        if (state.Sinks.empty())
            return;
        // Sinks run from a copy after the lock is released, so a sink may itself log or add and
        // remove sinks without deadlock. A sink removed while a Write is under way may still
        // receive that entry.
        sinks = state.Sinks;
    }
    // The entry only views the caller's text, so a sink that keeps the line must copy it.
    const SLogEntry entry{level, text, context};
    for (auto& [id, sink] : sinks)
        sink(entry);
}

int CLog::AddSink(Sink sink)
{
    SLogState& state = State();
    std::lock_guard lock(state.Mutex);
    // Ids count up and are not handed out again after a removal, so a stale id cannot remove a
    // newer sink.
    const int id = state.NextId++;
    state.Sinks.emplace_back(id, std::move(sink));
    return id;
}

void CLog::RemoveSink(int id)
{
    SLogState& state = State();
    std::lock_guard lock(state.Mutex);
    std::erase_if(state.Sinks, [id](const auto& entry) { return entry.first == id; });
}

void CLog::SetConsoleLevel(ELogLevel level)
{
    SLogState& state = State();
    std::lock_guard lock(state.Mutex);
    state.ConsoleLevel = level;
}
}  // namespace Platform
