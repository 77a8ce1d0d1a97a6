/*
 * Keeps the ad consent component's node across scene changes, and lets the failure panel's button
 * deactivate the panel's own node.
 */
#include "framework/GDPR/AdSdkConsent.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace vesk {

void AdSdkConsent::Started() { GetNode().KeepAcrossScenes(); }

void GDPRFailed::Describe(Fields& f) { f("button", _button); }

void GDPRFailed::Open() { GetNode().SetActive(true); }

void GDPRFailed::Started() {
  _button->OnClick.Add(this, [this] { GetNode().SetActive(false); });
}

}  // namespace vesk
