/// The saved state of the offer that comes with a new story, and its countdown.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace vesk {

class Label;

class StoryupTimeView : public Component {
 public:
  /// The minimum date where there is no offer. A saved time is brought down to the offer's full length from now.
  static DateTime EndTime();
  static void SetEndTime(DateTime endTime);

  /// The offer's pop-up has yet to open by itself.
  static bool FourceView();
  static void SetFourceView(bool isDue);

  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Step() override;

  void ShowTimeLeft();

  Ref<Label> _text;
  /// Hidden when the time is up.
  Ref<Node> _button;
  float _sinceRefresh = 0;
};

}  // namespace vesk
