/*
 * Checks the path from translation files to what a label shows, and the content check that
 * inspects those files beforehand. The fixture writes small English and Korean files, so every
 * expected text is known here. The tests switch the language, then let a frame run where a label
 * has to follow. Mistakes made at run time count as faults, while those in content are thrown or
 * collected as problems.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/Localize/Language.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "framework/Localize/Localizer.h"
#include "framework/Localize/TextCheck.h"
#include "platform/Window.h"
#include "platform/desktop/display/HeadlessWindow.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The number that a system tag of "ko" maps to in the test below.
constexpr int kKorean = 8;

TEST(Language, FollowsTheDeviceExceptThatJapaneseMustBeAskedFor) {
  // An unsupported language falls back to 0 and the region is mostly ignored, so es-MX gives 2.
  // Chinese is the exception: Hant or TW selects 4 instead of 3, and an underscore is accepted as
  // a separator.
  const std::pair<const char*, int> cases[] = {{"", 0},      {"pt-BR", 0},   {"ja-JP", 0}, {"es-MX", 2}, {"zh", 3},
                                               {"zh_CN", 3}, {"zh-Hant", 4}, {"zh-TW", 4}, {"ko", 8},    {"fr", 10}};
  for (const auto& [tag, kind] : cases) EXPECT_EQ(LangKindOfSystem(tag), kind) << tag;
  // Choosing Japanese explicitly gives 1, although a Japanese device gives 0 above.
  EXPECT_EQ(LangKindOfChoice("ja"), 1);
}

class Texts : public EngineTest {
 protected:
  Texts() {
    // In the raw string the doubled backslash leaves a backslash and an n in the parsed text, not
    // a line break; the localizer has to turn the two into one.
    WriteContent("text/en.json", R"({"hello": "Hello\\n{0}", "time": "{0:00}s", "ok": "Go", "siege": "War"})");
    WriteContent("text/ko.json",
                 R"({"hello": "안녕 {0}", "time": "{0:00}초", "ok": "가자", "siege": "공성무기를 쏴라"})");
  }

  void PressL() {
    platform::WindowEvent event{.kind = platform::WindowEvent::Kind::KeyDown, .key = Key{'l'}};
    // The event is only queued here, and a frame must run before the engine acts on it. The cast
    // throws if the window is not the headless one.
    dynamic_cast<platform::HeadlessWindow&>(*Platform().window).Inject(event);
    Frames();
  }
};

TEST_F(Texts, AreFormattedOnlyWithArgumentsAndAMissingOneIsAFault) {
  // Without arguments the text is not formatted, so the placeholder stays as it is written.
  EXPECT_EQ(Localizer::Localize("hello"), "Hello\n{0}");
  EXPECT_EQ(Localizer::Localize("time", 7), "07s");
  EXPECT_EQ(Localizer::Localize("abc"), "NoData:abc");
  EXPECT_EQ(TakeFaults(), 1);

  // The option is read at launch, hence the relaunch.
  options.language = "ko";
  Relaunch();
  EXPECT_EQ(Localizer::Localize("time", 7), "07초");
}

TEST_F(Texts, ALabelFollowsTheLanguageWithItsFontAndMayShrink) {
  LoadScene(R"(<node name="a"><Label size="40"/><TextLocalizer key="hello" parameters="Vesk"/></node>)");
  const Label& label = At<Label>("a");
  EXPECT_EQ(label.Text(), "Hello\nVesk");
  EXPECT_FALSE(label.Style().autoSize);

  Localizer::SetLangKind(kKorean);
  Frames();
  EXPECT_EQ(label.Text(), "안녕 Vesk");
  // The size set in the scene, 40, becomes the upper limit, and the text may shrink to 24 to fit.
  EXPECT_EQ(label.Style(), (TextStyle{.font = Typeface::Korean, .autoSize = true, .minSize = 24, .maxSize = 40}));

  // A misspelt key in a scene stops the load, unlike one asked for by code, which yields a NoData
  // text and a fault.
  EXPECT_THROW(LoadScene(R"(<node><Label/><TextLocalizer key="helo"/></node>)"), ContentError);
}

TEST_F(Texts, AnEmptyKeyShowsAsMissingWhileALanguageFontLeavesTheTextToCode) {
  Localizer::SetLangKind(kKorean);
  // TextLocalizer replaces the label's text even when it has no key; LanguageFont changes the
  // style alone, so the 60 remains.
  LoadScene(R"(<node name="keyless"><Label text="60"/><TextLocalizer/></node>
               <node name="code"><Label text="60" size="40"/><LanguageFont/></node>)");
  EXPECT_EQ(At<Label>("keyless").Text(), "NoData:");
  EXPECT_EQ(TakeFaults(), 1);

  const Label& label = At<Label>("code");
  EXPECT_EQ(label.Text(), "60");
  EXPECT_EQ(label.Style(), (TextStyle{.font = Typeface::Korean, .autoSize = true, .minSize = 24, .maxSize = 40}));
}

TEST_F(Texts, TheLKeyStepsThroughTheLanguagesUnlessThePlayerIsTyping) {
  LoadScene(R"(<node><LocalizerData/></node> <node name="field"><Label/><TextInput label="."/></node>)");
  Localizer::SetLangKind(kKorean);
  PressL();
  // The step from Korean, 8, wraps round to 0. The second press arrives while the field is being
  // edited and must leave the language alone.
  EXPECT_EQ(Localizer::LangKind(), 0);
  At<TextInput>("field").BeginEdit();
  PressL();
  EXPECT_EQ(Localizer::LangKind(), 0);
}

TEST_F(Texts, TheContentCheckFindsEachKindOfBadTranslation) {
  // One short file holds every mistake: time, ok and siege are absent, {1} stands where English
  // has {0}, one character is in no font, and extra is unknown to English and has an unclosed
  // brace.
  WriteContent("text/de.json", R"({"hello": "Hallo {1} \udbff\udffd", "extra": "{"})");
  ContentCheck check;
  LocalizeDataAsset::Load().Check(check);
  const auto& problems = check.Problems();
  for (const char* cause : {"de.json:1: the key 'time' is missing", "placeholders of 'hello'", "no font has",
                            "English has no key 'extra'", "Malformed format text"}) {
    EXPECT_THAT(problems, Contains(HasSubstr(cause)));
  }
  // The Korean file has the same keys and placeholders, so it must not be mentioned.
  EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("ko.json"))));
}

TEST_F(Texts, TheContentCheckFindsABoxTooNarrowForAWordOutsideLayouts) {
  // Only the second narrow box is at fault. The wide one has room, the short text fits in 100, and
  // the box inside the Row is skipped because the layout sizes it when it is shown.
  WriteContent("scenes/Boxes.xml", R"(<scene>
    <node name="wide" size="400 200"><Label size="40"/><TextLocalizer key="siege"/></node>
    <node name="narrow" size="100 200">
      <Label size="40"/><TextLocalizer key="ok"/>
    </node>
    <node name="narrow" size="100 200">
      <Label size="40"/><TextLocalizer key="siege"/>
    </node>
    <node name="row" size="100 200"><Row/>
      <node name="sized-when-shown" size="100 200"><Label size="40"/><TextLocalizer key="siege"/></node>
    </node>
  </scene>)");
  ContentCheck check;
  LocalizeDataAsset::Load().Check(check);
  std::vector<std::string> boxes;
  // Keeps the problems of this scene alone, as the check may report others as well.
  std::ranges::copy_if(check.Problems(), std::back_inserter(boxes),
                       [](const std::string& problem) { return problem.find("Boxes.xml") != std::string::npos; });
  EXPECT_THAT(boxes, testing::ElementsAre(HasSubstr("Boxes.xml:7: the text 'siege' in ko has a word too long")));
}

TEST_F(Texts, ALanguageWithoutItsFileIsAContentError) {
  ContentCheck check;
  CheckTexts(check, {"en", "xx"});
  EXPECT_THAT(check.Problems(), testing::ElementsAre(HasSubstr("text/xx.json")));
}

}  // namespace
}  // namespace vesk
