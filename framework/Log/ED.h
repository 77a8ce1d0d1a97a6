/// Logging for development builds. In a release build every call but `LogError2` does nothing.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace vesk::QZ {

#ifndef VESK_DEVELOPMENT
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

namespace Workflow::ED {

/// The message, followed by the path of the node that it is about.
inline std::string WithContext(std::string_view message, const Node* context) {
  return context ? std::string(message) + " (" + context->Path() + ")" : std::string(message);
}

inline void Log(std::string_view message, const Node* context = nullptr) {
  if (kDevelopmentBuild) LogInfo(WithContext(message, context));
}

inline void LogError(std::string_view message, const Node* context = nullptr) {
  if (kDevelopmentBuild) vesk::LogError(WithContext(message, context));
}

inline void LogException(const std::exception& exception, const Node* context = nullptr) {
  LogError(exception.what(), context);
}

}  // namespace Workflow::ED

namespace ED {

using Workflow::ED::Log;
using Workflow::ED::LogException;

/// Without a context it is only marked as an error, and goes to the ordinary log.
inline void LogError(std::string_view message) { Log("[Error] " + std::string(message)); }
inline void LogError(std::string_view message, const Node* context) { Workflow::ED::LogError(message, context); }

inline void LogError2(std::string_view message) { vesk::LogError("[Error] " + std::string(message)); }

}  // namespace ED
}  // namespace vesk::QZ
