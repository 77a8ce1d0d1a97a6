/*
 * Reports a text key that Localizer cannot resolve, naming the asset's source and the key.
 */
#include "game/Scripts/MasterDatas/TableChecks.h"

#include "framework/Localize/Localizer.h"

namespace vesk {

void RequireText(ContentCheck& check, const Asset& asset, std::string_view key) {
  check.Require(Localizer::CanLocalize(key), asset.GetSource(), Format("there is no text '{0}'", key));
}

}  // namespace vesk
