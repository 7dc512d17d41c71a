/*
 * Writes small YAML files for scenes, templates and assets, loads them through a stage and looks
 * at the objects that result. Gadget and Recipe exist to offer a field of each kind the reader
 * must fill, and actions that event lists can call. The same files also go through CheckContent,
 * which reports mistakes as text with file and line. The last tests invoke event lists, first on a
 * loaded object and then on a copy of it.
 */
#include "engine/content/check.h"
#include "engine/content/loads.h"
#include "support/stage.h"

namespace engine {
namespace {

using support::Stage;
using testing::ElementsAre;
using testing::HasSubstr;

struct Recipe : Asset {
  int servings = 1;
  std::shared_ptr<Recipe> side;
};

class Gadget : public Component {
 public:
  enum class Mood { Calm, Wild };
  // Holds a list of its own type, so that references are also read and copied at a depth the type
  // does not fix.
  struct Branch {
    Ref<Object> leaf;
    std::vector<Branch> twigs;
  };

  void Add(int amount) { count += amount; }
  void Adopt(Ref<Object> object) { target = object; }
  std::string Label() const { return label; }
  // The added mark tells a call of the setter from a direct write to the field: "used" becomes
  // "used!" only through here.
  void SetLabel(const std::string& text) { label = text + "!"; }
  // Counts one frame after the call, so a test must step the stage before it looks at the count.
  Routine AddLater() {
    co_await NextFrame();
    ++count;
  }

