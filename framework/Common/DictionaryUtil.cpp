/*
 * Looks up a key in a loose map, turns the value into text and parses that text as the wanted
 * type. The number 5 and the string "5" therefore read alike. The two families part only where the
 * text does not parse: one puts in a zero value, the other throws.
 */
#include "framework/Common/DictionaryUtil.h"

#include "framework/Common/Parse.h"

namespace vesk {

using QZParse::Convert;
using QZParse::TextOf;

int DictionaryUtil::GetInt(const std::string& v, const LooseValue& dic, int defaultValue) {
  // The caller's default is for a missing key only: with a default of 5, a missing key gives 5 but
  // "abc" gives 0. The `contains` test must come first, as `[]` on a const map needs the key to
  // exist.
  return dic.contains(v) ? Parse::ToInt(TextOf(dic[v]), 0) : defaultValue;
}

bool DictionaryUtil::GetBool(const std::string& v, const LooseValue& dic, bool defaultValue) {
  return dic.contains(v) ? Parse::ToBool(TextOf(dic[v]), false) : defaultValue;
}

std::vector<int> DictionaryUtil::GetIntList(const std::string& v, const LooseValue& dic,
                                            std::vector<int> defaultValue) {
  if (!dic.contains(v)) return defaultValue;
  const std::string text = TextOf(dic[v]);
  // Here an empty text is one part that does not parse, not an empty list.
  return text.empty() ? std::vector<int>{0} : QZParse::DeserializeArrayInt(text);
}

std::string DictionaryUtil::GetString(const std::string& v, const LooseValue& dic, std::string defaultValue) {
  return dic.contains(v) ? TextOf(dic[v]) : std::move(defaultValue);
}

bool DictionaryUtils::GetBool(const LooseValue& dict, const std::string& key, bool defaultValue) {
  return dict.contains(key) ? Convert<bool>(dict[key]) : defaultValue;
}

float DictionaryUtils::GetFloat(const LooseValue& dict, const std::string& key, float defaultValue) {
  if (!dict.contains(key)) return defaultValue;
  const std::string text = TextOf(dict[key]);
  // Parsed here because `Convert` has no branch for float: it would log an error and skip the text
  // form.
  const auto number = ParseFloat(text);
  if (!number) throw std::invalid_argument("\"" + text + "\" is not of type float");
  return *number;
}

int DictionaryUtils::GetInt(const LooseValue& dict, const std::string& key, int defaultValue) {
  return dict.contains(key) ? Convert<int>(dict[key]) : defaultValue;
}

}  // namespace vesk
