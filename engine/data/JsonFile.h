#pragma once
// Reading the JSON files of the assets folder (scenes, templates, data, animators, the project). Whatever the
// file turns out to be, the read ends in a document or in one reason: a missing file, a directory or device in
// its place, a file larger than MaxBytes, malformed JSON, a number out of range, or nesting deeper than
// MaxDepth. Nothing is thrown to the caller.
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class JsonFile {
public:
    static constexpr std::size_t MaxBytes = 64u << 20;
    // Arrays and objects inside each other; the loaders walk documents recursively.
    static constexpr int MaxDepth = 256;

    // The document, or nullopt with `error` set (the path is not part of it).
    static std::optional<nlohmann::json> Read(const std::string& path, std::string& error);
    static std::optional<nlohmann::json> Parse(const std::string& text, std::string& error);
    // Reads a whole regular file of at most maxBytes.
    static bool ReadText(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);
    // The deepest nesting of arrays and objects in the text, counted without parsing it (strings skipped).
    static int NestingDepth(const std::string& text);
};

}  // namespace Engine
