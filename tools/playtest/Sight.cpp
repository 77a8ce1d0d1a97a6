#include "tools/playtest/Sight.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/core/Numbers.h"
#include "engine/core/PerRun.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/SvgArt.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/PointerHandler.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "platform/Window.h"
#include "tools/playtest/PlayError.h"
#include "tools/playtest/PlayPath.h"

namespace vesk {
namespace {

/// A picture at least this opaque hides what it is drawn over.
constexpr float kOpaque = 0.9F;
/// A picture over the whole screen at least this opaque is a shade, or a screen of its own: the player looks at what
/// lies over it.
constexpr float kShade = 0.25F;
/// A point of a picture at least this opaque hides what lies under it.
constexpr float kHides = 0.5F;
/// A graphic of which no more than this share shows is hidden.
constexpr float kHiddenShare = 0.95F;
/// How much of a graphic lies under pictures is told from points about this many pixels apart, within limits.
constexpr float kSampleSpacing = 3;
constexpr int kMostSamplesAcross = 64;
constexpr int kMostSamplesDown = 12;

/// The opacity of each sprite on a coarse grid, made when it is first asked for.
class SpriteOpacities {
 public:
  /// At a point of `rect`, over which the sprite is laid.
  float At(const Sprite& sprite, const Rect& rect, Vec2 point) {
    auto found = _grids.find(sprite.Name());
    if (found == _grids.end()) found = _grids.emplace(std::string(sprite.Name()), Measure(sprite)).first;
    const Vec2 size = rect.Size();
    const int x = std::clamp(FloorToInt((point.x - rect.min.x) / size.x * kGrid), 0, kGrid - 1);
    const int y = std::clamp(FloorToInt((rect.max.y - point.y) / size.y * kGrid), 0, kGrid - 1);
    return static_cast<float>(found->second.At(x, y).a) / 255;
  }

 private:
  static constexpr int kGrid = 24;

  static platform::Bitmap Measure(const Sprite& sprite) { return sprite.Art().Rasterise({kGrid, kGrid}); }

  std::map<std::string, platform::Bitmap, std::less<>> _grids;
};

const Label* LabelOf(const DrawItem& item) { return dynamic_cast<const Label*>(item.graphic); }

bool Touch(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// How much a graphic hides of what lies under it at a point of the world, from 0 to 1. Texts hide nothing: one over
/// another is a fault of its own.
float OpacityAt(const DrawItem& item, Vec2 point) {
  const Graphic& graphic = *item.graphic;
  const Transform& toWorld = graphic.GetNode().WorldTransform();
  if (!item.state.clip.Contains(point) || toWorld.Determinant() == 0) return 0;
  const Vec2 local = toWorld.Inverse().Apply(point);
  const float alpha = graphic.Alpha() * item.state.look.tint.a;

  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    const Image::Placement placed = image->Placed();
    if (!placed.shown.HasArea() || !placed.shown.Contains(local)) return 0;
    return placed.isLaidOnce ? alpha * PerRun<SpriteOpacities>().At(image->GetSprite(), placed.sprite, local) : alpha;
  }
  if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(&graphic); renderer && renderer->GetSprite()) {
    const Rect bounds = renderer->LocalBounds();
    return bounds.Contains(local) ? alpha * PerRun<SpriteOpacities>().At(renderer->GetSprite(), bounds, local) : 0;
  }
  return 0;
}

bool MayHide(const DrawItem& item) {
  return !LabelOf(item) && item.graphic->Alpha() * item.state.look.tint.a >= kOpaque;
}

/// Where two do not meet, an empty rectangle rather than one turned inside out, which a transform would set right.
Rect Meeting(const Rect& a, const Rect& b) {
  const Rect overlap = a.Overlap(b);
  return {overlap.min, {std::max(overlap.min.x, overlap.max.x), std::max(overlap.min.y, overlap.max.y)}};
}

/// The part of a rectangle of the world that the masks over a node let show.
Rect MaskedPart(const Node& node, Rect rect) {
  for (const Node* at = &node; at; at = at->Parent()) {
    const Mask* mask = at->Find<Mask>();
    if (mask && mask->IsActiveAndEnabled()) rect = Meeting(rect, at->WorldTransform().BoundsOf(at->LocalRect()));
  }
  return rect;
}

/// In local units: a text's lines, or else what taps land on.
Rect DrawnPart(const Graphic& graphic) {
  const auto* label = dynamic_cast<const Label*>(&graphic);
  return label && !label->Text().empty() ? label->TextRect() : graphic.LocalBounds();
}

bool Shows(const DrawItem& item) {
  const Graphic& graphic = *item.graphic;
  const Label* label = LabelOf(item);
  const bool isBlank = graphic.Alpha() <= 0 || (label && label->Text().empty());
  if (item.state.look.tint.a <= 0 || (isBlank && !item.TakesTaps())) return false;

  const Transform& toWorld = graphic.GetNode().WorldTransform();
  return toWorld.Determinant() != 0 && item.state.clip.HasArea() &&
         Touch(toWorld.BoundsOf(graphic.LocalBounds()), item.state.clip);
}

bool IsDisabled(const Node& receiver) {
  for (const Component& component : receiver.Components()) {
    const auto* handler = dynamic_cast<const PointerHandler*>(&component);
    if (handler && component.IsEnabled() && !handler->Interactable()) return true;
  }
  return false;
}

/// A path that is spelled out in full means its own node, and a node stands for namesakes among its own parts.
Node* ChooseAmong(const std::vector<Node*>& nodes, std::string_view path) {
  if (nodes.empty()) return nullptr;
  if (std::ranges::all_of(nodes, [&](const Node* node) { return node->IsWithin(*nodes.front()); })) {
    return nodes.size() > 1 && PlayPathOf(*nodes.back()) == path ? nodes.back() : nodes.front();
  }
  const auto exact = std::ranges::find_if(nodes, [&](const Node* node) { return PlayPathOf(*node) == path; });
  return exact == nodes.end() ? nullptr : *exact;
}

void AddOnce(std::vector<Node*>& nodes, Node* node) {
  if (node && std::ranges::count(nodes, node) == 0) nodes.push_back(node);
}

}  // namespace

