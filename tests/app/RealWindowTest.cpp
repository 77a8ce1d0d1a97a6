/*
 * Runs the engine against a real X window, and the frame loop against a scripted one. The first
 * test starts its own X server, draws a button and clicks on it with xdotool, so that the drawing
 * and the input meet at the same pixel. The second lets the loop sleep in a minimised window until
 * a quit arrives.
 */
#include <csignal>
#include <cstdio>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "platform/desktop/display/HeadlessWindow.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

/// An X server of the test's own, on a free display, for as long as this lives.
class VirtualDisplay {
 public:
  // The shell prints its process id and then becomes Xvfb through exec, which keeps that id. Xvfb
  // picks a free display and writes its number to the same pipe.
  VirtualDisplay() : _server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 540x960x24 2>/dev/null", "r")) {
    int display = 0;
    // Blocks until both numbers have arrived, so the server can be reached once the constructor is
    // done.
    if (fscanf(_server, "%d %d", &_pid, &display) != 2) throw std::runtime_error("cannot start Xvfb");
    // The variables must be set before a window is opened; the last argument overwrites values
    // from outside.
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
  }

  ~VirtualDisplay() {
    // pclose waits for the process to end, so the signal has to come first.
    kill(_pid, SIGTERM);
    pclose(_server);
  }

 private:
  FILE* _server;
  int _pid = 0;
};

/// The display is the first base, so that it outlives the window.
class RealWindowTest : VirtualDisplay, public EngineTest {};

TEST_F(RealWindowTest, AMouseClickPressesTheButtonThatIsDrawnThere) {
  options.headless = false;
  options.shrinksToFit = false;
  // The changed options take effect with a new launch, which opens the real window.
  Relaunch();
  LoadScene(R"(
    <node><Canvas/>
      <node name="corner" anchor="bottom-right" size="200 200"><Image color="#ff0000" taps="true"/><Button/></node>
    </node>)");
  struct Listener : Object {
    void Clicked() { ++clicks; }
    int clicks = 0;
  } listener;
  At<Button>("corner").OnClick.Add(&listener, &Listener::Clicked);
  Engine::Get().RunFrame(kFrame, Engine::Drawing::Draw);
  // The point lies 50 pixels in from the right and bottom edges of the 540 by 960 screen, inside
  // the red corner of 200 by 200. Red is the third value of a pixel.
  EXPECT_EQ(Renderer::Get().Capture().At(490, 910), (platform::Pixel{0, 0, 255, 255}));

  // Clicks beside the button, then on it with the right button and last with the left one. Only
  // the last may count.
  ASSERT_EQ(std::system("xdotool mousemove 50 50 click 1 mousemove 490 910 click 3 click 1"), 0);
  // The clicks arrive through the X server at an unknown moment, so frames run until one is heard,
  // 600 at most.
  for (int frame = 0; frame < 600 && listener.clicks == 0; ++frame) {
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    Engine::Get().RunFrame(kFrame, Engine::Drawing::Draw);
  }
  // Further frames give a surplus click the chance to show.
  Frames(10);
  EXPECT_EQ(listener.clicks, 1);
}

/// Is minimised in the first frame, and is left so for some waits before it is closed.
class MinimisedWindow : public platform::HeadlessWindow {
 public:
  MinimisedWindow() : HeadlessWindow({270, 480}) { Inject({.kind = platform::WindowEvent::Kind::Pause}); }

  void WaitForEvent() override {
    // The quit comes only from here, so a loop that never waited for an event would not end.
    if (++waits == 3) Inject({.kind = platform::WindowEvent::Kind::Quit});
  }

  int waits = 0;
};

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, AMinimisedWindowSleepsAndCanStillBeClosed) {
  Platform().window = std::make_unique<MinimisedWindow>();
  const auto before = Time::Frame();
  RunUntilQuit(GetApplication());
  // Only the first frame advances the count; the three waits add none.
  EXPECT_EQ(Time::Frame() - before, 1);
  EXPECT_EQ(static_cast<MinimisedWindow&>(*Platform().window).waits, 3);
}

}  // namespace
}  // namespace vesk
