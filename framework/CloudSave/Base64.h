/// Standard Base64, with padding.
#pragma once

#include <string>
#include <string_view>

namespace vesk {

std::string ToBase64(std::string_view bytes);
/// Throws `DataError` when the text is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace vesk
