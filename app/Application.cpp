#include "app/Application.h"

#include "app/Assembly.h"
#include "app/types/Types.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"

namespace vesk {

Application::Application(const LaunchOptions& options)
    : _services(AssembleServices(options)), _engine(*_services, options.contentFolders, options.seed) {
  AddAllTypes(TypeRegistry::Get());
  if (!options.firstScene.empty()) SceneLoader::Get().LoadNow(options.firstScene);
}

}  // namespace vesk
