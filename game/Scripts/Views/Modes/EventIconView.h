/// The battle screen's icon of the calendar: the latest window's picture and the time left in it, or until the next.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/TimeSpan.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Image;
class Label;

class EventIconView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetTimeActive(bool active);
  void SetIcon(const Sprite& sprite);
  /// "0h 0m" once nothing is left.
  void SetTime(TimeSpan span);

  std::function<void()> OnClick;

 private:
  void Woke() override;
  void Clicked();

  Ref<Image> _icon;
  Ref<Label> _timeText;
  Color _activeTextColor{1, 1, 1};
  Color _inactiveTextColor{0.6F, 0.6F, 0.6F};
  Ref<Button> _button;
};

}  // namespace vesk
