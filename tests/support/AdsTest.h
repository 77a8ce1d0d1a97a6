/// A test in a run that has the models, the outside services and the ad placeholder, with its ads loaded.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "framework/Ad/AdInitBase.h"
#include "framework/Architecture/Services/Locator.h"
#include "platform/Ads.h"
#include "tests/support/ModelsTest.h"

namespace vesk {

class AdsTest : public ModelsTest {
 protected:
  static constexpr double kAdSeconds = 3.1;

  // Extra nodes come last in the scene, after the one that sets up the services. The frames that
  // follow give the ads time to load.
  void Start(const std::string& nodes = "") {
    LoadScene(R"(<node template="managers/scene-services"/>
                 <node template="managers/sound"/>
                 <node><EventManager/></node>
                 <node><UserPropertyApplier/></node>
                 <node template="managers/ad-placeholder"/>
                 <node><LocatorInit locatorSetUps="services/setUp"/></node>)" +
              nodes);
    Frames(10);
  }

  // Works only after Start, whose scene fills the Locator.
  static AdInitBase& Service() { return *Locator::Resolve<AdInitBase>(); }
  static void SetMode(platform::ServiceMode mode) { Platform().ads->SetMode(mode); }

  bool IsShown(std::string_view path) { return At(path).IsActiveInTree(); }
  // Raises the event directly, so a hidden or covered button would answer too. LeaveAdAfter
  // therefore checks first that the button is shown.
  void Click(std::string_view path) { At<Button>(path).OnClick.Raise(); }

  // A failed assertion leaves only this method; the calling test goes on.
  void LeaveAdAfter(double seconds) {
    Wait(seconds);
    ASSERT_TRUE(IsShown("ad/close"));
    Click("ad/close");
    Frames(3);
  }
};

}  // namespace vesk
