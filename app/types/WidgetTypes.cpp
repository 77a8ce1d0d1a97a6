/*
 * Registers the effects and the small UI components of the framework, naming them only as template
 * arguments. The headers are therefore needed for the types themselves, and a class left out of
 * these lists is not registered here even if its header is included.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/Effects/FadeInOut.h"
#include "framework/Effects/IconEffect.h"
#include "framework/Effects/IconEffectManager.h"
#include "framework/Effects/ShakeObject.h"
#include "framework/Effects/TimeActiveObj.h"
#include "framework/Effects/WaitDestory.h"
#include "framework/TrailEffect/TrailEffect.h"
#include "framework/UI/AnimatedProgressbarCustom.h"
#include "framework/UI/ButtonAnimConnect.h"
#include "framework/UI/CashStackView.h"
#include "framework/UI/CurrencyItemView.h"
#include "framework/UI/InstantShow.h"
#include "framework/UI/LongTappable.h"
#include "framework/UI/NetworkChecker.h"
#include "framework/UI/Speech.h"
#include "framework/UI/TappableObject.h"
#include "framework/Util/AnimationController.h"

namespace vesk {

void AddWidgetTypes(TypeRegistry& types) {
  types.Add<IconEffect, IconEffectManager, WaitDestory, TrailEffect>();
  types.Add<FadeInOut, ShakeObject, TimeActiveObj, AnimationController>();
  // CountUpCash has no header of its own name above: its declaration arrives through one of the
  // others, so an include that looks spare may still be needed.
  types.Add<AnimatedProgressbarCustom, CurrencyItemView, CashStackView, CountUpCash, Speech, NetworkChecker>();
  types.Add<ButtonAnimConnect, InstantShow, LongTappable, TappableObject>();
}

}  // namespace vesk
