/*
 * Loads small content files and scenes through the engine and checks the objects, references and
 * errors that come out. The fixture registers three sample types and writes shared styles and a
 * template, which the tests then place, override, copy or break. The last tests do the same for
 * stored records, which go to JSON and back through the same kind of Describe method.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Call.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Template.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;

class Page : public Asset {
 public:
  void Describe(Fields& f) override {
    f("number", number);
    // A page may stand without a next one, which ends a chain of pages.
    f.Optional("next", next);
  }

  int number = 0;
  Ref<Page> next;
};

// Has one field of each sort that content can fill: text, list, call, template and asset.
class Sign : public Component {
 public:
  void Describe(Fields& f) override {
    f("text", text);
    f("sizes", sizes);
    f("call", call);
    f.Optional("copy", copy);
    f.Optional("page", page);
    // Makes Say callable from content, so that a call written as ./inside:Say(called) ends here
    // with the word called.
    f.Operation("Say", [this](const std::string& words) { text = words; });
  }

  std::string text;
  std::vector<int> sizes;
  Call call;
  Template<Sign> copy;
  Ref<Page> page;
};

class Pointer : public Component {
 public:
  // The reference is not optional, so a Pointer without a sign is refused at loading, while a Sign
  // may lack its text or its sizes.
  void Describe(Fields& f) override { f("sign", sign); }

  Ref<Sign> sign;
};

class Content : public EngineTest {
 protected:
  Content() {
    // The types must be known before content that names them is loaded.
    TypeRegistry::Get().Add<Page, Sign, Pointer>();
    WriteContent("templates/styles.xml", R"(<styles><constant name="word" value="hi"/>
                                            <style name="big" sizes="7 8" text="styled"/></styles>)");
    // The children given where the template is used go into the node marked as slot, here inside,
    // and not under the root.
    WriteContent("templates/box.xml", R"(<template><param name="title" default="$word"/><param name="lid" default=""/>
      <node size="200 100"><Sign text="${title}!" sizes="1"/>
        <node name="lid" if="$lid"/>
        <node name="inside" anchor="stretch" margin="10 20 30 40" slot="true"><Sign text="plain"/></node>
      </node></template>)");
  }
};

TEST_F(Content, ATemplateTakesArgumentsStylesOverridesAndChildren) {
  LoadScene(R"xml(<node name="a" template="box" title="yo" lid="true" at="5 0">
                 <Sign sizes="2 3" call="./inside:Say(called)"/>
                 <override path="inside"><Sign style="big"/></override>
                 <node name="toy" anchor="top-right"><Pointer sign="b"/></node>
               </node>
               <node name="b" template="box"/>)xml");
  // The title replaces the parameter's default. The node b gives none, so its text comes from the
  // constant behind $word.
  EXPECT_EQ(At<Sign>("a").text, "yo!");
  EXPECT_EQ(At<Sign>("b").text, "hi!");
  // The Sign in the scene changes the one of the template instead of adding another: its sizes win
  // over the 1, and the text it does not mention stays.
  EXPECT_THAT(At<Sign>("a").sizes, ElementsAre(2, 3));
  EXPECT_THAT(At<Sign>("a/inside").sizes, ElementsAre(7, 8));
  EXPECT_EQ(At("lid").Path(), "a/lid");
  EXPECT_EQ(At("toy").Path(), "a/inside/toy");
  // The box is 200 by 100 around (5, 0), so its right edge is at 105 and its top at 50. The
  // margins count left, top, right, bottom: 105 - 30 = 75 and 50 - 20 = 30.
  EXPECT_EQ(At("toy").WorldPosition(), (Vec2{75, 30}));
  // The node b comes after this reference in the scene, so references are resolved once all nodes
  // exist.
  EXPECT_EQ(At<Pointer>("toy").sign, &At<Sign>("b"));

  At<Sign>("a").call();
  EXPECT_EQ(At<Sign>("a/inside").text, "called");
}

TEST_F(Content, ACopyTakesItsWorldPlaceUnderAScaledParent) {
  LoadScene(R"(<node name="maker" scale="2" at="10 0"><Sign copy="box"/></node>)");
  const Node& copy = At<Sign>("maker").copy.Instantiate(&At("maker"), {30, 8}).GetNode();
  // The wanted world place less the parent's is (30 - 10, 8 - 0) = (20, 8), and the parent's scale
  // of 2 halves it to (10, 4).
  EXPECT_EQ(copy.LocalPosition(), (Vec2{10, 4}));
  EXPECT_TRUE(copy.IsActiveInTree());
}

TEST_F(Content, AssetsMayReferToEachOtherAndBeWrittenInPlace) {
  // One table file can hold several assets, named by file and key. The inner page needs no type,
  // as the field it stands in gives it.
  WriteContent("tables/book.json",
               R"({"first": {"type": "Page", "number": 1, "next": {"number": 2, "next": "book/first"}}})");
  const Page& first = Assets::Get().Load<Page>("book/first");
  EXPECT_EQ(first.next->number, 2);
  // The circle closes on the same object, not on a second copy of it.
  EXPECT_EQ(first.next->next, &first);
}

TEST_F(Content, EveryMistakeNamesItsFileLineAndCause) {
  WriteContent("templates/loop.xml", "<template>\n\n<node template='loop'/></template>");
  WriteContent("templates/bare.xml", "<template><node/></template>");
  WriteContent("tables/typo.json", "{\n\"type\": \"Page\",\n\"nubmer\": 1\n}");
  WriteContent("tables/half.json", "{\"type\": \"Page\",\n\"number\": 1.5}");

  // Each pair is the XML put inside the node n and the end of the message it must cause.
  const std::pair<std::string, std::string> cases[] = {
      {"<Nope/>", "Test.xml:2: unknown component 'Nope'"},
      {"<Sign txet='a'/>", "Test.xml:2: Sign: unknown field 'txet'"},
      {"<Sign sizes='1 x'/>", "Test.xml:2: sizes: expected a whole number, not 'x'"},
      {"<Sign style='tiny'/>", "Test.xml:2: unknown style 'tiny'"},
      {"<Sign text='$what'/>", "Test.xml:2: unknown parameter or constant 'what'"},
      {"<Sign call='Sing'/>", "Test.xml:2: no component of 'n' has the operation 'Sing'"},
      {"<Sign copy='bare'/>", "Test.xml:2: copy: the root of 'bare' has no Sign"},
      {"<Sign page='lost'/>", "Test.xml:2: there is no table file tables/lost.json"},
      {"<Sign page='lost/page'/>", "Test.xml:2: there is no table file tables/lost.json to hold 'lost/page'"},
      {"<Sign page='typo/page'/>", "Test.xml:2: unknown asset 'typo/page'"},
      {"<Sign page='typo'/>", "typo.json:3: unknown field 'nubmer'"},
      {"<Sign page='half'/>", "half.json:2: number: expected a whole number, not '1.5'"},
      {"<Pointer/>", "Test.xml:2: Pointer: 'sign' must be set"},
      {"<Pointer sign='./gone'/>", "Test.xml:2: sign: the path './gone' leads nowhere"},
      {"<Pointer sign='x'/><node name='x'/><node name='x'/>", "Test.xml:2: sign: more than one node is called 'x'"},
      {"<node template='lost'/>", "Test.xml:2: the content has no readable file 'templates/lost.xml'"},
      {"<node template='loop'/>", "loop.xml:3: the template 'loop' contains itself"},
      {"<node anchor='middle'/>", "Test.xml:2: anchor: unknown anchor 'middle'"},
      {"<node></Sign>", "Test.xml:2: Start-end tags mismatch"},
  };
  for (const auto& [xml, message] : cases) {
    const std::string scene = "<node name='n'>\n" + xml + "</node>";
    EXPECT_THAT([&] { LoadScene(scene); }, ThrowsMessage<ContentError>(EndsWith(message)));
  }
}

TEST_F(Content, AMissingTableIsOneProblemHoweverOftenItIsWanted) {
  WriteContent("templates/lost-pages.xml", R"(<template><node><Sign page="lost/one"/>
                                                <node><Sign page="lost/two"/></node>
                                                <node><Sign page="lost/one"/></node></node></template>)");
  std::vector<std::string> problems = ContentCheck::Run();
  // The check also covers content that is not of this test, so only problems that mention the lost
  // table are kept.
  std::erase_if(problems, [](const std::string& problem) { return problem.find("lost") == std::string::npos; });
  // Three signs ask for two assets of the missing table, yet only the first request is reported.
  EXPECT_THAT(problems, ElementsAre(EndsWith("lost-pages.xml:1: there is no table file tables/lost.json to hold "
                                             "'lost/one'")));
}

// A save holds the numbers and not the names, so Tin becomes the key "100".
enum class Coin { Gold = 10, Tin = 100 };
EnumNames NamesOf(Coin) { return {{"Gold", Coin::Gold}, {"Tin", Coin::Tin}}; }

struct Purse {
  void Describe(Fields& f) {
    f("Rate", rate);
    f("Ticks", ticks);
    f("Coins", coins);
  }

  float rate = 0.5F;
  // Must stay a whole number throughout: a double is exact only up to about 9e15 and would lose
  // the final 1 of the value used below.
  std::int64_t ticks = 0;
  OrderedMap<Coin, double> coins;
};

TEST(StoredRecords, KeepOrderAndPrecisionThroughASave) {
  const std::string json = ToJson(Purse{0.1F, 639'000'000'000'000'001, {{Coin::Tin, 1e300}, {Coin::Gold, INFINITY}}});
  // The float is written as 0.1 without the digits a double would add. JSON has no infinite
  // number, so that goes as text, and the coins keep the order in which they were put in.
  EXPECT_EQ(json, R"({"Rate":0.1,"Ticks":639000000000000001,"Coins":{"100":1e+300,"10":"inf"}})");
  Purse read;
  FromJson(json, read);
  EXPECT_EQ(ToJson(read), json);
}

TEST(StoredRecords, ForgiveOtherVersionsButNotOtherTypes) {
  Purse purse;
  // Later is unknown and is skipped; Rate is absent and keeps the 0.5 it had.
  FromJson(R"({"Ticks": 3, "Later": true})", purse);
  EXPECT_EQ(purse.ticks, 3);
  EXPECT_EQ(purse.rate, 0.5F);

  // A text for a number, a list for a record, and nesting so deep that the reader must refuse it
  // with an error instead of running out of stack.
  for (const std::string& bad : {std::string(R"({"Ticks": "3"})"), std::string("[]"), std::string(100'000, '[')}) {
    EXPECT_THROW(FromJson(bad, purse), DataError);
  }
}

}  // namespace
}  // namespace vesk
