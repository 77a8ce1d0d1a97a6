/// The look of an action that costs an ad: loading while there is none to show, and a ticket while tickets are held.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Image;
enum class InventoryItemKind;

class RewardedAdViewBase : public Component {
 public:
  void Describe(Fields& f) override;

  virtual void SetLoadingView(bool isLoading);
  /// Whether the owner allows the action.
  virtual void SetCanClick(bool canClick);
  /// Makes it clickable without a loaded ad.
  void FourceInteractable(bool isForced);
  /// A free action never shows as loading.
  void SetIsFree(bool isFree);

 protected:
  void Enabled() override;
  void Disabled() override;

  Ref<Button> _button;
  Ref<Image> _iconImage;
  bool _canClick = true;

 private:
  void SetLoaded() { SetLoadingView(false); }
  void SetLoading() { SetLoadingView(true); }
  void OnInventoryChanged(InventoryItemKind kind, int previous, int current);

  void ChangeView();
  void ChangeAdSkip();

  Ref<Node> _rewardViewObj;
  Ref<Node> _loadingObj;
  bool _isAdLoaded = false;
  bool _isFourceInteractable = false;
  bool _isFree = false;
  bool _isInit = false;
};

/// The look alone, for an owner that takes the click itself.
class RewardView : public RewardedAdViewBase {};

}  // namespace vesk
