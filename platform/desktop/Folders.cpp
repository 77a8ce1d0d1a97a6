/*
 * Asks SDL for both folders and turns a missing answer into an exception that carries SDL's
 * reason.
 */
#include "platform/desktop/Folders.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace vesk::platform {
namespace {

std::filesystem::path TakePath(char* path, const std::string& what) {
  // SDL hands over ownership of the text, so it is freed on return, after the path has copied it.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
  if (!owned) throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
  return owned.get();
}

}  // namespace

std::filesystem::path ProgramFolder() { return TakePath(SDL_GetBasePath(), "the program's folder"); }

std::filesystem::path UserDataFolder(const std::string& applicationId) {
  return TakePath(SDL_GetPrefPath("", applicationId.c_str()), "a folder for the save (name one with --data-dir)");
}

}  // namespace vesk::platform
