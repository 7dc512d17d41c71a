/*
 * Checks how objects order their siblings, keep their poses through moves between parents, and are
 * found by searches. The fixture starts with two roots, Left holding A and B and Right holding C,
 * and the tests repeat each change by hand on an expected list or value. Comparisons are exact
 * where a value must read back unchanged, and near where a pose is worked out through the parents.
 */
#include "probe.h"

namespace engine {
namespace {

class Hierarchy : public testing::Test {
 protected:
  // Declared first, so that the stage exists before the objects and outlives the refs to them.
  Stage stage;
  Ref<Object> left = Object::Create("Left"), right = Object::Create("Right");
  Ref<Object> a = Object::Create("A", left), b = Object::Create("B", left), c = Object::Create("C", right);
};

TEST_F(Hierarchy, ChildrenKeepTheirOrder) {
  a->SetParent(left);
  EXPECT_THAT(left->Children(), ElementsAre(a, b));
  a->SetParent(right);
  b->SetParent(right);
  EXPECT_THAT(right->Children(), ElementsAre(c, a, b));
  b->SetSiblingIndex(0);
  c->SetSiblingIndex(99);
  EXPECT_THAT(right->Children(), ElementsAre(b, a, c));
  // Rank counts depth first through the whole scene: Left, which is empty by now, then Right, then
  // B, A and C.
  EXPECT_THAT((std::array{left->Rank(), right->Rank(), b->Rank(), a->Rank(), c->Rank()}), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THROW(right->SetParent(a), std::logic_error);
}

// Children that leave from the front, the middle and the end leave gaps that reads by index must not see.
TEST_F(Hierarchy, SiblingsKeepTheirOrderAndIndicesWhileMembersComeAndGo) {
  const Ref<Object> parent = Object::Create("Parent");
  std::vector<Ref<Object>> expected;
  for (int i = 0; i < 12; ++i) expected.push_back(Object::Create(fmt::format("Child{}", i), parent));
  const auto matches = [&] {
    EXPECT_EQ(parent->ChildCount(), Count(expected));
    EXPECT_THAT(parent->Children(), testing::ElementsAreArray(expected));
    for (int i = 0; i < Count(expected); ++i) {
      EXPECT_EQ(parent->Child(i), expected[static_cast<size_t>(i)]);
      EXPECT_EQ(expected[static_cast<size_t>(i)]->SiblingIndex(), i);
    }
  };
  const auto leave = [&](size_t index, const Ref<Object>& to) {
    expected[index]->SetParent(to);
    expected.erase(expected.begin() + static_cast<ptrdiff_t>(index));
  };
  // Each step: which child leaves, and whether indices are read before the next.
  for (const auto& [index, reads] : std::vector<std::pair<size_t, bool>>{
           {0, false}, {0, true}, {9, false}, {4, false}, {6, true}, {0, false}, {2, false}, {4, true}}) {
    leave(index, right);
    if (reads) matches();
  }
  // Child 0 of Right is C from the fixture, which was there before the children that left came in.
  const Ref<Object> back = right->Child(0);
  back->SetParent(parent);
  expected.push_back(back);
  matches();
  leave(1, nullptr);
  expected[0]->SetSiblingIndex(2);
  // Moving the first of x, y, z to index 2 gives y, z, x, which is this rotation by one.
  std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + 3);
  matches();
  DestroyNow(expected[1]);
  expected.erase(expected.begin() + 1);
  matches();
  EXPECT_THROW(parent->Child(Count(expected)), std::out_of_range);
  while (!expected.empty()) leave(expected.size() / 2, right);
  matches();
  EXPECT_EQ(Object::Create("Again", parent)->SiblingIndex(), 0);
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPose) {
  // The scales are equal in size along x and y, so a turn about z brings no skew and the world
  // pose can be kept, even when mirrored.
  for (const Vec3 scale : {Vec3(2), Vec3(-1, 1, 1), Vec3(0.5f, 0.5f, 1)}) {
    a->SetParent(left);
    a->SetLocalPosition({1, 2, 3});
    a->SetLocalAngles({0, 0, 20});
    right->SetLocalPosition({-4, 1, 0});
    right->SetLocalAngles({0, 0, 70});
    right->SetLocalScale(scale);
    const Vec3 corner = a->ToWorld({1, 1, 0});
    a->SetParent(right);
    EXPECT_TRUE(Near(a->Position(), {1, 2, 3}));
    EXPECT_TRUE(Near(a->ToWorld({1, 1, 0}), corner));
    EXPECT_EQ(a->Angles().z, 20);
  }
}

TEST_F(Hierarchy, AMovedRootHasThePoseMadeAfreshAndItsChildrenFollow) {
  const Ref<Object> twin = Object::Create("Twin");
  for (const Ref<Object>& object : {right, twin}) {
    object->SetLocalAngles({10, 0, 30});
    object->SetLocalScale({2, -1, 0.5f});
  }
  c->SetLocalPosition({1, 1, 0});
  // Reads C's pose before its parent moves, so that a stale one would show below.
  EXPECT_TRUE(Near(c->Position(), right->ToWorld({1, 1, 0})));
  right->SetLocalPosition({3, -2, 1});
  twin->SetLocalPosition({3, -2, 1});
  EXPECT_TRUE(right->LocalToWorld() == twin->LocalToWorld());
  EXPECT_TRUE(Near(c->Position(), twin->ToWorld({1, 1, 0})));
}

TEST_F(Hierarchy, AFlattenedAxisKeepsItsLocalValue) {
  right->SetLocalScale({0, 2, 1});
  a->SetLocalPosition({3, 4, 0});
  a->SetParent(c);
  // The parent's scale of 0 on x cannot be divided out, so x stays 3 and its scale 1; on y, 4 / 2
  // = 2 and 1 / 2 = 0.5.
  EXPECT_EQ(a->LocalPosition(), Vec3(3, 2, 0));
  EXPECT_EQ(a->LocalScale(), Vec3(1, 0.5f, 1));
}

TEST_F(Hierarchy, AnglesReadBackExactly) {
  a->SetLocalAngles({0, 0, -90});
  EXPECT_EQ(a->LocalAngles().z, 270);
  for (int turn = 0; turn < 11; ++turn) a->Rotate({0, 0, 45});
  // 270 + 11 * 45 = 765, which is 45 after two full turns.
  EXPECT_EQ(a->LocalAngles().z, 45);
  left->SetLocalAngles({0, 0, 315});
  EXPECT_EQ(a->Angles(), Vec3(0));
  a->SetRotation(Lerp(a->WorldRotation(), Rotation::AboutZ(120), 1));
  EXPECT_EQ(a->Angles().z, 120);
}

TEST(Rotations, DecomposeWithYawOverTheFullCircle) {
  for (const Vec3 angles : {Vec3(0, 200, 0), Vec3(30, 135, 10), Vec3(300, 270, 190)}) {
    EXPECT_TRUE(Near(Rotation(Rotation::Euler(angles).Quaternion()).Angles(), angles, 1e-3f));
  }
  EXPECT_NEAR(Rotation::Looking({-1, 0, -1}).Angles().y, 225, 1e-3f);
  // Goes the short way, 40 degrees from 350 up to 30 and not 320 back, so halfway is 10.
  EXPECT_NEAR(Lerp(Rotation::AboutZ(350), Rotation::AboutZ(30), 0.5f).Angles().z, 10, 1e-3f);
}

TEST_F(Hierarchy, SearchesSkipInactiveObjectsUnlessAsked) {
  const Ref<Probe> hidden = a->Add<Probe>(), shown = b->Add<Probe>();
  a->SetTag("Item");
  c->SetTag("Item");
  a->SetActive(false);
  EXPECT_EQ(left->GetInChildren<Probe>(), shown);
  EXPECT_THAT(left->GetAllInChildren<Probe>(Inactive::Include), ElementsAre(hidden, shown));
  EXPECT_THAT(FindAll<Probe>(), ElementsAre(shown));
  EXPECT_THAT(FindAllWithTag("Item"), ElementsAre(c));
  EXPECT_EQ(FindObject("Left/B"), b);
  // A is inactive, and a leading slash asks for a root, which B is not.
  EXPECT_FALSE(FindObject("Left/A") || FindObject("/B"));
  EXPECT_EQ(Object::Create("Below", b)->GetInParents<Probe>(), shown);
}

}  // namespace
}  // namespace engine
