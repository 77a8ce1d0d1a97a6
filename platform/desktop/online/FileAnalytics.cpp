/*
 * Turns each call to an analytics or attribution service into the members of one JSON object and
 * gives them to the log that the object owns. What goes to the log is a callable that builds the
 * text, not the text itself. It captures copies, so the caller's strings need not live until it
 * runs. The ordered JSON type keeps members in the order in which they are written here.
 */
#include "platform/desktop/online/FileAnalytics.h"

#include <nlohmann/json.hpp>

namespace vesk::platform {
namespace {

using Json = nlohmann::ordered_json;

/// The members of an object, without its braces. Text that is not UTF-8 is mended rather than refused.
std::string MembersOf(const Json& object) {
  // An indent of -1 keeps the text on one line, as a file with one entry per line needs.
  const std::string text = object.dump(-1, ' ', false, Json::error_handler_t::replace);
  // `{"event":"win"}` becomes `"event":"win"`, and an empty object becomes an empty text.
  return text.substr(1, text.size() - 2);
}

Json ObjectOf(const AnalyticsParameters& parameters) {
  // Made an object explicitly, because a default value is null and a call without parameters would
  // then be written as null.
  Json object = Json::object();
  // Visiting the held type lets a number stay a number in the file instead of becoming text.
  for (const auto& [name, value] : parameters) object[name] = std::visit([](const auto& v) { return Json(v); }, value);
  return object;
}

// The second service's words are in the past tense and the third's are not, so the two functions
// cannot share a table.
const char* SecondStatus(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "started";
    case ProgressionStatus::Complete: return "completed";
    case ProgressionStatus::Fail: return "failed";
  }
  // Reached only by a value outside the enumeration. With no default label, a compiler can warn
  // when a new status is not handled.
  return "";
}

const char* ThirdStatus(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "";
}

const char* KindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::Banner: return "banner";
    case AdKind::Undefined: return "undefined";
  }
  return "";
}

}  // namespace

void FileAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  _log.Add([=] { return MembersOf({{"event", name}, {"parameters", ObjectOf(parameters)}}); });
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  _log.Add([=] { return MembersOf({{"property", name}, {"value", value}}); });
}

void FileSecondAnalytics::Start() {
  // The outer braces make an object with one member; the inner pair alone would be read as an
  // array.
  _log.Add([=] { return MembersOf({{"started", true}}); });
}

void FileSecondAnalytics::LogCustom(const std::string& name, const std::string& values) {
  // `values` is written as one JSON string, so if it holds JSON itself, its quotes come out
  // escaped.
  _log.Add([=] { return MembersOf({{"event", name}, {"values", values}}); });
}

void FileSecondAnalytics::LogProgression(ProgressionStatus status, const std::string& environment,
                                         const std::string& stage) {
  _log.Add([=] {
    return MembersOf({{"progression", SecondStatus(status)}, {"environment", environment}, {"stage", stage}});
  });
}

void FileSecondAnalytics::LogAd(AdKind kind, const std::string& source, const std::string& placement) {
  // An undefined kind leaves no line here, whereas LogAdShow below does write one.
  if (kind == AdKind::Undefined) return;
  _log.Add([=] { return MembersOf({{"ad", KindName(kind)}, {"source", source}, {"placement", placement}}); });
}

void FileThirdAnalytics::Start() {
  _log.Add([=] { return MembersOf({{"started", true}}); });
}

void FileThirdAnalytics::LogCustom(const std::string& name, const AnalyticsParameters& fields) {
  _log.Add([=] { return MembersOf({{"event", name}, {"fields", ObjectOf(fields)}}); });
}

void FileThirdAnalytics::LogProgression(ProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02) {
  _log.Add([=] {
    return MembersOf(
        {{"progression", ThirdStatus(status)}, {"progression01", progression01}, {"progression02", progression02}});
  });
}

void FileThirdAnalytics::LogAdShow(AdKind kind, const std::string& source, const std::string& placement) {
  // Only the rewarded kind is worded differently for this service; the others, the undefined one
  // included, keep their common names.
  const std::string kindName = kind == AdKind::Rewarded ? "rewarded video" : KindName(kind);
  _log.Add([=] {
    return MembersOf({{"ad", "show"}, {"kind", kindName}, {"source", source}, {"placement", placement}});
  });
}

// The parameter has no name, so the key cannot slip into the captured copies.
void FileAttribution::Connect(const std::string& /*apiKey*/) {
  _log.Add([=] { return MembersOf({{"connected", true}}); });
}

void FileAttribution::SubscribeToAdRevenue() {
  _log.Add([=] { return MembersOf({{"subscribed", "ad_revenue"}}); });
}

void FileAttribution::SendCustomEvent(const std::string& name) {
  _log.Add([=] { return MembersOf({{"event", name}}); });
}

// A line from this overload has a "value" member even when the value is empty, which tells it from
// an event sent without one.
void FileAttribution::SendCustomEvent(const std::string& name, const std::string& value) {
  _log.Add([=] { return MembersOf({{"event", name}, {"value", value}}); });
}

}  // namespace vesk::platform
