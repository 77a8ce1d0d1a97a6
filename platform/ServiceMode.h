/// How the local form of an outside service behaves. Only tests and the play driver choose anything but `Ok`.
#pragma once

namespace vesk::platform {

enum class ServiceMode {
  Ok,
  Fail,  ///< Every request is answered with a failure.
  Hang,  ///< No request is ever answered.
};

}  // namespace vesk::platform
