/*
 * Turns bytes into base64 text and back. Both directions shift their input into `bits` and take
 * out a group as soon as `count`, the number of bits still waiting, is large enough.
 */
#include "engine/base64.hpp"

#include <cstdint>

namespace dunmarrow {

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
} // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // The cast stops a byte of 0x80 or more from being sign-extended over the bits that wait.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6)
            text += kAlphabet[bits >> (count - 6) & 63];
    }
    // Fills the last group with zeros on the right: "M" (77) gives 19, "T", then its last two bits
    // give 16, "Q", and the padding makes "TQ==".
    if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (const char character : text) {
        if (kWhiteSpace.find(character) != kWhiteSpace.npos) continue;
        if (character == '=') {
            padded = true;
            continue;
        }
        const auto value = kAlphabet.find(character);
        // After the first "=" only more of them or white space may follow.
        if (value == kAlphabet.npos || padded) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count & 0xFF);
        }
    }
    return bytes;
}

} // namespace dunmarrow
