/// The font that a text prefers for all but Latin letters. A character that it lacks comes from one of the others.
#pragma once

namespace vesk::platform {

enum class Typeface { Default, Cyrillic, Thai, Japanese, SimplifiedChinese, TraditionalChinese, Korean };

}  // namespace vesk::platform
