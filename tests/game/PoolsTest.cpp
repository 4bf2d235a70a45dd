// The fixed pools of people and the growing pools of effects: taking out, putting back, pushing twice, resets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WeaponTestSupport.h"
#include "engine/data/AssetDatabase.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/Poolable.h"
#include "game/spawn/SmartPooler.h"

using namespace App::Spawn;
using GameTests::ResetCounter;

namespace {

// The counter sits on the child Brain while the Resetor is on the person, so a count of 1 also
// shows that a reset reaches the children.
std::string Person(const std::string& name, bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "Resetor"}], "children": [
              {"name": "Brain", "components": [{"type": "ResetCounter"}]}]})";
}

// Every test gets a new world with two template files and one scene. The pooler pointers are plain
// references into that world and are valid only as long as it lives.
class PoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        App::RegisterGameTypes();
        GameTests::RegisterWeaponTestTypes();
        world->MakeCurrent();
        // Spark has a lifetime of 0.5 seconds; smoke below has no Poolable at all, so the pooler
        // must supply one.
        assets.Template("spark", R"({"name": "Spark", "components": [
            {"type": "Resetor"}, {"type": "ResetCounter"}, {"type": "Poolable", "autoPushTime": 0.5}]})");
        assets.Template("smoke", R"({"name": "Smoke", "components": [{"type": "ResetCounter"}]})");
        world->GetOrAddSystem<Engine::AssetDatabase>().SetRoot(assets.Root());
        TestSupport::BuildScene(*world, R"({"objects": [
          {"name": "Pools", "components": [
             {"type": "EnemyPooler", "civilPooler": "Civil", "policePooler": "Police", "rescuerPooler": "Rescuers"},
             {"type": "SmartPooler"}],
           "children": [
             {"name": "Civil", "components": [{"type": "HumanPooler"}], "children": [)" +
                                             Person("Ann") + "," + Person("Bob") + "," + Person("Cid") + "," +
                                             Person("Asleep", false) + R"(]},
             {"name": "Police", "components": [{"type": "HumanPooler"}], "children": [)" + Person("Officer") + R"(]},
             {"name": "Rescuers", "components": [{"type": "HumanPooler"}]}]},
          )" + Person("Stranger") + "]}");
        enemies = world->FindObjectOfType<EnemyPooler>();
        effects = world->FindObjectOfType<SmartPooler>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(enemies && effects);
    }
    // Walks the whole tree because waiting people hang under their pool's holder. It returns null
    // for an unknown name, and if two objects share a name the later one wins.
    Resetor* Named(const std::string& name) {
        Resetor* found = nullptr;
        for (Engine::GameObject* root : world->Roots())
            root->Walk([&](Engine::GameObject& go) {
                if (go.Name() == name) found = go.GetComponent<Resetor>();
            });
        return found;
    }
    // Works for people, whose counter is on a child, and for effects, whose counter is on the
    // object itself.
    static int Resets(const Engine::GameObject& go) { return go.GetComponentInChildren<ResetCounter>(true)->resets; }
    // Being out means two things at once: detached from the pool's holder, so at the root of the
    // scene, and active.
    static bool Out(const Engine::GameObject& go) { return !go.GetTransform().Parent() && go.ActiveInHierarchy(); }

    GameTests::AssetFolder assets;
    std::unique_ptr<Engine::World> world;
    EnemyPooler* enemies = nullptr;
    SmartPooler* effects = nullptr;
};

