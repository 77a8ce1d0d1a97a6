/*
 * Checks the registries that hand out models, data tables and services by class. Small models
 * write a mark to a shared journal whenever they load or save, so a short string shows which ran,
 * how often and in what order. Model lists and tables are written as content and named by the
 * scene, and the registry components pick them up from there. Lookups go by exact class, and saves
 * are held back by a minimum interval that some occasions bypass.
 */
#include "engine/assets/Assets.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/ModelListBase.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Services/LocatorSetUpBase.h"
#include "framework/Events/GameEvents.h"
#include "framework/Util/TimeTicker.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string journal;

// The letter makes each instantiation a class of its own, so the registry can tell them apart, and
// also serves as the mark in the journal. With First false the model is not loaded with its list
// but on its first fetch.
template <char Name, bool First = true>
struct Noted : ISavableModel {
  bool IsLoaded() const override { return isLoaded; }
  bool LoadFirst() const override { return First; }
  void Load() override {
    journal += {'<', Name};
    isLoaded = true;
  }
  void Save() override { journal += {'>', Name}; }
  void CloudCheck() override {}
  void CloudLoad() override {}
  void CloudSave() override {}

  bool isLoaded = false;
};

struct Needy : Noted<'n'> {
  void Load() override {
    // Marks itself as loaded before asking for the other model, so its own mark comes first.
    Noted::Load();
    GetModel<Noted<'a'>>();
  }
};

struct Plain : IModel {};

struct FirstList : ModelListBase {
  std::vector<IModel*> Unsavables() override { return {&plain}; }
  // This order is the order of loading and saving. The models are members of the list, so the
  // pointers are valid as long as the list is.
  std::vector<ISavableModel*> Savables() override { return {&needy, &a, &lazy}; }

  Plain plain;
  Needy needy;
  Noted<'a'> a;
  Noted<'z', false> lazy;
};

struct SecondList : ModelListBase {
  std::vector<IModel*> Unsavables() override { return {}; }
  std::vector<ISavableModel*> Savables() override { return {&a}; }

  Noted<'a'> a;
};

class Registries : public EngineTest {
 protected:
  Registries() {
    TypeRegistry::Get().Add<FirstList, SecondList>();
    WriteContent("tables/lists.json", R"({"first": {"type": "FirstList"}, "second": {"type": "SecondList"}})");
    // The exclamation mark shows that the save event is raised after the models have been saved.
    GameEvents::OnSave().Add([] { journal += '!'; });
    journal.clear();
  }

  void LoadModels(const std::string& lists) { LoadScene("<node name='m'><Models modelLists='" + lists + "'/></node>"); }
  static std::string TakeJournal() { return std::exchange(journal, {}); }
};

TEST_F(Registries, ModelsLoadInListOrderOrOnDemandAndTheFirstOfAClassWins) {
  LoadModels("lists/first lists/second");
  // Needy loads and fetches a, which loads on demand; then each list loads its own a in turn. The
  // lazy z is missing until it is fetched below, and a second fetch does not load it again.
  EXPECT_EQ(TakeJournal(), "<n<a<a<a");

  GetModel<Noted<'z', false>>();
  GetModel<Noted<'z', false>>();
  EXPECT_EQ(TakeJournal(), "<z");

  FirstList& first = Assets::Get().Load<FirstList>("lists/first");
  // The second list's a is left out, because the first list has already provided that class.
  EXPECT_EQ(Models::Instance()->GetALLModel(), first.Savables());
  EXPECT_THAT([] { GetModel<ISavableModel>(); }, ThrowsMessage<std::exception>(HasSubstr("ISavableModel")));
}

TEST_F(Registries, SavesAreThrottledButTheOneAtQuitNever) {
  LoadModels("lists/first lists/second");
  // Both lists are saved in order, including the second a and the z that nothing has fetched yet.
  const std::string fullSave = ">n>a>z>a!";
  Engine& engine = Engine::Get();
  TakeJournal();

  Wait(0.4);
  engine.SetPaused(true);
  Wait(0.2);
  engine.SetPaused(false);
  // Pausing 0.4 s after loading is too soon to save. Losing focus 0.2 s later saves in full, and
  // pausing 0.3 s after that is too soon again.
  EXPECT_EQ(TakeJournal(), "");

  engine.SetFocused(false);
  EXPECT_EQ(TakeJournal(), fullSave);
  Wait(0.3);
  engine.SetPaused(true);
  EXPECT_EQ(TakeJournal(), "");

  // The relaunch quits the running game first, and that save ignores the interval.
  Relaunch();
  EXPECT_EQ(TakeJournal(), fullSave);
}

