/// Stands for a class, and can be taken where the class is only declared: `&kTypeKey<Soldier>` is the same in every
/// file.
#pragma once

namespace vesk {

template <class T>
inline constexpr char kTypeKey = 0;
using TypeKey = const char*;

}  // namespace vesk
