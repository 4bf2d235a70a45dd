#pragma once
// The stored text of a string list: Base64 of a header (type byte 3, then each entry's length in UTF-16 code
// units) followed by "|" and the entries back to back. Failures carry the exact log line for the caller.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App::SaveSystem {

class StringListCodec {
public:
    StringListCodec() = delete;

    // The text to store, or nullopt with `error` set when an entry cannot be stored.
    static std::optional<std::string> Encode(const std::vector<std::string>& entries, const std::string& storeKey,
                                             std::string& error);
    // The entries, or nullopt with `error` set when the text is damaged.
    static std::optional<std::vector<std::string>> Decode(const std::string& text, const std::string& storeKey,
                                                          std::string& error);

    static std::string Base64Encode(const std::vector<unsigned char>& bytes);
    static std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text);
    static size_t Utf16Length(std::string_view utf8);
};

}  // namespace App::SaveSystem
