/*
 * Decides whether an address may be opened and explains a refusal. The checks run in order: empty,
 * control characters, scheme, host, and the first failure is the one reported. The order matters,
 * because the host check relies on the "//" that the scheme check has established.
 */
#include "platform/device/url_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace platform {

namespace {

bool IsControl(char c) {
  // Where char is signed, UTF-8 bytes would be negative and pass for control characters without
  // this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHostChar(char c) {
  return IsAsciiAlnum(c) || c == '-' || c == '.';
}

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Folds just the text, so the prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return p == (t >= 'A' && t <= 'Z' ? t - 'A' + 'a' : t); });
}

// The address after "scheme://" with its path, query or fragment cut off.
std::string_view Authority(std::string_view url) {
  // Needs a "//" in the address; the first one is the scheme's.
  const std::string_view rest = url.substr(url.find("//") + 2);
  return rest.substr(0, rest.find_first_of("/?#"));
}

bool IsHostWithOptionalPort(std::string_view authority) {
  const std::string_view host = authority.substr(0, authority.find(':'));
  if (host.empty() || !IsAsciiAlnum(host.front()) || !IsAsciiAlnum(host.back())) return false;
  if (!std::all_of(host.begin(), host.end(), IsHostChar)) return false;
  // Equal sizes mean there is no colon. "example.com:8080" leaves "8080" to check, and
  // "example.com:" is refused because an empty port is not digits.
  return host.size() == authority.size() || IsDigits(authority.substr(host.size() + 1));
}

// The address as a log can show it: control characters written as \xNN.
std::string Printable(std::string_view url) {
  // A line feed becomes \x0a, so an address cannot break a log message into two lines.
  std::string text;
  for (char c : url) {
    text +=
        IsControl(c) ? fmt::format("\\x{:02x}", static_cast<unsigned char>(c)) : std::string(1, c);
  }
  return text;
}

Status Refuse(std::string_view url, std::string_view reason) {
  return Status::Error(fmt::format("refused to open \"{}\": {}", Printable(url), reason));
}

}  // namespace

Status CheckOpenableUrl(std::string_view url) {
  if (url.empty()) return Refuse(url, "the address is empty");
  if (std::any_of(url.begin(), url.end(), IsControl)) {
    return Refuse(url, "the address contains a control character");
  }
  if (!StartsWithIgnoringCase(url, "http://") && !StartsWithIgnoringCase(url, "https://")) {
    return Refuse(url, "only http:// and https:// addresses are opened");
  }
  if (!IsHostWithOptionalPort(Authority(url))) {
    return Refuse(url, "the address has no valid host");
  }
  return Status::Ok();
}

}  // namespace platform
