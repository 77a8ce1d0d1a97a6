/// A headless run for a benchmark, at 540x960 with a new save. The files of bench/content/ lie over the real content.
#pragma once

#include <string>

#include "app/Application.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

namespace vesk {

class BenchRun {
 public:
  static constexpr float kFrame = 1.0F / 60;

  /// An empty name begins with no scene.
  explicit BenchRun(std::string scene)
      : _application({.headless = true,
                      .contentFolders = {CheckoutPath("bench/content"), CheckoutPath("content")},
                      .firstScene = std::move(scene),
                      .dataDir = _folder.Path() / "data",
                      .cloudDir = _folder.Path() / "cloud"}) {}

  void Frames(int count, Engine::Drawing drawing) {
    for (int i = 0; i < count; ++i) _application.GetEngine().RunFrame(kFrame, drawing);
  }

 private:
  TempFolder _folder;
  Application _application;
};

}  // namespace vesk
