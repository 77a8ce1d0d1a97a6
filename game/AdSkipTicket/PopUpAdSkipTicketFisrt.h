/// Explains ad-skip tickets, and gives one the first time that it is shown.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class PopUpAdSkipTicketFisrt : public PopUpBase {
 public:
  std::string_view Key() const override { return PopUpKey::AdSkipTicketFirst; }

 private:
  void Started() override;
};

}  // namespace vesk
