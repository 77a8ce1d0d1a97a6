/// Answers a tap on something that is still locked: the thing shakes its head, and one line says what opens it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class Label;

class LockNotice : public SingletonBehaviour<LockNotice> {
 public:
  void Describe(Fields& f) override;

  /// Shakes `tapped`, plays the refusal and shows `line`, near the top when `tapped` is in the upper half.
  static void Answer(Node& tapped, const std::string& line);

 private:
  void Woke() override;
  /// The next press puts the line away; a tap on another locked thing brings its own.
  void Step() override;
  void Show(const Node& tapped, const std::string& line);
  /// A line about another screen's lock would be out of place on this one.
  void Hide() { _panel->SetActive(false); }

  Ref<Node> _panel;
  Ref<Label> _line;
  /// Design units from the middle of the screen to the middle of the panel.
  float _offset = 330;
  /// A press and its release may come in one frame, and the release may be what brought the line.
  std::int64_t _shownInFrame = -1;
};

}  // namespace vesk
