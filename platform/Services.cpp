#include "platform/Services.h"

#include "platform/MainThread.h"

namespace vesk::platform {

Services::Services() : mainThread(std::make_unique<MainThread>()) {}
Services::~Services() = default;

}  // namespace vesk::platform
