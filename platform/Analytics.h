/// The three product-analytics services, and what they share with the attribution service: each drops what it is told
/// before the player has consented, and hands over what it was told in a frame when the frame ends.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vesk::platform {

/// Gathers what it is told in memory; nothing leaves the program inside a frame's step.
class DataService {
 public:
  virtual ~DataService() = default;

  /// Until this is called, everything that the service is told is dropped. Consent is given for the run.
  virtual void GrantConsent() = 0;
  /// Ends a frame: hands over what it was told since the last commit. A failure drops it, without a word to the game.
  virtual void Commit() = 0;
  /// Blocks until what was committed has been handed over, so that a test finds it where it went.
  virtual void WaitForWorkers() = 0;
};

using AnalyticsValue = std::variant<int, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdKind { Interstitial, Rewarded, Banner, Undefined };

/// The main service: typed events and user properties.
class Analytics : public DataService {
 public:
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The second service takes all the parameters of an event as one text.
class SecondAnalytics : public DataService {
 public:
  virtual void Start() = 0;
  virtual void LogCustom(const std::string& name, const std::string& values) = 0;
  virtual void LogProgression(ProgressionStatus status, const std::string& environment, const std::string& stage) = 0;
  /// Knows no undefined kind.
  virtual void LogAd(AdKind kind, const std::string& source, const std::string& placement) = 0;
};

/// The third service takes the parameters of an event as named fields.
class ThirdAnalytics : public DataService {
 public:
  virtual void Start() = 0;
  virtual void LogCustom(const std::string& name, const AnalyticsParameters& fields) = 0;
  virtual void LogProgression(ProgressionStatus status, const std::string& progression01,
                              const std::string& progression02) = 0;
  /// An ad that was shown.
  virtual void LogAdShow(AdKind kind, const std::string& source, const std::string& placement) = 0;
};

}  // namespace vesk::platform
