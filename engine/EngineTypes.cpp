#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ScoreReader.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/SvgArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/layout/LineLayout.h"

namespace vesk {

void AddEngineTypes(TypeRegistry& types) {
  // Drawing
  types.Add<Canvas, CanvasGroup, DepthByY, Image, Mask, ParticleSystem, SortingGroup, SpriteRenderer>();
  types.AddCheck(CheckArt);

  // Interface
  types.Add<Label, Button, TextInput, ScrollList, Row, Column, Grid, LayoutItem>();

  // Motion, physics and sound
  types.Add<Animator, Body, BoxCollider, CircleCollider, AudioSource>();
  types.AddCheck(Animation::CheckAll);
  types.AddCheck(CheckScores);
}

}  // namespace vesk
