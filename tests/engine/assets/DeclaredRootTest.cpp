/*
 * Checks templates whose root class is only declared where the field is, so that the match between
 * root and class has to come from the type registry at loading. The fixture registers the planks
 * through a function, and one scene with a fitting root and one without then show both outcomes.
 */
#include "engine/assets/Template.h"
#include "tests/engine/assets/Planks.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::EndsWith;
using testing::ThrowsMessage;

/// Sees `Plank` declared and nothing more.
class Shelf : public Component {
 public:
  void Describe(Fields& f) override { f("plank", plank); }

  Template<Plank> plank;
};

class DeclaredRoot : public EngineTest {
 protected:
  DeclaredRoot() {
    TypeRegistry::Get().Add<Shelf>();
    AddPlanks(TypeRegistry::Get());
  }
};

TEST_F(DeclaredRoot, ATemplateWhoseRootClassIsOnlyDeclaredIsCheckedByTheRegistry) {
  WriteContent("templates/oak.xml", "<template><node><OakPlank/></node></template>");
  WriteContent("templates/bare.xml", "<template><node/></template>");

  LoadScene("<node name='shelf'><Shelf plank='oak'/></node>");
  // The root holds an OakPlank, which counts as a Plank because it derives from it.
  EXPECT_TRUE(At<Shelf>("shelf").plank);
  EXPECT_THAT([&] { LoadScene("<node>\n<Shelf plank='bare'/></node>"); },
              ThrowsMessage<ContentError>(EndsWith("Test.xml:2: plank: the root of 'bare' has no Plank")));
}

}  // namespace
}  // namespace vesk
