/// The calendar's two notices: a window that is open and may be entered, and one that has yet to open.
#pragma once

#include <string>

#include "engine/core/TimeSpan.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Image;
class Label;

class PopUpEnterEvent : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::ENTER_EVENT; }
  void SetTitle(const std::string& title);
  void SetTime(TimeSpan span);
  void SetIcon(const Sprite& icon);

 private:
  Ref<Label> _titleText;
  Ref<Label> _timeText;
  Ref<Image> _icon;
};

class PopUpBeforeEvent : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::BEFORE_EVENT_START; }
  void SetTime(TimeSpan span);
  void SetIcon(const Sprite& icon);

 private:
  Ref<Image> _icon;
  Ref<Label> _timeText;
};

}  // namespace vesk
