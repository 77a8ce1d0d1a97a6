/*
 * Writes the version, followed by the build number in brackets, into the label once at start, as
 * neither changes during a run.
 */
#include "game/Scripts/Settings/VersionView.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"

namespace vesk {

void VersionView::Describe(Fields& f) { f("text", _text); }

void VersionView::Started() {
  const platform::AppInfo& app = Platform().device->App();
  _text->SetText(Format("v {0} ( {1} )", app.version, app.buildNumber));
}

}  // namespace vesk
