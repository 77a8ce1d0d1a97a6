/*
 * Passes the key's name through as a plain value. It is looked up only on reading, and an empty
 * name passes unchecked.
 */
#include "framework/Localize/TextKey.h"

#include "framework/Localize/LocalizeDataAsset.h"

namespace vesk {

void Visit(Fields& f, TextKey& key) {
  f.Value(key.name);
  if (!f.IsReading() || key.name.empty()) return;
  const bool isKnown = LocalizeDataAsset::Load().GetList(LocalizeDataAsset::kBaseLanguage).contains(key.name);
  if (!isKnown) f.Fail("unknown text key '" + key.name + "'");
}

}  // namespace vesk
