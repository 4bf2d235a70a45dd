/*
 * Sends each log line to stderr, unless muted, and then to the attached sinks. Info, Warning and
 * Error all pass through Write, which shares one process-wide state with the sink functions.
 * LogCapture is a sink with a lifetime: it attaches on construction, stores the lines and detaches
 * on destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace Engine {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    // Ids count upwards and are not handed out again after a removal.
    int nextId = 1;
    bool echo = true;
};
// The state is built on first use, so logging also works while other static objects are being
// constructed.
LogState& State() {
    static LogState state;  // process-wide output plumbing, not game state
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
    LogState& s = State();
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", Prefix(level), text.c_str());
    LogLine line{level, text};
    // Copy: a sink may detach itself while being called.
    auto sinks = s.sinks;
    // Sinks run in the order they were attached, because the map is sorted by id.
    for (auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why copying is deleted and the destructor
    // must detach it.
    sinkId = Log::AddSink([this](const LogLine& line) { lines.push_back(line); });
}
LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}
bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }
int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (auto& l : lines)
        if (l.text == text) ++n;
    return n;
}
// A line counts once however often it holds the fragment; Count needs the whole text to match.
int LogCapture::CountContaining(const std::string& fragment) const {
    int n = 0;
    for (auto& l : lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace Engine