TEST_F(PoolsTest, PeopleAreTakenOutResetAndPutBack) {
    HumanPooler* civil = enemies->civilPooler.Get();
    HumanPooler* police = enemies->policePooler.Get();
    // Only the people active at start belong to the pool; they wait hidden under its holder.
    EXPECT_EQ(civil->PooledCount(), 3);
    EXPECT_TRUE(civil->OwningItem(Named("Ann")));
    EXPECT_FALSE(civil->OwningItem(Named("Asleep")));
    EXPECT_EQ(Named("Ann")->GetTransform().Parent(), civil->ParentForUnused());
    EXPECT_FALSE(Named("Ann")->GetGameObject().ActiveInHierarchy());

    std::set<Resetor*> taken;
    // The loop ends only because an empty pool answers with null. A person handed out twice would
    // not enlarge the set, but would fail the check for exactly one reset.
    while (Resetor* person = enemies->Pop(EnemyType::Civil)) {
        EXPECT_TRUE(Out(person->GetGameObject()));
        EXPECT_EQ(Resets(person->GetGameObject()), 1);
        taken.insert(person);
    }
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_FALSE(enemies->HasCiviles());

    // Pushed twice, a person is still there once.
    Resetor* ann = Named("Ann");
    civil->Push(ann);
    civil->Push(ann);
    EXPECT_EQ(civil->PooledCount(), 1);
    EXPECT_FALSE(ann->GetGameObject().ActiveInHierarchy());
    // One entry was left by the two pushes, so the first Pop gives Ann and the next finds nothing.
    EXPECT_EQ(enemies->Pop(EnemyType::Civil), ann);
    EXPECT_EQ(enemies->Pop(EnemyType::Civil), nullptr);

    // Everyone goes back to the pool that owns them; a stranger joins the civilians.
    Resetor* officer = enemies->Pop(EnemyType::Police);
    ASSERT_EQ(officer, Named("Officer"));
    // The caller names no pool here: the EnemyPooler has to find the owner itself. The civil pool
    // is empty at this point, so its count of 1 below can only be the stranger.
    enemies->Push(officer);
    enemies->Push(Named("Stranger"));
    EXPECT_EQ(police->PooledCount(), 1);
    EXPECT_EQ(civil->PooledCount(), 1);
    EXPECT_EQ(enemies->Pop(EnemyType::Civil), Named("Stranger"));
    // The rescuer holder has no children, so its pool starts empty and Pop must return null.
    EXPECT_EQ(enemies->Pop(EnemyType::Rescuer), nullptr);
    EXPECT_FALSE(enemies->HasRescuers());
}

TEST_F(PoolsTest, AnEffectCopyPushedTwiceIsHandedOutOnce) {
    const Engine::TemplateRef spark{"spark"};
    Engine::GameObject* a = effects->Pop(spark);
    Engine::GameObject* b = effects->Pop(spark);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Out(*a) && Out(*b));
    EXPECT_EQ(Resets(*a), 1);

    a->GetComponent<Poolable>()->Push();
    a->GetComponent<Poolable>()->Push();
    // Had the second push counted, there would be 2 spares and the two pops below would both hand
    // out a.
    EXPECT_EQ(effects->SpareCount(spark), 1);
    EXPECT_FALSE(a->ActiveInHierarchy());
    Engine::GameObject* again = effects->Pop(spark, Engine::Vec3(1, 2, 3), Engine::Quat(1, 0, 0, 0));
    Engine::GameObject* fresh = effects->Pop(spark);
    EXPECT_EQ(again, a);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(again->GetTransform().Position(), Engine::Vec3(1, 2, 3));
    // Two pops make two resets; the pushes in between add none.
    EXPECT_EQ(Resets(*a), 2);
}

TEST_F(PoolsTest, EffectCopiesComeBackByThemselvesOnlyWithALifetime) {
    Engine::GameObject* spark = effects->Pop(Engine::TemplateRef{"spark"});
    Engine::GameObject* smoke = effects->Pop(Engine::TemplateRef{"smoke"});
    ASSERT_TRUE(spark && smoke);
    // A template without Poolable gets one, which never pushes by itself.
    ASSERT_NE(smoke->GetComponent<Poolable>(), nullptr);
    // 0.7 seconds is past the spark's 0.5, so it has gone back by itself, while the smoke is still
    // out.
    world->RunSeconds(0.7f, 0.02f);
    EXPECT_TRUE(spark->GetComponent<Poolable>()->Pooled());
    EXPECT_FALSE(spark->ActiveInHierarchy());
    EXPECT_TRUE(Out(*smoke));
    EXPECT_EQ(effects->Pop(Engine::TemplateRef{"spark"}), spark);
    // An unknown template gives null, so callers have to check the result of Pop.
    EXPECT_EQ(effects->Pop(Engine::TemplateRef{"missing"}), nullptr);
}

}  // namespace
