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

  /// The copies that would buy every level from this one up to `level`. The draws give none past those of the last.
  int CopiesUpTo(int level) const {
    Record trial = Self();
    int copies = 0;
    for (; trial.Lv < level; ++trial.Lv) copies += trial.NeedCountForLvUp();
    return copies;
  }

 protected:
  /// For a card or a skill, whose draws stop at the table's last level.
  void CheckLevel(const Fields& f, int maxLevel) const {
    f.Check(Lv >= 0 && Lv <= maxLevel && Progress >= 0 && Progress <= CopiesUpTo(maxLevel),
            "the table has no such level, and no draw gives copies past its last");
  }

 public:
  int Lv = 0;        ///< From 0.
  int Progress = 0;  ///< Copies toward the next level.

 private:
  const Record& Self() const { return static_cast<const Record&>(*this); }
};

}  // namespace vesk
