/// For tests that hear what the game plays.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/Engine.h"
#include "platform/desktop/OpenAlAudio.h"

namespace vesk {

/// Gives the run a mixer that can be listened to. It must come before the first sound is prepared.
inline platform::LoopbackAudio& StartListening() {
  auto audio = platform::OpenLoopbackAudio();
  platform::LoopbackAudio& loopback = *audio;
  Platform().audio = std::move(audio);
  return loopback;
}

inline float Peak(std::span<const platform::StereoSample> samples) {
  float peak = 0;
  for (const auto& sample : samples) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
  return peak;
}

/// The root of the mean square.
inline double Loudness(std::span<const platform::StereoSample> samples) {
  double sum = 0;
  for (const auto& sample : samples) sum += (sample.left * sample.left + sample.right * sample.right) / 2;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// Of the loudest stretch of `length` samples, or of all where there are fewer.
inline double LoudestStretch(std::span<const platform::StereoSample> samples, std::size_t length) {
  if (samples.size() <= length) return Loudness(samples);
  double loudest = 0;
  for (std::size_t at = 0; at + length <= samples.size(); at += std::max<std::size_t>(length / 4, 1)) {
    loudest = std::max(loudest, Loudness(samples.subspan(at, length)));
  }
  return loudest;
}

}  // namespace vesk
