/*
 * Opens the desktop window, picks how to draw in it, and turns SDL's events into the program's
 * own. Building a window starts SDL's video first, then creates the window, and then chooses GPU
 * or software drawing, since each step needs the one before. After that the caller polls: events
 * go through `Translate`, which drops those of no interest and converts mouse positions from
 * window units to pixels. The one state kept between events is whether the window is minimised, so
 * that pause and resume alternate.
 */
#include "platform/desktop/display/DesktopWindow.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/desktop/display/GpuGraphics.h"
#include "platform/desktop/display/SoftwareGraphics.h"

#ifdef __SANITIZE_ADDRESS__
/// SDL's video starts D-Bus and never shuts it down, since others in the process may use it. We do not call it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif

namespace vesk::platform {
namespace {

using Kind = WindowEvent::Kind;

constexpr PixelSize kSmallestWindow{180, 320};
constexpr float kMostOfDesktop = 0.92F;
/// A signal that another thread receives does not end SDL's wait, so the wait ends by itself now and then.
constexpr int kLongestSleepMs = 250;

/// SDL's video and events, which also turn SIGINT and SIGTERM into a quit event.
class VideoSystem {
 public:
  VideoSystem() {
    // Hints are set before video starts and before the window exists, because SDL reads some of
    // them only at those moments. The first lets the click that focuses the window also count as a
    // click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A driver named in the environment is tried even without a display, so a run with
    // `SDL_VIDEODRIVER=dummy` still starts.
    const bool isStarted = (SDL_getenv("SDL_VIDEODRIVER") || HasDisplay()) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (isStarted && !FellBackToNoScreen()) return;
    // A constructor that throws gets no destructor call, so video that did start must be shut down
    // here.
    if (isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display to open a window on: start the game from a desktop, or set DISPLAY");
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

 private:
  static bool HasDisplay() { return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"); }

  // Drivers that show nothing are accepted only if the environment names a driver. Call this only
  // once video has started: before that SDL returns null for the driver, from which no
  // `string_view` can be made.
  static bool FellBackToNoScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
  }
};

/// Without a device, OpenGL is emulated, which is slower and far larger than drawing in software ourselves.
bool WantsGpu() {
  // An explicit choice of renderer wins over all the checks below: "software" means no GPU, and
  // any other value means trying one.
  if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(chosen) != "software";
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "wayland") return true;
  std::error_code ignored;
  // The overload with an error code keeps an unreadable path from throwing; it merely counts as
  // absent.
  return std::ranges::any_of(std::initializer_list<const char*>{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

// `WantsGpu` is only a guess from the outside, so a renderer that cannot be created leads to
// software drawing instead of an error.
std::unique_ptr<Graphics> MakeGraphics(SDL_Window& window) {
  if (WantsGpu()) {
    if (SdlPtr<SDL_Renderer> renderer{
            SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)}) {
      return std::make_unique<GpuGraphics>(std::move(renderer));
    }
  }
  return std::make_unique<SoftwareGraphics>(window);
}

// The scale comes from the height alone and never exceeds 1, so a window is not enlarged. With
// 1080 usable rows, a size of 1080 x 1920 gets 0.92 * 1080 / 1920 = 0.5175 and becomes 558 x 993.
// If the desktop cannot be measured, the size stays as it was.
PixelSize FitToDesktop(PixelSize size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const float scale = std::min(1.0F, kMostOfDesktop * desktop.h / size.height);
  return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

// SDL gives keys that type a character that character's code, and marks the others with a scancode
// bit. Keypad Enter and Back carry that bit too, so they must be matched before it turns the rest
// into `None`.
Key ToKey(SDL_Keycode code) {
  if (code == SDLK_KP_ENTER) return Key::Enter;
  if (code == SDLK_AC_BACK) return Key::Escape;
  return code & SDLK_SCANCODE_MASK ? Key::None : Key{code};
}

class DesktopWindow : public Window {
 public:
  DesktopWindow(const std::string& title, PixelSize size, bool fitToDesktop) {
    if (fitToDesktop) size = FitToDesktop(size);
    _window = Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  "open a window");
    SDL_SetWindowMinimumSize(_window.get(), kSmallestWindow.width, kSmallestWindow.height);
    _graphics = MakeGraphics(*_window);
    // SDL may begin with text input on; it stays off here until `SetTextInput(true)`.
    SDL_StopTextInput();
  }

  PixelSize Size() const override {
    PixelSize size;
    SDL_GetWindowSizeInPixels(_window.get(), &size.width, &size.height);
    return size;
  }

  PixelRect SafeArea() const override {
    const PixelSize size = Size();
    return {0, 0, size.width, size.height};
  }

  // Events that translate to nothing are skipped within the loop, so an empty result means that
  // the queue is drained, not that one event was ignored.
  std::optional<WindowEvent> PollEvent() override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
  }

  // With a null event SDL leaves what arrived in the queue, where the next `PollEvent` finds it.
  void WaitForEvent() override { SDL_WaitEventTimeout(nullptr, kLongestSleepMs); }
  void SetTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }
  void SetIcon(const Bitmap& icon) override { SDL_SetWindowIcon(_window.get(), ViewAsSurface(icon).get()); }
  Graphics& GetGraphics() override { return *_graphics; }

 private:
  /// SDL reports the first finger as the left mouse button too, so touch needs no case of its own.
  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return WindowEvent{.kind = event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                           .position = ToPixels(event.button.x, event.button.y)};
      case SDL_MOUSEMOTION:
        return WindowEvent{.kind = Kind::PointerMove, .position = ToPixels(event.motion.x, event.motion.y)};
      case SDL_MOUSEWHEEL:
        return WindowEvent{.kind = Kind::Wheel,
                           .position = ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                           .wheel = event.wheel.preciseY};
      case SDL_KEYDOWN:
        return WindowEvent{
            .kind = Kind::KeyDown, .key = ToKey(event.key.keysym.sym), .isRepeat = event.key.repeat != 0};
      case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
      case SDL_WINDOWEVENT: return Translate(event.window);
      case SDL_QUIT: return WindowEvent{.kind = Kind::Quit};
      default: return std::nullopt;
    }
  }

  std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
      case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{.kind = Kind::FocusLost};
      case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{.kind = Kind::FocusGained};
      default: return std::nullopt;
    }
  }

  /// "Restored" also follows "maximised", which is no resume.
  std::optional<WindowEvent> SetMinimised(bool isMinimised) {
    // Only a change is reported. The "shown" event of a new window yields nothing, as the flag
    // starts false; a minimise followed by both "restored" and "shown" yields one pause and one
    // resume.
    if (std::exchange(_isMinimised, isMinimised) == isMinimised) return std::nullopt;
    return WindowEvent{.kind = isMinimised ? Kind::Pause : Kind::Resume};
  }

  /// On a dense display the mouse moves in units of several pixels.
  PixelPoint ToPixels(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A window 1280 units wide with 2560 pixels has density 2, so a click at (100, 50) lands on
    // pixel (200, 100). The lower bound of 1 avoids dividing by zero.
    const float density = static_cast<float>(Size().width) / std::max(width, 1);
    return {x * density, y * density};
  }

  // The order of these members matters: they are built from the top and destroyed from the bottom,
  // so the graphics go before the window they draw in, and the window before SDL's video.
  VideoSystem _video;
  SdlPtr<SDL_Window> _window;
  std::unique_ptr<Graphics> _graphics;
  bool _isMinimised = false;
};

}  // namespace

std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, PixelSize size, bool fitToDesktop) {
  return std::make_unique<DesktopWindow>(title, size, fitToDesktop);
}

}  // namespace vesk::platform