bool Sight::IsVisible(const Node& node) const {
  if (!node.IsActiveInTree()) return false;
  const std::vector<DrawItem>& graphics = Graphics();
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    if (graphics[i].graphic->GetNode().IsWithin(node) && IsSeen(i)) return true;
  }
  return false;
}

std::vector<Node*> Sight::FindAll(std::string_view path) const {
  std::vector<Node*> nodes = ActiveNodesAt(path);
  std::erase_if(nodes, [this](const Node* node) { return !IsVisible(*node); });
  return nodes;
}

Node* Sight::Find(std::string_view path) const { return ChooseAmong(FindAll(path), path); }

Node& Sight::Get(std::string_view path) const {
  const std::vector<Node*> nodes = FindAll(path);
  if (Node* node = ChooseAmong(nodes, path)) return *node;
  if (nodes.empty()) throw PlayError("'" + std::string(path) + "' is not visible");

  std::string message = "'" + std::string(path) + "' fits more than one node:";
  for (const Node* node : nodes) message += ' ' + PlayPathOf(*node);
  throw PlayError(message);
}

std::vector<Node*> Sight::LabelsAndTargets() const {
  std::vector<Node*> nodes;
  const std::vector<DrawItem>& graphics = Graphics();
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    if (!IsSeen(i)) continue;
    Node* node = &graphics[i].graphic->GetNode();
    if (graphics[i].TakesTaps()) AddOnce(nodes, PointerDispatcher::ReceiverOf(node));
    if (LabelOf(graphics[i])) AddOnce(nodes, node);
  }
  return nodes;
}

std::vector<Node*> Sight::TappableNodes() const {
  std::vector<Node*> nodes = LabelsAndTargets();
  std::erase_if(nodes, [this](Node* node) { return !TakesTaps(*node) || ReachOf(*node) != Reach::Tappable; });
  return nodes;
}

std::vector<std::string> Sight::TextsOf(const Node& node) const {
  std::vector<std::string> texts;
  const std::vector<DrawItem>& graphics = Graphics();
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    const Label* label = graphics[i].graphic->GetNode().IsWithin(node) ? LabelOf(graphics[i]) : nullptr;
    if (label && IsSeen(i)) texts.push_back(label->PlainText());
  }
  return texts;
}

