/*
 * Opens the game's store page when the button is clicked. The link is put together from the store
 * host and application id that the device reports, so neither is fixed here.
 */
#include "game/Scripts/Settings/PopupOldVersion.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "platform/Device.h"

namespace vesk {

void PopupOldVersion::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("button", _button);
}

void PopupOldVersion::Woke() {
  GetNode().KeepAcrossScenes();
  _button->OnClick.Add(this, [] { OpenStore(); });
}

void PopupOldVersion::OpenStore() {
  platform::Device& device = *Platform().device;
  device.OpenLink(Format("https://{0}/store/apps/details?id={1}", device.App().storeHost, device.App().applicationId));
}

}  // namespace vesk
