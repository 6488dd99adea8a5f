#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform
{
enum class ELogLevel
{
    None = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
};

class CObject;

// One logged line, handed to every sink.
struct SLogEntry
{
    ELogLevel Level = ELogLevel::None;
    std::string_view Text;
    const CObject* Context = nullptr;
};

// The engine log. By default lines go to stderr; tests and tools add sinks to capture them.
class CLog
{
public:
    using Sink = std::function<void(const SLogEntry&)>;

    static void Write(ELogLevel level, std::string_view text, const CObject* context = nullptr);
    static void Info(std::string_view text) { Write(ELogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(ELogLevel::Warning, text); }
    static void Error(std::string_view text, const CObject* context = nullptr)
    {
        Write(ELogLevel::Error, text, context);
    }

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Lines below this level are not written to stderr (sinks still see them).
    static void SetConsoleLevel(ELogLevel level);
};
}  // namespace Platform
