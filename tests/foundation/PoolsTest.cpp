/*
 * Runs the same pool tests against both pool types. A pool is set up from the Buoy template, after
 * which requests and returns move instances between the idle and the in-use count, while the tests
 * watch order, active state, parents and destruction. The last test takes a pool's settings from a
 * component in a template instead.
 */
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "foundation/pools/PelmorGameObjectPool.h"
#include "support/EngineTest.h"

namespace {

template <class PoolType>
class PoolTest : public EngineTest {
protected:
    PoolTest() { WriteContent("resources/Buoy.template.json", "{}"); }

    // A maxSize of zero sets no limit. Without a parent the pool's objects hang under
    // PelmorPoolsParent.
    bool Initialize(int initialSize, int maxSize, GameObject* parent = nullptr) {
        return Pool.InitializeForPrefab(Resources::Load<ObjectTemplate>("Buoy"), "Buoys", initialSize, maxSize, parent);
    }
    GameObject* Request() { return Pool.RequestFromPool({1, 2, 3}, Quaternion(), ChangeActiveState::SetActive); }
    /// Idle, and in use.
    std::pair<int, int> Counts() const { return {Pool.NumReadyToUseInstances(), Pool.NumInUseInstances()}; }

    PoolType Pool;
};

using PoolTypes = testing::Types<PelmorGameObjectPoolList, PelmorGameObjectPoolHashSet>;
// The trailing comma passes an empty variadic argument, as the macro takes an optional third one.
TYPED_TEST_SUITE(PoolTest, PoolTypes, );

TYPED_TEST(PoolTest, ALimitedPoolRunsOutSilently) {
    ASSERT_TRUE(this->Initialize(5, 3));
    // The initial size of 5 is cut to the maximum of 3.
    EXPECT_EQ(this->Counts(), std::pair(3, 0));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(this->Request());
    EXPECT_FALSE(this->Request());
    EXPECT_TRUE(this->Hardware.Log.Errors().empty());
}

TYPED_TEST(PoolTest, InstancesGoOutOldestFirstAndComeBackInactive) {
    this->Initialize(1, 0);
    GameObject* first = this->Request();
    GameObject* second = this->Request();
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(second->Position(), Vector3(1, 2, 3));

    // Moves the instance away, so that its return also has to put it back under the pool.
    second->SetParent(nullptr);
    EXPECT_TRUE(this->Pool.ReturnToPoolAndSetInactive(second));
    EXPECT_FALSE(this->Pool.ReturnToPoolAndSetInactive(second));
    EXPECT_TRUE(this->Pool.ReturnToPoolAndSetInactive(first));
    EXPECT_FALSE(second->ActiveSelf());
    this->Pool.AppendSpawnCountToGameObjectName(second);
    // The number is the instance's place in the order of spawning, here the second.
    EXPECT_EQ(second->Path(), "PelmorPoolsParent/Buoys/Buoy002");
    EXPECT_TRUE(this->Pool.BelongsToPool(second));
    EXPECT_FALSE(this->Pool.BelongsToPool(second->Parent()));
    // It was returned before the first one, so it has been idle longest and goes out first.
    EXPECT_EQ(this->Request(), second);
    EXPECT_EQ(this->Request(), first);
}

TYPED_TEST(PoolTest, ReturningAllLeavesEveryLivingInstanceIdle) {
    this->Initialize(0, 0);
    GameObject* const instances[] = {this->Request(), this->Request(), this->Request()};
    // An instance destroyed while in use must be dropped, not returned, so three are idle at the
    // end and not four.
    this->Request()->DestroyImmediately();
    this->Pool.ReturnAllInUseInstancesToPool();
    EXPECT_EQ(this->Counts(), std::pair(3, 0));
    for (const GameObject* instance : instances) EXPECT_FALSE(instance->ActiveSelf());
}

TYPED_TEST(PoolTest, InitialisingAgainDestroysTheOldObjects) {
    GameObject& parent = GameObject::Create("Harbour");
    this->Initialize(2, 0, &parent);
    const Ref<GameObject> old = this->Request();
    // Outside the pool's parent the instance would survive the parent's destruction, so the pool
    // has to destroy it from its own record.
    old->SetParent(nullptr);
    this->Pool.InitialPoolSize = 4;
    EXPECT_TRUE(this->Pool.InitializeFromInitialSettings());
    // The old objects disappear only once frames have run; the checks below rely on that.
    this->RunFrames();
    EXPECT_FALSE(old);
    ASSERT_EQ(parent.Children().size(), 1u);
    EXPECT_EQ(parent.Children()[0]->Children().size(), 4u);
    EXPECT_FALSE(GameObject::Find("PelmorPoolsParent"));
}

TYPED_TEST(PoolTest, MisuseIsAnAssertion) {
    EXPECT_FALSE(this->Pool.InitializeFromInitialSettings());
    EXPECT_FALSE(this->Request());
    EXPECT_FALSE(this->Pool.ReturnToPoolAndSetInactive(nullptr));
    // Each of the three calls on the pool that was never set up leaves one line, under the default
    // name.
    EXPECT_EQ(this->Hardware.Log.Count("pool:(Pool)"), 3);

    this->Initialize(1, 1);
    GameObject* instance = this->Request();
    this->Pool.ReturnToPoolAndSetInactive(instance);
    instance->DestroyImmediately();
    // The pool may hold one instance, and that one was destroyed while idle. This request finds
    // the gap, reports it and frees the place, so the next one can create a replacement.
    EXPECT_FALSE(this->Request());
    EXPECT_TRUE(this->Logged("Missing pooled object in pool:(Buoys)"));
    EXPECT_TRUE(this->Request());
}

struct Spawner : Component {
    void Fields(auto& field) { field("Pool", Pool); }

    PelmorGameObjectPoolList Pool;
};

using PoolSettingsTest = PoolTest<PelmorGameObjectPoolList>;

TEST_F(PoolSettingsTest, ATemplateSetsAPoolUp) {
    // The template names this component, so it has to be registered before the template is used.
    ComponentRegistry::Add<Spawner>("Spawner");
    // The parent "." stands for the object that carries the component, which is why the pool
    // appears as Quay/Marks.
    WriteContent("resources/Quay.template.json", R"({"Components": {"Spawner": {"Pool":
        {"PoolName": "Marks", "InitialPrefabToPool": "Buoy", "InitialPoolSize": 2, "InitialParentForPool": "."}}}})");
    GameObject& quay = Resources::Load<ObjectTemplate>("Quay")->Instantiate();
    PelmorGameObjectPoolList& pool = quay.GetComponent<Spawner>()->Pool;
    EXPECT_TRUE(pool.InitializeFromInitialSettings());
    EXPECT_EQ(GameObject::Find("Quay/Marks")->Children().size(), 2u);
}

}  // namespace
