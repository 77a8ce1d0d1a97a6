/*
 * Subscribes to a button when the component wakes; each click asks the platform for the ad
 * inspector and logs how that went.
 */
#include "framework/Ad/AdInspectorLauncher.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "platform/Ads.h"

namespace vesk {

void AdInspectorLauncher::Describe(Fields& f) { f.Optional("button", _button); }

void AdInspectorLauncher::Woke() {
  if (!_button) _button = GetNode().Get<Button>();
  _button->OnClick.Add(this, &AdInspectorLauncher::OpenAdInspector);
}

void AdInspectorLauncher::OpenAdInspector() {
  // The callback captures nothing, so it does not depend on the component still being there.
  Platform().ads->OpenInspector([](const std::string& error) {
    if (error.empty()) {
      LogInfo("Ad Inspector opened.");
    } else {
      LogWarning("Ad Inspector failed to open: " + error);
    }
  });
}

}  // namespace vesk
