/*
 * Joins a relative path onto VESK_CHECKOUT, a string literal fixed at compile time.
 */
#include "tools/support/Checkout.h"

namespace vesk {

std::string CheckoutPath(std::string_view relative) { return VESK_CHECKOUT "/" + std::string(relative); }

}  // namespace vesk