std::vector<std::string> Sight::OpenPopUps() const {
  const PopUpManager* manager = World::Get().FindFirst<PopUpManager>();
  std::vector<std::string> keys = manager ? manager->OpenList() : std::vector<std::string>();
  // Those that outlive the scene, such as the notice of a damaged save, belong to no manager.
  for (const Node& top : World::Get().Root().Children()) {
    const PopUpBase* popUp = top.FindBelow<PopUpBase>();
    if (!popUp || !popUp->IsActiveAndEnabled() || popUp->GetNode().FindAbove<PopUpManager>()) continue;
    if (std::ranges::find(keys, popUp->Key()) == keys.end()) keys.emplace_back(popUp->Key());
  }
  return keys;
}

std::vector<Sight::Glimpse> Sight::Glimpses() const {
  std::vector<Glimpse> glimpses;
  for (std::size_t i = 0; i < Graphics().size(); ++i) {
    if (IsSeen(i)) glimpses.push_back(GlimpseAt(i));
  }
  return glimpses;
}

float Sight::HiddenShareIn(const Glimpse& glimpse, const Rect& area) const {
  Glimpse part = glimpse;
  const Rect world = Meeting(_view.ScreenToWorld().BoundsOf(area), glimpse.item->state.clip);
  if (!world.HasArea()) return 1;
  LookUnder(part, _view.WorldToScreen().BoundsOf(world), PicturesOver(glimpse.index, world));
  return part.hiddenShare;
}

Rect Sight::RectOf(const Node& node) const {
  const Graphic* graphic = node.Find<Graphic>();
  return (_view.WorldToScreen() * node.WorldTransform()).BoundsOf(graphic ? graphic->LocalBounds() : node.LocalRect());
}

Rect Sight::SeenRectOf(const Node& node) const {
  const Graphic* graphic = node.Find<Label>();
  if (!graphic) graphic = node.Find<Graphic>();
  const Rect local = graphic ? DrawnPart(*graphic) : node.LocalRect();
  return _view.WorldToScreen().BoundsOf(MaskedPart(node, node.WorldTransform().BoundsOf(local)));
}

Rect Sight::SafeArea() const {
  const platform::PixelRect safe = Platform().window->SafeArea();
  const Rect area{{static_cast<float>(safe.x), static_cast<float>(safe.y)},
                  {static_cast<float>(safe.x + safe.width), static_cast<float>(safe.y + safe.height)}};
  return area.Overlap(_view.Viewport());
}

float Sight::PixelSizeOf(const Label& label) const {
  const Transform toScreen = _view.WorldToScreen() * label.GetNode().WorldTransform();
  return label.ShownSize() * toScreen.yAxis.Length();
}

float Sight::DesignSizeOf(const Label& label) const {
  return PixelSizeOf(label) * kDesignUnitsPerWorldUnit / _view.WorldToScreen().xAxis.x;
}

bool Sight::TakesTaps(const Node& node) { return node.Find<PointerHandler>() != nullptr; }

Sight::Reach Sight::ReachOf(Node& node) const {
  Node* hit = HitAtCentreOf(node);
  if (!hit) return Reach::NothingToTap;

  // The label of a button takes no taps itself, but a tap on it reaches the button.
  const Node* receiver = PointerDispatcher::ReceiverOf(hit);
  const bool reachesItsHandler = receiver && receiver == PointerDispatcher::ReceiverOf(&node);
  if (!hit->IsWithin(node) && !reachesItsHandler) return Reach::Covered;
  return receiver && IsDisabled(*receiver) ? Reach::Disabled : Reach::Tappable;
}

Node* Sight::HitAtCentreOf(const Node& node) const {
  const Graphic* graphic = TapTargetAmong(Graphics(), _view.ScreenToWorld().Apply(CentreOf(node)));
  return graphic ? &graphic->GetNode() : nullptr;
}

const std::vector<DrawItem>& Sight::Graphics() const {
  if (!_graphics) {
    _graphics = ListGraphics(_view);
    _glimpses.resize(_graphics->size());
  }
  return *_graphics;
}

bool Sight::IsSeen(std::size_t index) const {
  return Shows(Graphics()[index]) && GlimpseAt(index).hiddenShare < kHiddenShare;
}

const Sight::Glimpse& Sight::GlimpseAt(std::size_t index) const {
  std::optional<Glimpse>& glimpse = _glimpses[index];
  if (glimpse) return *glimpse;

  const DrawItem& item = Graphics()[index];
  const Node& node = item.graphic->GetNode();
  const Rect world = node.WorldTransform().BoundsOf(DrawnPart(*item.graphic));
  glimpse = Glimpse{.item = &item,
                    .index = index,
                    .rect = _view.WorldToScreen().BoundsOf(MaskedPart(node, world)),
                    .isShaded = index < FirstUnshaded()};
  // A graphic of no size, such as the point that sparks fly from, shows where it is.
  const Rect shown = Meeting(world, item.state.clip);
  if (!shown.HasArea()) {
    glimpse->hiddenShare = world.HasArea() ? 1 : 0;
  } else {
    LookUnder(*glimpse, _view.WorldToScreen().BoundsOf(shown), PicturesOver(index, shown));
  }
  return *glimpse;
}

