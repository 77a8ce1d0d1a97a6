/// Where the tools and tests find the files of the source tree that they were built from.
#pragma once

#include <string>
#include <string_view>

namespace vesk {

std::string CheckoutPath(std::string_view relative);

}  // namespace vesk
