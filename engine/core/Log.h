#pragma once
// Engine log: info, warning and error lines. Every line goes to stderr (unless muted) and to every
// attached sink; tests attach a LogCapture to assert the exact lines the game prescribes.
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // Sinks are process-wide; the returned id detaches it again.
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Stops lines reaching stderr (the sinks still get them); used by quiet test runs.
    static void SetEchoToStderr(bool echo);
};

// Collects every line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    // Number of lines that contain the fragment.
    int CountContaining(const std::string& fragment) const;
    void Clear() { lines.clear(); }

private:
    int sinkId;
    std::vector<LogLine> lines;
};

}  // namespace Engine
