/*
 * Looks items up by name in a linear search; the first match wins, and results point into the
 * tree.
 */
#include "engine/assets/Data.h"

namespace vesk {

const Data* Data::Find(std::string_view itemName) const {
  for (const Data& item : items) {
    if (item.name == itemName) return &item;
  }
  return nullptr;
}

std::string_view Data::TextOf(std::string_view itemName) const {
  const Data* item = Find(itemName);
  return item ? std::string_view(item->text) : std::string_view();
}

}  // namespace vesk
