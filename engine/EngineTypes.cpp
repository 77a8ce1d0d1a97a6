#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/SvgArt.h"

namespace vesk {

void AddEngineTypes(TypeRegistry& types) {
  // Drawing
  types.Add<Canvas, CanvasGroup, DepthByY, Image, Mask, ParticleSystem, SortingGroup, SpriteRenderer>();
  types.AddCheck(CheckArt);

  // Interface

  // Motion, physics and sound
}

}  // namespace vesk
