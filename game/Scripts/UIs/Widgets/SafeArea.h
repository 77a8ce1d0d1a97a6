/// Pulls a rectangle that stretches over its canvas in from the notches and system bars of the screen.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class SafeArea : public Component {
 public:
  void Describe(Fields& f) override;

  /// The left and bottom insets count in full, the right and top ones by half.
  void Adjust();
  /// The top canvas above this node, or null.
  Node* GetCanvasRect() const;

  static bool IsTablet();
  /// Whether it fits itself to the screen as it starts.
  void SetAutoAdjust(bool isAutoAdjust) { _isAutoAdjust = isAutoAdjust; }

  /// In pixels. All push right or up: the left and bottom edges inwards, the right and top ones outwards.
  float PadTop = 0;
  float PadBottom = 0;
  float PadLeft = 0;
  float PadRight = 0;

 private:
  void Started() override;

  bool _isAutoAdjust = true;
};

}  // namespace vesk
