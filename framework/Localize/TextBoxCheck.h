/// The content check's rule for the boxes that show texts: no word of any language may be too long for its box.
#pragma once

#include <string>
#include <vector>

namespace vesk {

class ContentCheck;
class LocalizeDataAsset;

/// Sets the text of every label in a scene or template that names its key, in each language, in the box that the
/// content gives it. A box that a layout or the code sizes is looked at where the game shows it.
void CheckTextBoxes(ContentCheck& check, LocalizeDataAsset& texts, const std::vector<std::string>& languages);

}  // namespace vesk
