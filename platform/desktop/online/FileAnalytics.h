/// The analytics and attribution services as files: one line of JSON for each thing that a service is told, in a
/// size-capped file of its own.
#pragma once

#include <filesystem>

#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/desktop/online/JsonLinesLog.h"

namespace vesk::platform {

// Records events with typed parameters, and user properties. It holds no state besides its log:
// consent, commits and waiting are passed straight on to it.
class FileAnalytics : public Analytics {
 public:
  // The size cap can be chosen only here; the other classes in this header leave it to the log.
  FileAnalytics(const std::filesystem::path& file, const Clock& clock,
                std::size_t sizeCap = JsonLinesLog::kDefaultSizeCap)
      : _log(file, clock, sizeCap) {}

  void GrantConsent() override { _log.GrantConsent(); }
  void Commit() override { _log.Commit(); }
  // This class starts no work of its own, so waiting for the log's writes is all there is to wait
  // for.
  void WaitForWorkers() override { _log.WaitForWrites(); }
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  JsonLinesLog _log;
};

// Takes custom values as one ready-made text, unlike the other two analytics classes, which take
// named parameters. Start only adds a line: the other methods do not check that it came first, and
// a second call adds a second line.
class FileSecondAnalytics : public SecondAnalytics {
 public:
  FileSecondAnalytics(const std::filesystem::path& file, const Clock& clock) : _log(file, clock) {}

  void GrantConsent() override { _log.GrantConsent(); }
  void Commit() override { _log.Commit(); }
  void WaitForWorkers() override { _log.WaitForWrites(); }
  void Start() override;
  void LogCustom(const std::string& name, const std::string& values) override;
  void LogProgression(ProgressionStatus status, const std::string& environment, const std::string& stage) override;
  // Adds nothing when the kind is undefined.
  void LogAd(AdKind kind, const std::string& source, const std::string& placement) override;

 private:
  JsonLinesLog _log;
};

// Writes custom fields as a nested object with their types kept. As in the second service, Start
// is a line in the log and not a condition for the other calls.
class FileThirdAnalytics : public ThirdAnalytics {
 public:
  FileThirdAnalytics(const std::filesystem::path& file, const Clock& clock) : _log(file, clock) {}

  void GrantConsent() override { _log.GrantConsent(); }
  void Commit() override { _log.Commit(); }
  void WaitForWorkers() override { _log.WaitForWrites(); }
  void Start() override;
  void LogCustom(const std::string& name, const AnalyticsParameters& fields) override;
  void LogProgression(ProgressionStatus status, const std::string& progression01,
                      const std::string& progression02) override;
  // Unlike LogAd of the second service, adds a line for every kind, even an undefined one.
  void LogAdShow(AdKind kind, const std::string& source, const std::string& placement) override;

 private:
  JsonLinesLog _log;
};

/// Keeps no key: a line says only that a client connected.
class FileAttribution : public Attribution {
 public:
  FileAttribution(const std::filesystem::path& file, const Clock& clock) : _log(file, clock) {}

  void GrantConsent() override { _log.GrantConsent(); }
  void Commit() override { _log.Commit(); }
  void WaitForWorkers() override { _log.WaitForWrites(); }
  void Connect(const std::string& apiKey) override;
  // Records that the subscription was asked for; nothing is delivered back through this class.
  void SubscribeToAdRevenue() override;
  void SendCustomEvent(const std::string& name) override;
  void SendCustomEvent(const std::string& name, const std::string& value) override;

 private:
  JsonLinesLog _log;
};

}  // namespace vesk::platform
