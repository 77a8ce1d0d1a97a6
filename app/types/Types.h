/// The list of the components and assets that content may name, one file a feature.
#pragma once

namespace vesk {

// A forward declaration is enough while the registry is only passed by reference. A source that
// calls its Add must include engine/assets/TypeRegistry.h itself, as the widgets' does.
class TypeRegistry;

// Calls each function declared below once, on the same registry and with the framework's first.
// The engine's own types should be in it by then.
void AddAllTypes(TypeRegistry& types);

void AddFrameworkTypes(TypeRegistry& types);
void AddTableTypes(TypeRegistry& types);
void AddSoundTypes(TypeRegistry& types);
void AddCloudTypes(TypeRegistry& types);
void AddChannelTypes(TypeRegistry& types);
void AddModelTypes(TypeRegistry& types);
void AddProgressionTypes(TypeRegistry& types);
void AddBattleScreenTypes(TypeRegistry& types);
void AddWidgetTypes(TypeRegistry& types);
void AddAdTypes(TypeRegistry& types);
void AddAnalyticsTypes(TypeRegistry& types);
void AddPackTypes(TypeRegistry& types);
void AddSettingsTypes(TypeRegistry& types);
void AddShellTypes(TypeRegistry& types);
void AddBattleTypes(TypeRegistry& types);
void AddDungeonTypes(TypeRegistry& types);
void AddLoginRewardTypes(TypeRegistry& types);
void AddEndlessOfferTypes(TypeRegistry& types);
void AddMissionTypes(TypeRegistry& types);
void AddSeasonPassTypes(TypeRegistry& types);
void AddModeTypes(TypeRegistry& types);
void AddTutorialTypes(TypeRegistry& types);

}  // namespace vesk
