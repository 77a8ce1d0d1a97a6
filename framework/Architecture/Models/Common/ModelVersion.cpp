/*
 * Compares the version stored by the previous run with the running one, then stores the running
 * one in its place. Versions are kept as text and folded into one number for comparison. The
 * cloud's copy is parsed before it is accepted, and a restore writes it only to the local save.
 */
#include "framework/Architecture/Models/Common/ModelVersion.h"

#include <cstdint>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Culture.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/Events/GameEvents.h"
#include "platform/Device.h"

namespace vesk {
namespace {

// Numbers sort like versions while each part after the first stays below this: "1.99" is 199 and
// "2.0" is 200.
constexpr std::int64_t kPartBase = 100;
// Lower than any parsed version, as no part may be negative.
constexpr int kNoVersion = -1;

const std::string& RunningVersion() { return Platform().device->App().version; }

}  // namespace

bool VersionSave::IsFirstPlay() { return !CloudData::Instance().KeyExists(versionSaveKey); }

int VersionSave::NowVersion() { return GetVersionNum(RunningVersion()); }

int VersionSave::Load() {
  try {
    return GetVersionNum(CloudData::Instance().Load(versionSaveKey, RunningVersion()));
  } catch (const DataError&) {
    CloudData::Instance().ReportUnreadable(versionSaveKey);
    // Damaged text counts as the running version, so it does not look like an upgrade.
    return NowVersion();
  }
}

void VersionSave::Save() { Save(RunningVersion()); }

void VersionSave::Save(const std::string& text) { CloudData::Instance().SaveLocal(versionSaveKey, text); }

int VersionSave::GetVersionNum(std::string_view text) {
  std::int64_t number = 0;
  // With `<=`, an empty text or one ending in a dot still has a last, empty part to parse. For
  // "4.5" the parts start at 0 and 2, and the next start, 4, ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('.', start), text.size());
    const std::optional<int> part = ParseInt(text.substr(start, end - start));
    // The range check on each turn keeps the number within an `int`, so the next 64-bit product
    // cannot overflow.
    number = number * kPartBase + part.value_or(0);
    // A part below nought would fold to an older version than any, and migrate the save once more.
    if (!part || *part < 0 || !std::in_range<int>(number)) {
      throw DataError("'" + std::string(text) + "' is not a version");
    }
    start = end + 1;
  }
  return static_cast<int>(number);
}

void ModelVersion::Load() {
  if (_isLoaded) return;
  _isLoaded = true;
  // This and the stored version must be read before `Save` below, which creates the key and
  // overwrites the old text.
  _isFirst = VersionSave::IsFirstPlay();
  _loadVersion = _isFirst ? kNoVersion : VersionSave::Load();
  _nowdVersion = VersionSave::NowVersion();
  VersionSave::Save();
  GameEvents::OnSave().Raise();
}

std::optional<std::string> ModelVersion::CloudVersion() {
  CloudData& data = CloudData::Instance();
  if (!data.KeyExistsCloud<std::string>(VersionSave::versionSaveKey)) return std::nullopt;
  std::string text = data.LoadCloud(VersionSave::versionSaveKey, RunningVersion());
  // Called only for its exception; the number is not needed.
  VersionSave::GetVersionNum(text);
  return text;
}

void ModelVersion::CloudCheck() { CloudVersion(); }

void ModelVersion::CloudLoad() {
  if (const std::optional<std::string> text = CloudVersion()) VersionSave::Save(*text);
}

void ModelVersion::CloudSave() { CloudData::Instance().SaveCloud(VersionSave::versionSaveKey, RunningVersion()); }

}  // namespace vesk
