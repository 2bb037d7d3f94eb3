/*
 * Tests addresses purely as text, without touching the network or the disk. Endings and schemes
 * are compared in lower case, so "A.PNG" passes too.
 */
#include "services/addresses.hpp"

#include "engine/strings.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace dunmarrow {
namespace {

constexpr std::size_t kLongestFileName = 100;
constexpr std::array kImageEndings{".png", ".jpg", ".jpeg"};
constexpr std::array kLinkSchemes{
    "http://", "https://",       "market://", "itms://",     "itms-apps://",       "macappstore://",
    "amzn://", "samsungapps://", "ouya://",   "mimarket://", "ms-windows-store://"};

} // namespace

std::optional<std::string> imageFileName(std::string_view address) {
    // "x/a.png/" gives "a.png". With nothing but slashes, npos + 1 wraps to 0 and the name is
    // empty, which fails the test of the endings.
    address = address.substr(0, address.find_last_not_of('/') + 1);
    const std::string name(address.substr(address.rfind('/') + 1));
    // The limit of 128 keeps the locale from admitting further letters. A query such as
    // "a.png?x=1" is refused for its '?' and '='.
    const auto plain = [](unsigned char c) { return (c < 128 && std::isalnum(c)) || c == '.' || c == '_' || c == '-'; };
    const auto isEnding = [lower = lowerCase(name)](const char* ending) { return lower.ends_with(ending); };
    if (name.size() > kLongestFileName || name.starts_with('.') || !std::ranges::all_of(name, plain) ||
        std::ranges::none_of(kImageEndings, isEnding))
        return std::nullopt;
    return name;
}

bool isWebOrStoreLink(std::string_view link) {
    const auto isScheme = [lower = lowerCase(link)](const char* scheme) { return lower.starts_with(scheme); };
    // Bytes above 127 are let through.
    return std::ranges::any_of(kLinkSchemes, isScheme) &&
           std::ranges::none_of(link, [](unsigned char c) { return c <= ' ' || c == 127; });
}

} // namespace dunmarrow
