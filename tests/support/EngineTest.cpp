/*
 * Launches the whole application without a window for each test, with its data in a temporary
 * folder, and drives it frame by frame. Log lines and the fault count run through every launch of
 * a test, and the destructor fails the test for faults that TakeFaults has not collected.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/NodePath.h"
#include "platform/Log.h"
#include "tools/support/Checkout.h"

namespace vesk {

EngineTest::EngineTest() : _knownFaults(FaultCount()) {
  platform::SetLogSink([this](platform::LogLevel, std::string_view message) { (_log += message) += '\n'; });
  // The temporary folder stands first, which lets WriteContent hide a real file.
  options = {.headless = true,
             .contentFolders = {_folder.Path() / "content", CheckoutPath("content")},
             .dataDir = _folder.Path() / "data",
             .cloudDir = _folder.Path() / "cloud"};
  KillAndLaunch();
}

EngineTest::~EngineTest() {
  if (_application) _application->GetEngine().Quit();
  _application.reset();
  // The sink writes to _log through this object, so it must go before the object does.
  platform::SetLogSink({});
  EXPECT_EQ(TakeFaults(), 0) << _log;
}

void EngineTest::Relaunch(std::string_view firstScene) {
  _application->GetEngine().Quit();
  KillAndLaunch(firstScene);
}

void EngineTest::KillAndLaunch(std::string_view firstScene) {
  // The next launch takes up the game's clock where this one leaves it.
  if (_application) options.startTime = DateTime::Now();
  // The old application must let go of the data folder before a new one opens it.
  _application.reset();
  options.firstScene = firstScene;
  _application = std::make_unique<Application>(options);
}

void EngineTest::Frames(int count, float seconds) {
  for (int i = 0; i < count; ++i) _application->RunFrame(seconds);
}

// Half a second gives 0.5 / (1/60) = 30 frames.
void EngineTest::Wait(double seconds) { Frames(RoundToInt(seconds / kFrame)); }

void EngineTest::WriteContent(std::string_view name, std::string_view text) {
  _folder.Write("content/" + std::string(name), text);
}

void EngineTest::LoadScene(std::string_view nodes) {
  WriteContent("scenes/Test.xml", "<scene>" + std::string(nodes) + "</scene>");
  SceneLoader::Get().LoadNow("Test");
}

Node& EngineTest::At(std::string_view path) {
  if (Node* node = FindNode(Root(), path)) return *node;
  throw std::logic_error("no node at '" + std::string(path) + "'");
}

// With 2 faults known and 5 counted this returns 3, and the next call starts from 5.
int EngineTest::TakeFaults() { return FaultCount() - std::exchange(_knownFaults, FaultCount()); }

}  // namespace vesk
