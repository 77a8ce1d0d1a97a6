/*
 * Passes values on to the widgets that the content binds through `Describe`, and keeps no state of
 * its own. `SetUp` dresses the rank, the two fill setters move its circle and its bar, and the two
 * triggers choose between revealing the rank and showing it as already revealed.
 */
#include "game/Scripts/Views/RankUp/EvolutionSequencePeriodView.h"

#include "engine/assets/Fields.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Views/RankUp/RankShowcase.h"

namespace vesk {

void EvolutionSequencePeriodView::Describe(Fields& f) {
  f("PeriodCircle", PeriodCircle);
  f("PeriodBarParent", PeriodBarParent);
  f("PeriodBar", PeriodBar);
  f("PeriodIcon", PeriodIcon);
  f("PeriodIconGray", PeriodIconGray);
  f("PeriodName", PeriodName);
  f("PeriodDescription", PeriodDescription);
  f("Animator", Animator);
  f("Showcase", Showcase);
}

// Both icons get the same sprite. Without a bar, the node of the bar's parent is switched off, not
// just the fill.
void EvolutionSequencePeriodView::SetUp(const Sprite& icon, std::string name, std::string description, bool hasBar) {
  PeriodIcon->SetSprite(icon);
  PeriodIconGray->SetSprite(icon);
  PeriodName->SetText(std::move(name));
  PeriodDescription->SetText(std::move(description));
  PeriodBarParent->GetNode().SetActive(hasBar);
}

void EvolutionSequencePeriodView::SetCircleFillAmount(float amount) { PeriodCircle->SetFillAmount(amount); }

void EvolutionSequencePeriodView::SetBarFillAmount(float amount) { PeriodBar->SetFillAmount(amount); }

void EvolutionSequencePeriodView::PlayAnim() { Animator->SetTrigger("view"); }

void EvolutionSequencePeriodView::PlayedAnim() { Animator->SetTrigger("viewed"); }

}  // namespace vesk
