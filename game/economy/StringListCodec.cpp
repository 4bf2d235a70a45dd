/*
 * Packs a list of strings into one text and unpacks it again. Encode measures each entry, writes
 * the lengths into a byte header and joins the entries without separators. Decode reads the header
 * first and cuts the body by those lengths, so an entry may itself contain "|". Both count with
 * Utf8Step, which keeps written and read lengths in the same unit. A failure returns no partial
 * list.
 */
#include "game/economy/StringListCodec.h"

namespace App::SaveSystem {

namespace {

constexpr unsigned char StringArrayTag = 3;
// Each length is stored in a single header byte, which cannot hold more.
constexpr size_t MaxEntryUnits = 255;
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Returns -1 for '=' too, so padding is refused wherever Base64Decode has not already accepted it.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Byte length of the UTF-8 sequence starting with `lead` and the UTF-16 units it stands for. A malformed byte
// counts as one unit on its own, as a decoder would replace it by one replacement character.
void Utf8Step(std::string_view s, size_t at, size_t& bytes, size_t& units) {
    unsigned char lead = static_cast<unsigned char>(s[at]);
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes; 0xF0 >> 3 is
    // 0x1E, so four. A continuation byte such as 0x80 matches no pattern and gives 0.
    size_t need = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Checked before the following bytes are read, so a sequence cut off at the end of the text
    // never leads to a read past it.
    if (need == 0 || at + need > s.size()) {
        bytes = 1;
        units = 1;
        return;
    }
    for (size_t i = 1; i < need; ++i)
        if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) {
            bytes = 1;
            units = 1;
            return;
        }
    bytes = need;
    // A four-byte sequence encodes a character above U+FFFF, which UTF-16 writes as a surrogate
    // pair.
    units = need == 4 ? 2 : 1;
}

}  // namespace

size_t StringListCodec::Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t at = 0; at < utf8.size();) {
        size_t b = 0, u = 0;
        Utf8Step(utf8, at, b, u);
        // Utf8Step reports at least one byte, so the loop moves on even over malformed text.
        at += b;
        units += u;
    }
    return units;
}

std::string StringListCodec::Base64Encode(const std::vector<unsigned char>& bytes) {
    std::string out;
    // Every started group of three bytes becomes four characters: 4 bytes give (4 + 2) / 3 * 4 =
    // 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Up to three bytes fill 24 bits, which are then cut into four 6-bit indices. The single
        // byte 3 gives 0x030000, hence indices 0 and 48 and the text "Aw==".
        unsigned v = static_cast<unsigned>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? Alphabet[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? Alphabet[v & 63] : '=';
    }
    return out;
}

std::optional<std::vector<unsigned char>> StringListCodec::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding is accepted only in the last two places of the last group. It supplies zero
            // bits, and pad tells how many of the three bytes to leave out: "Aw==" has two and
            // yields one byte.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return std::nullopt;  // data after padding
            v[k] = Base64Value(c);
            if (v[k] < 0) return std::nullopt;
        }
        unsigned bits = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                        (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
        out.push_back(static_cast<unsigned char>((bits >> 16) & 0xFF));
        if (pad < 2) out.push_back(static_cast<unsigned char>((bits >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<unsigned char>(bits & 0xFF));
    }
    return out;
}

// Writes error only on failure; on success the caller's string keeps what it held.
std::optional<std::string> StringListCodec::Encode(const std::vector<std::string>& entries,
                                                   const std::string& storeKey, std::string& error) {
    // One byte for the tag and one per entry, so the length of entry i sits at i + 1 and the
    // header's size also fixes the number of entries.
    std::vector<unsigned char> header(entries.size() + 1);
    header[0] = StringArrayTag;
    std::string body;
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t units = Utf16Length(entries[i]);
        if (units > MaxEntryUnits) {
            error = "Strings cannot be longer than 255 characters when setting " + storeKey;
            return std::nullopt;
        }
        header[i + 1] = static_cast<unsigned char>(units);
        body += entries[i];
    }
    return Base64Encode(header) + "|" + body;
}

std::optional<std::vector<std::string>> StringListCodec::Decode(const std::string& text, const std::string& storeKey,
                                                                std::string& error) {
    const std::string corrupt = "Corrupt preference file for " + storeKey;
    size_t bar = text.find('|');
    // The shortest header is the tag alone, four Base64 characters: an empty list is stored as
    // "Aw==|".
    if (bar == std::string::npos || bar < 4) {
        error = corrupt;
        return std::nullopt;
    }
    auto header = Base64Decode(std::string_view(text).substr(0, bar));
    if (!header) {
        error = corrupt;
        return std::nullopt;
    }
    if (header->empty() || (*header)[0] != StringArrayTag) {
        error = storeKey + " is not a string array";
        return std::nullopt;
    }
    std::vector<std::string> entries;
    std::string_view rest = std::string_view(text).substr(bar + 1);
    size_t at = 0;
    for (size_t i = 1; i < header->size(); ++i) {
        size_t wanted = (*header)[i];
        size_t start = at;
        size_t units = 0;
        // Takes whole UTF-8 sequences until the stored length is reached. A length of 0 takes
        // nothing and yields an empty string.
        while (units < wanted) {
            if (at >= rest.size()) {
                error = corrupt;
                return std::nullopt;
            }
            size_t b = 0, u = 0;
            Utf8Step(rest, at, b, u);
            at += b;
            units += u;
        }
        // For example, a stored length of 1 in front of a four-byte character: one step brings
        // units to 2.
        if (units != wanted) {  // the entry would end inside a surrogate pair
            error = corrupt;
            return std::nullopt;
        }
        entries.emplace_back(rest.substr(start, at - start));
    }
    return entries;
}

}  // namespace App::SaveSystem
