/*
 * Builds the https address of an app's store page, but only around a host that passes a strict
 * label-by-label check.
 */
#include "services/rating/StoreAddress.h"

#include "core/Runtime/Utils/StringExtension.h"

namespace {

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsLabel(std::string_view label) {
  if (label.empty() || label.size() > StoreAddress::kMaxLabelLength) return false;
  if (label.front() == '-' || label.back() == '-') return false;
  for (const char c : label)
    if (!IsLetterOrDigit(c) && c != '-') return false;
  return true;
}

}  // namespace

bool StoreAddress::IsHostName(std::string_view host) {
  if (host.empty() || host.size() > kMaxHostLength) return false;
  std::size_t start = 0;
  // For "a.b" the first pass checks "a" and moves start to 2; the second finds no dot, checks "b"
  // and ends. A trailing dot leaves an empty last label, which IsLabel refuses.
  while (true) {
    const std::size_t dot = host.find('.', start);
    if (!IsLabel(host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
      return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

std::optional<std::string> StoreAddress::AppDetails(std::string_view host, std::string_view packageId) {
  if (!IsHostName(host)) return std::nullopt;
  // Percent-encoding keeps a character such as & in the package id from starting another query
  // parameter.
  return "https://" + std::string(host) + kDetailsPath +
         "?id=" + ZorvGame::Core::Runtime::Extensions::StringExtension::PercentEncode(packageId);
}