  int count = 0;
  uint32_t stock = 0;
  std::string label;
  Mood mood = Mood::Calm;
  Color tint;
  Ref<Object> target;
  std::vector<Ref<Gadget>> peers;
  std::vector<int> numbers;
  Branch tree;
  std::shared_ptr<Recipe> recipe;
  TemplateAddress later;
  EventList onUse, onEmpty;
};

DESCRIBE(Recipe, Asset, FIELDS(servings, side));
DESCRIBE_ENUM(Gadget::Mood, Calm, Wild);
DESCRIBE_RECORD(Gadget::Branch, FIELDS(leaf, twigs));
// The order of the fields matters to a test below, which expects a message listing count, stock,
// label. Label as a property is what lets an event list call Gadget.SetLabel, while the field
// label is written without the setter.
DESCRIBE(Gadget, Component,
         FIELDS(count, stock, label, mood, tint, target, peers, numbers, tree, recipe, later, onUse, onEmpty),
         ACTIONS(Add, Adopt, AddLater), PROPERTIES(Label));

std::map<std::string, std::string> Files(std::string objects) {
  return {{"scenes/test.yaml", "objects:\n" + objects},
          {"data/meals.yaml", "Recipe: {soup: {servings: 4, side: meals/bread}, bread: {}}"},
          {"templates/loop.yaml", "children: [{use: loop}]"},
          {"templates/box.yaml", R"(
params: {size: 1}
Gadget: {count: $size, label: plain, target: Lid}
children:
  - {name: Lid, Gadget: {}, children: [{name: Knob}, {name: Hinge}]}
)"}};
}

Ref<Gadget> GadgetOn(std::string_view path) { return FindObject(path)->Get<Gadget>(); }

TEST(SceneFiles, SetFieldsOfEveryKind) {
  Stage stage(Files(R"(
  - name: A
    position: [1, 2]
    scale: 2
    Gadget:
      stock: 4294967295
      mood: Wild
      tint: "#ff000080"
      peers: [/Slots/Slot1, ".#2", ~]
      tree: {twigs: [{twigs: [{leaf: Slot0}]}]}
      recipe: meals/soup
      target: template:box
    Gadget#2: {recipe: {servings: 9, side: meals/soup}, peers: Slot*}
  - {name: Slots, Gadget: {}, children: [{name: Slot, repeat: 2, Gadget: {}}]}
)"));
  stage.Load("test");
  const std::vector<Ref<Gadget>> a = FindObject("A")->GetAll<Gadget>();
  // The point is scaled, then moved: 1 * 2 + 1 = 3 and 1 * 2 + 2 = 4. A single number as scale
  // leaves the depth at 1.
  EXPECT_EQ(a[0]->Owner().ToWorld({1, 1, 1}), Vec3(3, 4, 1));
  EXPECT_EQ(a[0]->stock, 4294967295u);
  EXPECT_EQ(a[0]->mood, Gadget::Mood::Wild);
  EXPECT_EQ(a[0]->tint, (Color{1, 0, 0, 128 / 255.f}));
  // The three entries are a path from the root, the second Gadget on the same object, and null.
  EXPECT_THAT(a[0]->peers, ElementsAre(GadgetOn("Slot1"), a[1], nullptr));
  // The pattern finds both repeated slots in order but not their parent Slots, though that has a
  // Gadget too.
  EXPECT_THAT(a[1]->peers, ElementsAre(GadgetOn("Slot0"), GadgetOn("Slot1")));
  EXPECT_EQ(a[0]->tree.twigs.at(0).twigs.at(0).leaf, FindObject("Slot0"));
  // An address gives the one shared asset, even from within a recipe written inline.
  EXPECT_EQ(a[1]->recipe->side, a[0]->recipe);
  EXPECT_EQ(a[0]->recipe->side->Name(), "bread");
  EXPECT_EQ(a[0]->target, FindTemplate("box"));
  EXPECT_FALSE(FindObject("Lid", Inactive::Include));

  a[0]->recipe->servings = 5;
  stage.Load("test");
  // Loading the scene again does not read the recipe afresh, or servings would be back at 4. The
  // soup is at index 1 although the file lists it before the bread.
  EXPECT_EQ(FindAssetsIn<Recipe>("meals").at(1)->servings, 5);
}

TEST(SceneFiles, TemplatesTakeOverridesAndRepeat) {
  Stage stage(Files(R"(
  - use: box
    name: Box
    position: [10, 0]
    grid: {columns: 2, rows: 2, step: [1, -2]}
    with: {size: $(row * 10 + column)}
    Gadget: {label: $4.99 for $i, numbers: [7, {repeat: 2, as: k, item: $(i + k)}]}
    children: [{name: Lid/Knob, remove: true}, {name: Lid, Gadget: remove}, {name: Strap}]
  - {name: $kind, each: [{kind: Cup, at: [3, 4]}], position: $at}
)"));
  stage.Load("test");
  // Box3 is the last of four, in row 1 and column 1. Its position is 10 + 1 and 0 - 2, and its
  // size is 1 * 10 + 1 = 11, which the template passes on to count.
  const Ref<Gadget> last = GadgetOn("Box3");
  EXPECT_EQ(last->Owner().Position(), Vec3(11, -2, 0));
  EXPECT_EQ(last->count, 11);
  // A dollar sign before a digit stays as text, while $i becomes the index 3.
  EXPECT_EQ(last->label, "$4.99 for 3");
  // The inner repeat puts its items into the same list: 3 + 0 and 3 + 1 after the 7.
  EXPECT_THAT(last->numbers, ElementsAre(7, 3, 4));
  // The target Lid is found within this very box, and it stays the target though its Gadget is
  // removed.
  EXPECT_THAT(last->Owner().Children(), ElementsAre(last->target, FindObject("Box3/Strap")));
  EXPECT_THAT(last->target->Children(), ElementsAre(FindObject("Box3/Lid/Hinge")));
  EXPECT_FALSE(last->target->Get<Gadget>());
  EXPECT_EQ(FindObject("Cup")->Position(), Vec3(3, 4, 0));
}

TEST(SceneFiles, MistakesAreReportedWithFileLineAndWhatWasExpected) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Gizmo: {}", "unknown component \"Gizmo\""},
      {"Gadget: {cuont: 1}", "expected one of: count, stock, label"},
      {"Gadget: {count: many}", "expected a whole number, found \"many\""},
      {"Gadget: {stock: -1}", "expected a whole number from 0, found \"-1\""},
      {"Gadget: {mood: Sad}", "one of Calm, Wild"},
      {"Gadget: {target: ./Nobody}", "no object \"./Nobody\""},
      {"Gadget: {peers: [Plain]}", "an object with a Gadget"},
      {"Gadget: {recipe: meals/cake}", "the address of a Recipe"},
      {"Gadget: {later: crate}", "a template's address"},
      {"Gadget: {onUse: [{call: Gadget.Fly}]}", "Gadget has: Add, Adopt"},
      {"Gadget: {onUse: [{call: Gadget.AddLater, with: 1}]}", "takes no argument"},
      {"use: crate", "the address of a template"},
      {"use: box, with: {colour: red}", "no parameter \"colour\""},
      {"position: [$(1 / 0), 0]", "arithmetic"},
      {"repeat: 99999999", "0 to 10000"},
      {"name: Twice", "given twice"}};
  for (const auto& [yaml, message] : cases) {
    auto files = Files("  - {name: Plain}\n  - {name: A, " + yaml + "}");
    // Without this the ring in the loop template would add a second message to each case, and
    // exactly one is expected.
    files.erase("templates/loop.yaml");
    Stage stage(files);
    EXPECT_THAT(CheckContent(), ElementsAre(testing::AllOf(HasSubstr("scenes/test.yaml:3: "), HasSubstr(message))));
  }
  // Here the loop template stays, so its ring is reported first. One bad component does not hide
  // the mistakes in the next one.
  Stage stage(Files("  - {name: A, Gizmo: {}, Gadget: {count: x, mood: y}}"));
  EXPECT_THAT(CheckContent(),
              ElementsAre(HasSubstr("in a ring"), HasSubstr("Gizmo"), HasSubstr("count"), HasSubstr("mood")));
}

TEST(ContentCheck, ReachesFilesThatNoSceneUses) {
  const std::map<std::string, std::string> broken{{"sounds/hum.ogg", "noise"},
                                                  {"videos/reel.webm", "noise"},
                                                  {"pictures/pets/index.yaml", "cat: {glyph: 🐈, pivto: [0, 0]}"},
                                                  {"pictures/toys/index.yaml", "ball: {"},
                                                  {"editions.yaml", "mobile: {firstScene: nowhere}"}};
  for (const auto& [path, text] : broken) {
    const Stage stage({{path, text}});
    EXPECT_THAT(CheckContent(), ElementsAre(HasSubstr(path)));
  }
}

// Only the second call has no fixed argument, so it alone passes on the number given to Invoke.
// Part is below Source and Outside is not, which decides what a copy points to.
constexpr auto kWired = R"(
  - {name: Outside, Gadget: {}}
  - name: Source
    position: [1, 0]
    Gadget:
      onEmpty: []
      tree: {twigs: [{leaf: Part}]}
      onUse:
        - {on: Part, call: Gadget.Add, with: 2}
        - {on: Outside, call: Gadget.Add}
        - {call: Gadget.SetLabel, with: used}
        - {call: Gadget.Adopt, with: Part}
        - {call: Gadget.AddLater}
        - {on: Part, call: SetActive, with: false}
    children: [{name: Part, Gadget: {}}]
)";

TEST(EventLists, CallInOrderAndPassOverWhatIsGone) {
  Stage stage(Files(kWired));
  stage.Load("test");
  const Ref<Gadget> source = GadgetOn("Source"), part = GadgetOn("Part");
  // A list written as empty counts as set, one left out does not.
  EXPECT_TRUE(source->onEmpty.IsSet());
  EXPECT_FALSE(part->onEmpty.IsSet());

  source->onUse.AddListener(source, [&] { source->count += 10 * part->count; });
  source->onUse.Invoke(5);
  stage.Step();
  // The listener runs after the calls from the scene, when Part has already counted 2, and adds 10
  // * 2. AddLater brings the last 1 in the next frame.
  EXPECT_EQ(source->count, 21);
  EXPECT_EQ(GadgetOn("Outside")->count, 5);
  EXPECT_EQ(source->label, "used!");
  EXPECT_FALSE(part->Owner().IsActive());

  source->onUse.RemoveAllListeners();
  DestroyNow(&part->Owner());
  source->onUse.Invoke();
  stage.Step();
  // Only AddLater adds here. The scene's own calls outlive RemoveAllListeners, and those aimed at
  // the destroyed Part are passed over without stopping the rest.
  EXPECT_EQ(source->count, 22);
}

TEST(Copies, PointIntoThemselvesAndKeepOutsideReferences) {
  Stage stage(Files(kWired));
  stage.Load("test");
  const Ref<Gadget> source = GadgetOn("Source"), part = GadgetOn("Part");
  source->onUse.AddListener(source, [] { ADD_FAILURE() << "a listener was copied"; });
  // The copy becomes a child of its own source, yet must hold just one child, its Part, and not
  // itself. Its local position of 1 below a parent at 1 puts it at 2 in the world.
  const Ref<Gadget> copy = Instantiate(source, Ref<Object>(&source->Owner()));
  copy->onUse.Invoke(1);

  const Ref<Object> copiedPart = copy->Owner().Child(0);
  EXPECT_EQ(copy->Owner().ChildCount(), 1);
  EXPECT_EQ(copy->Owner().Position(), Vec3(2, 0, 0));
  EXPECT_EQ(copy->target, copiedPart);
  EXPECT_EQ(copy->tree.twigs.at(0).leaf, copiedPart);
  // The copied call went to the copied Part, so the original still has 0. Outside is not part of
  // the copy, so the reference to it stays and it counts the 1 from Invoke.
  EXPECT_EQ(copiedPart->Get<Gadget>()->count, 2);
  EXPECT_EQ(part->count, 0);
  EXPECT_EQ(GadgetOn("Outside")->count, 1);
}

}  // namespace
}  // namespace engine
