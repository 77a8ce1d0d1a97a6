/// The medals that races and events award.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace vesk {

enum class MedalKind { None = 0, Event = 1, Race = 2 };
EnumNames NamesOf(MedalKind);

struct MedalData {
  void Describe(Fields& f);

  std::string NameLocal() const;

  vesk::Sprite Sprite;
  std::string Name;
  /// Also the key of its name.
  std::string SaveKey;
  MedalKind Kind = MedalKind::None;
};

class MedalListInfo : public Asset {
 public:
  void Describe(Fields& f) override { f("List", List); }
  void Check(ContentCheck& check) override;

  std::vector<MedalData> GetKindMedalList(MedalKind kind) const;

  std::vector<MedalData> List;
};

}  // namespace vesk
