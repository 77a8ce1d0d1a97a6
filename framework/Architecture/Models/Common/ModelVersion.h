/// Tells the first run and upgrades apart, so that old saves can be migrated.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/Architecture/Models/Models.h"

namespace vesk {

/// The version text in the save file, and versions as numbers.
class VersionSave {
 public:
  static constexpr char versionSaveKey[] = "VERSION_SAVE";

  static bool IsFirstPlay();
  static int NowVersion();
  /// The stored version; the running one where none is stored. A malformed one is reported as unreadable.
  static int Load();

  /// These mirror nothing into the cloud.
  static void Save();
  static void Save(const std::string& text);

  /// "4.5" is 405 and "1.2.3" is 10203. Throws `DataError` unless every part is a whole number from 0.
  static int GetVersionNum(std::string_view text);
};

class ModelVersion : public ISavableModel {
 public:
  /// No version was stored before this run.
  bool IsFirst() const { return _isFirst; }
  /// The version of the previous run; -1 on the first.
  int LoadVersion() const { return _loadVersion; }
  int NowdVersion() const { return _nowdVersion; }

  bool IsLoaded() const override { return _isLoaded; }
  bool LoadFirst() const override { return true; }
  /// Also stores the running version, which leaves `Save` nothing to do.
  void Load() override;
  void Save() override {}
  /// Throws `DataError` for a cloud version that is not one.
  void CloudCheck() override;
  /// The next run reads the restored version as its previous one.
  void CloudLoad() override;
  void CloudSave() override;

 private:
  /// Null when the cloud lacks it. Throws for a malformed text, which would have the next launch take the whole save
  /// for damaged.
  static std::optional<std::string> CloudVersion();

  bool _isLoaded = false;
  bool _isFirst = false;
  int _loadVersion = 0;
  int _nowdVersion = 0;
};

}  // namespace vesk
