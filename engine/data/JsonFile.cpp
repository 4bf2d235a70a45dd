/*
 * Loads a JSON file in guarded steps: measure and read the bytes, check how deeply they nest, then
 * parse. A failure comes back as false or nullopt with a reason in error, and parser exceptions
 * are turned into the same form. The reasons do not name the file, so the caller has to add its
 * path.
 */
#include "engine/data/JsonFile.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <fstream>
#include <system_error>

namespace Engine {

bool JsonFile::ReadText(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = ec && ec != std::errc::no_such_file_or_directory ? "cannot open file (" + ec.message() + ")"
                                                                  : "cannot open file";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = fs::is_directory(status) ? "is a directory, not a file" : "is not a regular file";
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot open file (" + ec.message() + ")";
        return false;
    }
    // Tested before the buffer is allocated; a file of exactly maxBytes is accepted.
    if (size > maxBytes) {
        error = "file of " + std::to_string(size) + " bytes is larger than the " + std::to_string(maxBytes) +
                " allowed";
        return false;
    }
    // Binary mode avoids newline translation, so the bytes read match the measured size.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open file";
        return false;
    }
    text.assign(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that grew since it was measured is cut at the measured size; one that shrank is what was read.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A short read sets eof and fail but not bad, so a file that shrank is not treated as an
    // error.
    if (in.bad()) {
        error = "cannot read file";
        return false;
    }
    return true;
}

// Counts brackets without parsing and skips those inside strings: {"a": "[[", "b": [1]} has depth
// 2.
int JsonFile::NestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character as well, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

std::optional<nlohmann::json> JsonFile::Parse(const std::string& text, std::string& error) {
    // Checked on the raw text, so input nested too deeply is never built into a value tree.
    if (NestingDepth(text) > MaxDepth) {
        error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::out_of_range& e) {
        // Numbers that do not fit a double (1e400) land here, without a position: find the number's first use.
        error = std::string("number out of range: ") + e.what();
        // The parser quotes the offending number in its message, so the token is taken from
        // between the first and last quote. If it cannot be extracted or found in the text, the
        // general message set above stays.
        const std::string what = e.what();
        const size_t open = what.find('\''), close = what.rfind('\'');
        if (open != std::string::npos && close > open + 1) {
            const std::string token = what.substr(open + 1, close - open - 1);
            for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1)) {
                // A match must begin a value, so a search for 1e400 passes over the tail of
                // 11e400.
                const bool starts = at == 0 || std::string(",[{: \t\r\n").find(text[at - 1]) != std::string::npos;
                if (!starts) continue;
                const size_t lineStart = text.rfind('\n', at);
                const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
                const size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
                error = "number " + token + " at line " + std::to_string(line) + ", column " + std::to_string(column) +
                        " is out of range";
                break;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
    } catch (const std::bad_alloc&) {
        error = "too large to load";
    }
    return std::nullopt;
}

// A file holding just null succeeds with a JSON null inside the optional, which is not the same as
// nullopt.
std::optional<nlohmann::json> JsonFile::Read(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadText(path, MaxBytes, text, error)) return std::nullopt;
    return Parse(text, error);
}

}  // namespace Engine
