/// Something that is started once and then handed out by the `Locator`.
#pragma once

#include "engine/assets/Asset.h"

namespace vesk {

class IService {
 public:
  virtual ~IService() = default;

  virtual void Initialize() = 0;
};

class ScriptableServiceBase : public Asset, public IService {};

}  // namespace vesk
