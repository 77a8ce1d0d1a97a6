/// The season pass's button on the battle screen, with its badge and key bar. It also starts, ends and restarts
/// seasons: on its checks and at the end of each battle, which it hears even while hidden.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/UI/TimeLeftView.h"

namespace vesk {

class Button;
class Image;
class Label;
class SeasonPassData;
struct GameEvent;

class SeasonPassButton : public Component {
 public:
  void Describe(Fields& f) override;

  void OnCheck();
  void ViewUpdate();
  void CheckBatch();
  void StartSeasonPass();

 private:
  void Enabled() override;
  void Started() override;
  void Destroyed() override;

  void SetBatchAvtive(bool active);
  void OnEvent(const GameEvent& gameEvent);
  void OpenPop();
  static SeasonPassData& Season();

  Ref<Button> _button;
  Ref<Node> _batchObj;
  Ref<Label> _numText;
  Ref<Image> _fillImage;
};

/// The time left in the season; the season ends when it runs out.
class SeasonPassTimeView : public TimeLeftView {
 private:
  std::string TimeLeft() override;
  void EndIfOver() override;
};

/// The premium pass's entry in the shop, which folds away while there is nothing to sell.
class SeasonPassShop : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;
  void Enabled() override;
  void Disabled() override;

  void OnEvent(const GameEvent& gameEvent);
  void Refresh();

  Ref<Button> _shopButton;
};

}  // namespace vesk
