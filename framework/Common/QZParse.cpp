/*
 * Turns loose values and lists into text and back. The list readers build on one comma splitter
 * and convert part by part, so a bad part costs only its own element. The writers take any
 * separator, but only text joined with a comma can be read back here.
 */
#include "framework/Common/QZParse.h"

#include "engine/core/Format.h"
#include "framework/Common/Parse.h"

namespace vesk::QZParse {
namespace {

template <class T>
std::string Join(const std::vector<T>& items, std::string_view split) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += split;
    text += ToText(items[i]);
  }
  return text;
}

}  // namespace

// Strings skip `dump`, which would put quotes around them. Integers, null, arrays and objects do
// go through it, so null reads as "null".
std::string TextOf(const LooseValue& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return ToText(value.get<bool>());
  if (value.is_number_float()) return ToText(value.get<double>());
  return value.dump();
}

std::string Serialize(const LooseValue& dic) { return dic.dump(); }
std::string SerializeList(const std::vector<std::string>& datas, std::string_view split) { return Join(datas, split); }
std::string SerializeArray(const std::vector<bool>& datas, std::string_view split) { return Join(datas, split); }
std::string SerializeArray(const std::vector<int>& datas, std::string_view split) { return Join(datas, split); }

std::vector<std::string> DeserializeListString(std::string_view v) {
  if (v.empty()) return {};
  // Starts with one open part and each comma opens another, so n commas give n + 1 parts: "1,"
  // gives "1" and an empty part, which `DeserializeArrayInt` reads as 1 and 0.
  std::vector<std::string> parts(1);
  for (const char c : v) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::vector<int> DeserializeArrayInt(std::string_view v) {
  std::vector<int> numbers;
  for (const std::string& part : DeserializeListString(v)) numbers.push_back(Parse::ToInt(part, 0));
  return numbers;
}

std::vector<bool> DeserializeArrayBool(std::string_view v) {
  std::vector<bool> flags;
  for (const std::string& part : DeserializeListString(v)) flags.push_back(Parse::ToBool(part, false));
  return flags;
}

std::vector<LooseValue> ParseDicList(std::string_view jsonString) {
  // With exceptions off, malformed text yields a discarded value, which is no array and so gives
  // the empty list.
  const LooseValue array = LooseValue::parse(jsonString, nullptr, /*allow_exceptions=*/false);
  if (!array.is_array()) return {};
  std::vector<LooseValue> maps;
  // The null keeps later elements at their index: [{"a":1},5,{"b":2}] gives three entries, the
  // middle one null.
  for (const LooseValue& element : array) maps.push_back(element.is_object() ? element : LooseValue());
  return maps;
}

}  // namespace vesk::QZParse
