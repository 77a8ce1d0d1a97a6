/// A level that is bought with collected copies. `Record` says how many through `NeedCountForLvUp`.
#pragma once

#include "engine/assets/Fields.h"

namespace vesk {

template <class Record>
struct CopyLevel {
  void Describe(Fields& f) {
    f("Lv", Lv);
    f("Progress", Progress);
  }

  bool CanLvUp() const { return Progress >= Self().NeedCountForLvUp(); }

  /// The caller asks `CanLvUp` first.
  void LvUp() {
    Progress -= Self().NeedCountForLvUp();
    ++Lv;
  }

  /// The level that all the copies would buy, with no maximum.
  int GetUpAfterLv() const {
    Record trial = Self();
    while (trial.CanLvUp()) trial.LvUp();
    return trial.Lv;
  }

  int Lv = 0;        ///< From 0.
  int Progress = 0;  ///< Copies toward the next level.

 private:
  const Record& Self() const { return static_cast<const Record&>(*this); }
};

}  // namespace vesk
