/*
 * Translates typed values to and from the few kinds the cloud service stores. Texts have their
 * quotes escaped on the way out and restored on the way in, moments travel as tick counts, and
 * records as Base64. Reads go through one helper, which falls back on a remembered initial value
 * per key and type.
 */
#include "framework/CloudSave/CloudPrefs.h"

#include "engine/Engine.h"
#include "framework/CloudSave/Base64.h"
#include "platform/Cloud.h"
#include "platform/Services.h"

namespace vesk {
namespace {

constexpr std::string_view kQuote = "\"";
constexpr std::string_view kEscapedQuote = "\\\"";
/// Stands for a quote that was escaped already.
constexpr std::string_view kMarker = "_*_";

// The search resumes behind the inserted text. Otherwise turning a quote into a backslash and a
// quote would find the same quote again without end.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Quotes that are already escaped are parked as the marker first, so the second pass meets only
// bare ones: a"b\"c becomes a"b_*_c, then a\"b_*_c. `Unescape` undoes the two steps in reverse
// order.
std::string Escape(const std::string& text) {
  return Replaced(Replaced(text, kEscapedQuote, kMarker), kQuote, kEscapedQuote);
}

std::string Unescape(const std::string& text) {
  return Replaced(Replaced(text, kEscapedQuote, kQuote), kMarker, kEscapedQuote);
}

template <class T>
T Read(std::map<std::string, T>& initials, const std::string& key, const T& initial) {
  // `try_emplace` leaves an existing entry alone, so a later call with another initial still gets
  // the first one.
  const T& firstInitial = initials.try_emplace(key, initial).first->second;
  const std::optional<platform::CloudValue> value = Platform().cloud->Find(key);
  // A value of another type counts as absent; `std::get` alone would throw on it.
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : firstInitial;
}

}  // namespace

void CloudPrefs::Set(const std::string& key, int value) { Platform().cloud->Set(key, value); }
void CloudPrefs::Set(const std::string& key, bool value) { Platform().cloud->Set(key, value); }
void CloudPrefs::Set(const std::string& key, DateTime value) { Platform().cloud->Set(key, value.Ticks()); }
void CloudPrefs::Set(const std::string& key, const std::string& value) { Platform().cloud->Set(key, Escape(value)); }

// Most records of a save are as they were, and their cloud values then stay as they are.
void CloudPrefs::SetSerialized(const std::string& key, std::string_view bytes) {
  Encoded& encoded = _encoded[key];
  if (encoded.base64.empty() || encoded.bytes != bytes) encoded = {std::string(bytes), ToBase64(bytes)};
  Platform().cloud->Set(key, encoded.base64);
}

int CloudPrefs::Get(const std::string& key, int initial) { return Read(_intDic, key, initial); }
bool CloudPrefs::Get(const std::string& key, bool initial) { return Read(_boolDic, key, initial); }

DateTime CloudPrefs::Get(const std::string& key, DateTime initial) {
  return DateTime(Read(_timeDic, key, initial.Ticks()));
}

std::string CloudPrefs::Get(const std::string& key, const std::string& initial) {
  // The initial is escaped too, because whatever `Read` returns is unescaped.
  return Unescape(Read(_stringDic, key, Escape(initial)));
}

std::string CloudPrefs::GetSerialized(const std::string& key) { return FromBase64(Read(_stringDic, key, {})); }

}  // namespace vesk
