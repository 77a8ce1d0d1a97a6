/*
 * Carries tuning values from the remote config into `GameConstant`. The constructor makes one link
 * per remote field, `Describe` lets content replace the defaults, and `Loaded` then turns the
 * defaults into remote values and registers them with the fetch. Each `OnFetch` copies either the
 * defaults or the applied values and raises `OnFetched`. The order matters: a default changed
 * after `Loaded` would not reach its value, and nothing can be copied before the values exist.
 */
#include "game/Scripts/Models/ModelRemoteConfig.h"

#include "engine/assets/Fields.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/RemoteConfig/RemoteConfigFetch.h"

namespace vesk {

/// Joins one tuning value to its remote value.
class RemoteLink {
 public:
  virtual ~RemoteLink() = default;

  virtual void DescribeDefault(Fields& f) = 0;
  // The link owns the value, so the reference holds only while the link lives and `MakeValue` is
  // not called again.
  virtual RCValueBase& MakeValue() = 0;
  // Needs `MakeValue` to have run, as it reads the value made there.
  virtual void Copy(bool isDefault) = 0;
};

namespace {

// `Sent` is the type under which the value travels, and `T` that of the tuning field it is copied
// into.
template <class Sent, class T>
class TypedLink final : public RemoteLink {
 public:
  explicit TypedLink(const RemoteField<Sent, T>& field) : _field(field) {
    if constexpr (kIsList) {
      // Each item is followed by a comma, the last one too: 1, 2, 3 becomes "1,2,3,".
      for (const int item : field.compiledIn) _default += std::to_string(item) + ',';
    } else {
      _default = static_cast<Sent>(field.compiledIn);
    }
  }

  void DescribeDefault(Fields& f) override {
    f(_field.key, _default);
    if constexpr (kIsNumber) {
      // Runs after the field was read, so it also covers a default that content supplied.
      f.Check(_field.range.Holds(static_cast<double>(_default)),
              std::string(_field.key) + " is outside the range that its readers can hold");
    }
  }

  RCValueBase& MakeValue() override {
    if constexpr (kIsNumber) {
      return _value.emplace(_field.key, _default, _field.range);
    } else {
      return _value.emplace(_field.key, _default);
    }
  }
  void Copy(bool isDefault) override { *_field.value = GetValue(isDefault); }

 private:
  /// A list travels as one text.
  static constexpr bool kIsList = std::is_same_v<Sent, std::vector<int>>;
  // `bool` counts as arithmetic in C++, but a range makes no sense for it.
  static constexpr bool kIsNumber = std::is_arithmetic_v<Sent> && !std::is_same_v<Sent, bool>;

  const Sent& GetValue(bool isDefault) const { return isDefault ? _value->DefaultValue : _value->AppliedValue; }

  RemoteField<Sent, T> _field;
  std::conditional_t<kIsList, std::string, Sent> _default{};
  std::optional<std::conditional_t<kIsList, RCValueIntList, RCValue<Sent>>> _value;
};

template <class Sent, class T>
std::unique_ptr<RemoteLink> MakeLink(const RemoteField<Sent, T>& field) {
  return std::make_unique<TypedLink<Sent, T>>(field);
}

// A type of its own, so that `PerRun` is asked for this signal and not for a plain `Signal<>`.
struct FetchedSignal : Signal<> {};

}  // namespace

ModelRemoteConfig::ModelRemoteConfig() {
  for (const AnyRemoteField& field : GameConstant::Get().RemoteFields()) {
    // `std::visit` recovers the field's two types, which the link needs to choose its storage and
    // conversions.
    _links.all.push_back(std::visit([](const auto& typed) { return MakeLink(typed); }, field));
  }
}

// Defined here because the header only declares `RemoteLink`, and destroying the links needs the
// whole type.
ModelRemoteConfig::~ModelRemoteConfig() = default;

Signal<>& ModelRemoteConfig::OnFetched() { return PerRun<FetchedSignal>(); }

void ModelRemoteConfig::Describe(Fields& f) {
  f("rcFetch", _rcFetch);
  f("defaults", _links);
}

void ModelRemoteConfig::Links::Describe(Fields& f) {
  for (const auto& link : all) link->DescribeDefault(f);
}

void ModelRemoteConfig::Loaded() {
  for (const auto& link : _links.all) _rcFetch->Add(link->MakeValue());
  // If the fetch is already done, the call below copies its values and there is nothing to wait
  // for. Otherwise that call copies the defaults, and this subscription brings the fetched values
  // later.
  if (!_rcFetch->IsAlreadyFetched()) RemoteConfigFetch::OnFetched().Add(this, &ModelRemoteConfig::OnFetch);
  OnFetch();
}

void ModelRemoteConfig::GetValues(bool isDefault) {
  for (const auto& link : _links.all) link->Copy(isDefault);
}

void ModelRemoteConfig::OnFetch() {
  GetValues(!_rcFetch->IsAlreadyFetched());
  OnFetched().Raise();
}

}  // namespace vesk
