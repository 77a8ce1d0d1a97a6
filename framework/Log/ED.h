/// Logging for development builds. In a release build every call but `LogError2` does nothing.
/// A message that costs something to make is given as a function, which a release build never calls.
#pragma once

#include <concepts>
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

inline std::string TextOf(std::string_view message) { return std::string(message); }
std::string TextOf(const std::invocable auto& makeMessage) { return makeMessage(); }

/// The message, followed by the path of the node that it is about.
inline std::string WithContext(const std::string& message, const Node* context) {
  return context ? message + " (" + context->Path() + ")" : message;
}

void Log(const auto& message, const Node* context = nullptr) {
  if (kDevelopmentBuild) LogInfo(WithContext(TextOf(message), context));
}

void LogError(const auto& message, const Node* context = nullptr) {
  if (kDevelopmentBuild) vesk::LogError(WithContext(TextOf(message), context));
}

inline void LogException(const std::exception& exception, const Node* context = nullptr) {
  LogError(exception.what(), context);
}

}  // namespace Workflow::ED

namespace ED {

using Workflow::ED::Log;
using Workflow::ED::LogException;

/// Without a context it is only marked as an error, and goes to the ordinary log.
void LogError(const auto& message) {
  Log([&] { return "[Error] " + Workflow::ED::TextOf(message); });
}
void LogError(const auto& message, const Node* context) { Workflow::ED::LogError(message, context); }

inline void LogError2(std::string_view message) { vesk::LogError("[Error] " + std::string(message)); }

}  // namespace ED
}  // namespace vesk::QZ
