/// Stands in for the analytics, attribution and notification services of the running game, and keeps what each was
/// told, so that a test can read it back at once.
#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Notifications.h"

namespace vesk {

struct MainEvent {
  // Lets a test compare a whole event, name and parameters together, in one expectation.
  bool operator==(const MainEvent&) const = default;

  std::string name;
  platform::AnalyticsParameters parameters;
};

// Consent, commits and waiting do nothing, because each call is stored the moment it arrives.
class RecordedAnalytics : public platform::Analytics {
 public:
  void GrantConsent() override {}
  void Commit() override {}
  void WaitForWorkers() override {}
  void LogEvent(const std::string& name, const platform::AnalyticsParameters& parameters) override {
    events.push_back({name, parameters});
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    // Name "level" and value "3" give "level=3". Setting a property again adds a second entry and
    // does not replace the first, so a test sees the order of changes.
    properties.push_back(name + "=" + value);
  }

  // Keeps the order of the calls and any repeats, for tests that care about the sequence but not
  // the parameters.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const MainEvent& event : events) names.push_back(event.name);
    return names;
  }

  std::vector<MainEvent> events;
  std::vector<std::string> properties;
};

/// Each call as one line of text.
class RecordedSecondAnalytics : public platform::SecondAnalytics {
 public:
  void GrantConsent() override {}
  void Commit() override {}
  void WaitForWorkers() override {}
  void Start() override { lines.emplace_back("start"); }
  void LogCustom(const std::string& name, const std::string& values) override {
    lines.push_back(fmt::format("custom {} {}", name, values));
  }
  void LogProgression(platform::ProgressionStatus status, const std::string& environment,
                      const std::string& stage) override {
    // The status appears as the number of its enum value, so reordering that enum would change the
    // lines that tests expect. The ad kind below is written the same way.
    lines.push_back(fmt::format("progression {} {} {}", static_cast<int>(status), environment, stage));
  }
  void LogAd(platform::AdKind kind, const std::string& source, const std::string& placement) override {
    lines.push_back(fmt::format("ad {} {} {}", static_cast<int>(kind), source, placement));
  }

  std::vector<std::string> lines;
};

// Keeps two records of a custom event: a short line for its place among the other calls, and the
// full fields in customs.
class RecordedThirdAnalytics : public platform::ThirdAnalytics {
 public:
  void GrantConsent() override {}
  void Commit() override {}
  void WaitForWorkers() override {}
  void Start() override { lines.emplace_back("start"); }
  void LogCustom(const std::string& name, const platform::AnalyticsParameters& fields) override {
    // Only the number of fields goes into the line: an event "buy" with two fields reads "custom
    // buy 2".
    lines.push_back(fmt::format("custom {} {}", name, fields.size()));
    customs.push_back({name, fields});
  }
  void LogProgression(platform::ProgressionStatus status, const std::string& progression01,
                      const std::string& progression02) override {
    lines.push_back(fmt::format("progression {} {} {}", static_cast<int>(status), progression01, progression02));
  }
  void LogAdShow(platform::AdKind kind, const std::string& source, const std::string& placement) override {
    lines.push_back(fmt::format("ad {} {} {}", static_cast<int>(kind), source, placement));
  }

  std::vector<std::string> lines;
  std::vector<MainEvent> customs;
};

class RecordedAttribution : public platform::Attribution {
 public:
  void GrantConsent() override {}
  void Commit() override {}
  void WaitForWorkers() override {}
  // The argument is dropped, so a test can see that a connection was made but not with what.
  void Connect(const std::string&) override { lines.emplace_back("connect"); }
  void SubscribeToAdRevenue() override { lines.emplace_back("subscribe"); }
  void SendCustomEvent(const std::string& name) override { lines.push_back(name); }
  // The value follows the name after a space, so "level" with "3" reads "level 3", while the
  // overload without a value leaves the name alone.
  void SendCustomEvent(const std::string& name, const std::string& value) override {
    lines.push_back(name + " " + value);
  }

  std::vector<std::string> lines;
};

// Shows scheduled notifications as a current list and the other requests as counts. Nothing
// reaches the system.
class RecordedNotifications : public platform::Notifications {
 public:
  void SetChannel(const platform::NotificationChannel& channel) override { channels.push_back(channel); }
  void Schedule(const platform::Notification& notification) override { scheduled.push_back(notification); }
  void CancelAllDisplayed() override { ++displayedCancels; }
  // Emptying the list leaves a test with just what was scheduled since the last cancel, as the
  // player would get it.
  void CancelAllScheduled() override { scheduled.clear(); }
  // Asking does not change the answer. A test that needs a granted or refused permission sets the
  // field itself.
  void RequestPermission() override { ++permissionRequests; }
  platform::NotificationPermission Permission() const override { return permission; }
  void Commit() override {}

  std::vector<platform::NotificationChannel> channels;
  std::vector<platform::Notification> scheduled;
  int displayedCancels = 0;
  int permissionRequests = 0;
  platform::NotificationPermission permission = platform::NotificationPermission::Pending;
};

/// Puts the recorders in place of the running game's services until the next launch.
struct RecordedServices {
  // The caller names the Recorder, and Service follows from the slot. The slot owns the recorder
  // and destroys the service it held before; the returned pointer is valid only as long as the
  // slot keeps this recorder.
  template <class Recorder, class Service>
  static Recorder* Put(std::unique_ptr<Service>& slot) {
    auto recorder = std::make_unique<Recorder>();
    Recorder* kept = recorder.get();
    slot = std::move(recorder);
    return kept;
  }

  // The initialisers do the work: creating a RecordedServices in a running game swaps all five
  // services at once. After a relaunch these pointers must not be used any more, and a test that
  // goes on recording needs a new object.
  RecordedAnalytics* main = Put<RecordedAnalytics>(Platform().analytics);
  RecordedSecondAnalytics* second = Put<RecordedSecondAnalytics>(Platform().secondAnalytics);
  RecordedThirdAnalytics* third = Put<RecordedThirdAnalytics>(Platform().thirdAnalytics);
  RecordedAttribution* attribution = Put<RecordedAttribution>(Platform().attribution);
  RecordedNotifications* notifications = Put<RecordedNotifications>(Platform().notifications);
};

}  // namespace vesk