std::vector<const DrawItem*> Sight::PicturesOver(std::size_t index, const Rect& shown) const {
  const std::vector<DrawItem>& graphics = Graphics();
  const Node& node = graphics[index].graphic->GetNode();
  std::vector<const DrawItem*> pictures;
  for (std::size_t i = index + 1; i < graphics.size(); ++i) {
    // What is drawn on a graphic's own node or under it, such as a button's face, is part of it.
    const DrawItem& other = graphics[i];
    if (!MayHide(other) || other.graphic->GetNode().IsWithin(node) || !Shows(other)) continue;
    const Rect bounds = other.graphic->GetNode().WorldTransform().BoundsOf(other.graphic->LocalBounds());
    if (Touch(bounds.Overlap(other.state.clip), shown)) pictures.push_back(&other);
  }
  return pictures;
}

/// Each cell of a grid over the part on the screen is looked at in its middle. Of the pictures that hide some, the
/// one that hides most is named, with the box around its cells.
void Sight::LookUnder(Glimpse& glimpse, const Rect& shown, const std::vector<const DrawItem*>& pictures) const {
  if (pictures.empty()) return;
  const Vec2 size = shown.Size();
  const int across = std::clamp(CeilToInt(size.x / kSampleSpacing), 1, kMostSamplesAcross);
  const int down = std::clamp(CeilToInt(size.y / kSampleSpacing), 1, kMostSamplesDown);
  const Vec2 cell{size.x / static_cast<float>(across), size.y / static_cast<float>(down)};

  struct Hiding {
    int cells = 0;
    Rect box;
  };
  std::map<const DrawItem*, Hiding> hiding;
  int hidden = 0;
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      const Vec2 corner = shown.min + cell * Vec2{static_cast<float>(column), static_cast<float>(row)};
      const Vec2 middle = _view.ScreenToWorld().Apply(corner + cell * 0.5F);
      const auto top = std::find_if(pictures.rbegin(), pictures.rend(),
                                    [&](const DrawItem* picture) { return OpacityAt(*picture, middle) >= kHides; });
      if (top == pictures.rend()) continue;
      Hiding& by = hiding[*top];
      const Rect box{corner, corner + cell};
      by.box = by.cells++ == 0 ? box
                               : Rect{{std::min(by.box.min.x, box.min.x), std::min(by.box.min.y, box.min.y)},
                                      {std::max(by.box.max.x, box.max.x), std::max(by.box.max.y, box.max.y)}};
      ++hidden;
    }
  }
  glimpse.hiddenShare = static_cast<float>(hidden) / static_cast<float>(across * down);
  if (hiding.empty()) return;
  const auto most = std::ranges::max_element(hiding, {}, [](const auto& entry) { return entry.second.cells; });
  glimpse.hiddenBy = &most->first->graphic->GetNode();
  glimpse.hiddenExtent = most->second.box.Size();
}

/// The topmost picture that lies, opaque enough, over all of the screen.
std::size_t Sight::FirstUnshaded() const {
  if (_firstUnshaded) return *_firstUnshaded;
  const std::vector<DrawItem>& graphics = Graphics();
  const Rect screen = _view.WorldRect();
  const Vec2 inset = screen.Size() * 0.01F;
  const Vec2 checks[] = {screen.Centre(),
                         screen.min + inset,
                         screen.max - inset,
                         {screen.min.x + inset.x, screen.max.y - inset.y},
                         {screen.max.x - inset.x, screen.min.y + inset.y}};
  _firstUnshaded = 0;
  for (std::size_t i = graphics.size(); i-- > 0;) {
    const DrawItem& item = graphics[i];
    if (LabelOf(item) || !Shows(item)) continue;
    if (std::ranges::all_of(checks, [&](Vec2 point) { return OpacityAt(item, point) >= kShade; })) {
      _firstUnshaded = i;
      break;
    }
  }
  return *_firstUnshaded;
}

}  // namespace vesk
