/// Typed access to the cloud service's values, and the form in which each type travels.
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace vesk {

/// The types that the cloud holds as they are. Every other travels as the Base64 of its serialised form.
template <class T>
concept CloudPrimitive =
    std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, DateTime> || std::same_as<T, std::string>;

class CloudPrefs {
 public:
  void Set(const std::string& key, int value);
  void Set(const std::string& key, bool value);
  void Set(const std::string& key, DateTime value);
  void Set(const std::string& key, const std::string& value);
  void SetSerialized(const std::string& key, std::string_view bytes);

  /// While the service holds nothing of this type for the key, it reads as the `initial` of its first read.
  int Get(const std::string& key, int initial);
  bool Get(const std::string& key, bool initial);
  DateTime Get(const std::string& key, DateTime initial);
  std::string Get(const std::string& key, const std::string& initial);
  /// Empty when the key is absent.
  std::string GetSerialized(const std::string& key);

 private:
  /// The last serialised form written under each key, and its Base64, which a save of the same record reuses.
  struct Encoded {
    std::string bytes;
    std::string base64;
  };
  std::map<std::string, Encoded, std::less<>> _encoded;
  std::map<std::string, int> _intDic;
  std::map<std::string, bool> _boolDic;
  std::map<std::string, std::int64_t> _timeDic;
  std::map<std::string, std::string> _stringDic;
};

}  // namespace vesk
