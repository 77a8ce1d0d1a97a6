/// Keeps the pop-ups that come by themselves at a game's start away from a test that plants a veteran's save.
#pragma once

#include "tools/playtest/PlaySession.h"

namespace vesk {

/// A login bonus taken on a day still to come, as after the clock has been set back, and an endless offer that has
/// begun and shown itself today.
inline void PlantOffersShown(PlaySession& session) {
  using platform::Store;
  session.Plant(Store::SaveFile, "LAST_OPEN_TIME", R"("2027-01-03T23:59:59")");
  session.Plant(Store::SaveFile, "LAST_LOGIN_OPEN_TIME", R"("2031-01-01T00:00:00")");
  session.Plant(Store::SaveFile, "ENDLESS_OFFER_INIT_TIME", R"("2027-01-04T08:00:00")");
  session.Plant(Store::SaveFile, "ENDLESS_OFFER_LAST_OPEN_TIME", R"("2027-01-04T08:00:00")");
}

}  // namespace vesk
