/// Between UTF-8, in which all text is kept, and single characters.
#pragma once

#include <string>
#include <string_view>

namespace vesk::platform {

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace vesk::platform
