#include "platform/Services.h"

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Cloud.h"
#include "platform/Device.h"
#include "platform/Fonts.h"
#include "platform/Haptics.h"
#include "platform/MainThread.h"
#include "platform/Reachability.h"
#include "platform/RemoteServices.h"
#include "platform/ReviewPrompt.h"
#include "platform/SilentAudio.h"
#include "platform/Storage.h"
#include "platform/Window.h"

namespace vesk::platform {

Services::Services() : mainThread(std::make_unique<MainThread>()), audio(std::make_unique<SilentAudio>()) {}
Services::~Services() = default;

}  // namespace vesk::platform