TEST_F(Registries, AMomentThatACrashMustNotUndoSavesOnceWhenItsFrameEndsWhateverTheThrottle) {
  LoadModels("lists/first lists/second");
  Engine& engine = Engine::Get();
  Wait(1);
  // Uses up the allowance, so the save at the end of the frame can only come about by bypassing
  // the interval.
  engine.SetFocused(false);
  TakeJournal();

  // A purchase and its goods come in one frame, but not in one call.
  Models::Instance()->SaveAtEndOfFrame();
  Models::Instance()->SaveAtEndOfFrame();
  // Nothing is written during the calls; both requests are merged into one save when the frame
  // ends.
  EXPECT_EQ(TakeJournal(), "");
  Frames();
  EXPECT_EQ(TakeJournal(), ">n>a>z>a!");
  Frames();
  EXPECT_EQ(TakeJournal(), "");

  engine.SetPaused(true);
  EXPECT_EQ(TakeJournal(), "");
}

TEST_F(Registries, ASecondRegistryGoesWithoutLoadingOrSaving) {
  LoadModels("lists/first");
  const Ref<Models> first = Models::Instance();
  // Long enough for the interval to have passed, so the silence below is not due to the throttle.
  Wait(1);
  TakeJournal();

  LoadModels("lists/second");
  Frames();
  EXPECT_EQ(TakeJournal(), "");
  EXPECT_EQ(Models::Instance(), first);
  // The surviving registry's node is the only child left; the second one has been removed along
  // with its component.
  EXPECT_EQ(Root().ChildCount(), 1U);
}

TEST_F(Registries, ADuplicateIsNamed) {
  WriteContent("tables/twice.json", R"({"type": "MasterDataList", "Scriptables": ["ticker", "ticker"]})");
  LoadScene(R"(<node><Models modelLists="lists/first lists/first"/></node>
               <node><MasterData masterDataList="twice"/></node>)");
  // One fault for each registry. The table given twice is not usable afterwards, so fetching it
  // throws.
  EXPECT_EQ(TakeFaults(), 2);
  EXPECT_THAT(LogText(), HasSubstr("Plain is registered twice"));
  EXPECT_THAT([] { GetData<IntValueScriptable>(); }, ThrowsMessage<std::exception>(HasSubstr("IntValueScriptable")));
}

TEST_F(Registries, ATableIsFoundByItsExactClassEvenBeforeTheRegistryWakes) {
  struct EarlyBird : Component {
    void Woke() override { journal = std::to_string(GetData<IntValueScriptable>().Value); }
  };
  TypeRegistry::Get().AddAs<EarlyBird>("EarlyBird");
  WriteContent("tables/one.json", R"({"type": "MasterDataList", "Scriptables": ["ticker"]})");
  // EarlyBird stands before the registry and wakes first, so the fetch has to work before
  // MasterData has woken.
  LoadScene(R"(<node><EarlyBird/></node> <node><MasterData masterDataList="one"/></node>)");
  EXPECT_EQ(journal, "1");
  // Asset is a base of the table's class, and a base does not match.
  EXPECT_THAT([] { GetData<Asset>(); }, ThrowsMessage<std::exception>(HasSubstr("Asset")));
}

TEST_F(Registries, FetchingAllocatesNothing) {
  if (!CanCountAllocations()) GTEST_SKIP();
  WriteContent("tables/one.json", R"({"type": "MasterDataList", "Scriptables": ["ticker"]})");
  const std::size_t beforeLoading = AllocationCount();
  LoadScene(R"(<node><Models modelLists="lists/first"/></node> <node><MasterData masterDataList="one"/></node>)");
  const std::size_t beforeFetching = AllocationCount();
  // Proves that the counter moves at all; otherwise the equality below would say nothing.
  ASSERT_GT(beforeFetching, beforeLoading);

  GetModel<Plain>();
  // Needy was loaded with its list, so fetching it does not run its Load, which writes to the
  // journal.
  GetModel<Needy>();
  GetData<IntValueScriptable>();
  EXPECT_EQ(AllocationCount(), beforeFetching);
}

struct Service : IService {
  // Resolving its own contract here must give null, since a service is started before others can
  // find it.
  void Initialize() override { journal += Locator::Resolve<IService>() ? "too late" : "started"; }
};

struct SetUpOne : LocatorSetUpBase {
  // The locator is given the member itself rather than a copy, so this object has to outlive its
  // use.
  void _Initialize() override { RegisterService<IService>(service); }

  Service service;
};

TEST_F(Registries, AServiceStartsOnceAndIsFoundOnlyUnderItsContract) {
  Locator::Register<IModel, Plain>();
  // A contract registered by class yields a new object at each resolve. Both live until the end of
  // the statement, so their addresses cannot coincide.
  EXPECT_NE(Locator::Resolve<IModel>(), Locator::Resolve<IModel>());

  SetUpOne setUp;
  setUp.Initialize();
  setUp.Initialize();
  // The contract is already taken, so this neither replaces the first service nor starts another.
  Locator::Register<IService, Service>();
  EXPECT_EQ(journal, "started");
  EXPECT_EQ(Locator::Resolve<IService>().get(), &setUp.service);
  EXPECT_EQ(Locator::Resolve<Service>(), nullptr);
}

}  // namespace
}  // namespace vesk
