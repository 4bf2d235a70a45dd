// The physics layer against direct Bullet calls, in the same iterations. Reported: layer time (the benchmark
// time), raw_us for the same work done straight on Bullet, and ratio = layer / raw.
//  BM_Step500Bodies: one physics step of 500 dynamic boxes and balls resting on a static city mesh;
//  BM_Raycasts1000:  1000 first-hit ray casts into that scene (raw: the same Bullet world, plain callback);
//  BM_Cars50:        one step of 50 four-wheel cars cruising in curves on a flat road mesh (raw: btRaycastVehicle
//                    with the same mass, wheels, suspension travel and drive force); cruise_kmh is their mean speed
//                    over the same first 10 s of every run, so that a change of the driving shows.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CarController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace {

using Engine::Vec3;
using Clock = std::chrono::steady_clock;
// Both sides advance by this step, so 50 steps make one simulated second.
constexpr float Dt = 0.02f;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// A 200 m square of street in 2 m cells with 8 m blocks standing on a 20 m grid, as one triangle mesh.
struct CityMesh {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    // The ground has 101 x 101 vertices and 100 x 100 cells of two triangles, 20,000 in all. The
    // 66 lots that are built on add 12 triangles each, for 20,792 altogether.
    CityMesh() {
        const int n = 100;
        for (int z = 0; z <= n; ++z)
            for (int x = 0; x <= n; ++x) vertices.emplace_back(-100.0f + 2.0f * x, 0.0f, -100.0f + 2.0f * z);
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) {
                // Vertices are stored row by row, n + 1 to a row, so the vertex in the next row is
                // n + 1 further on. For x = 0, z = 1 the corners are a = 101, b = 102, c = 202 and
                // d = 203.
                int a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
                triangles.insert(triangles.end(), {a, c, b, b, c, d});
            }
        for (int bz = 0; bz < 10; ++bz)
            for (int bx = 0; bx < 10; ++bx) {
                if ((bx + bz) % 3 == 0) continue;  // some lots stay open
                Vec3 lo(-96.0f + 20.0f * bx, 0.0f, -96.0f + 20.0f * bz);
                // The remainder is 0 to 4, so heights run from 6 to 22 m in steps of 4. Lot bx =
                // 1, bz = 0 gives 7 % 5 = 2 and a 14 m block.
                AddBlock(lo, lo + Vec3(8.0f, 6.0f + static_cast<float>((bx * 7 + bz * 3) % 5) * 4.0f, 8.0f));
            }
    }
    // Appends the eight corners of the box and two triangles for each of its six faces. base is
    // taken before the corners are added, so the face indices refer to this block's own vertices.
    void AddBlock(const Vec3& lo, const Vec3& hi) {
        int base = static_cast<int>(vertices.size());
        // The bits of i choose the corner: bit 0 picks x, bit 1 y and bit 2 z. Corner 5 (binary
        // 101) is high x, low y, high z. The face table below depends on this numbering.
        for (int i = 0; i < 8; ++i)
            vertices.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        // Each row walks round the edge of one face, so cutting it along the line from its first
        // to its third corner gives two triangles that cover the face.
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (auto& f : faces)
            triangles.insert(triangles.end(), {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
    }
};

// Where the 500 bodies start: above the streets, spread out.
std::vector<Vec3> DropPoints() {
    std::vector<Vec3> out;
    // The fixed seed gives the same drops in every run. Heights of 25 to 45 m clear the tallest
    // block, 22 m, so no body starts inside a building, though some may land on a roof.
    Engine::Random rng(7);
    for (int i = 0; i < 500; ++i)
        out.emplace_back(rng.Range(-95.0f, 95.0f), 25.0f + rng.Range(0.0f, 20.0f), rng.Range(-95.0f, 95.0f));
    return out;
}

// Reaches only the objects already in the world, so it has to be called after the bodies are
// added. The forced call sets the state whatever the object's current state is.
void NeverSleep(btDiscreteDynamicsWorld& w) {
    // Both sides keep every body awake, so every measured step does the same work.
    for (int i = 0; i < w.getNumCollisionObjects(); ++i) {
        btCollisionObject* o = w.getCollisionObjectArray()[i];
        if (!o->isStaticObject()) o->forceActivationState(DISABLE_DEACTIVATION);
    }
}

// The same city and bodies twice: through the engine's components and straight in Bullet.
struct BodiesScene {
    Engine::World world;
    Engine::PhysicsWorld* physics = nullptr;

    // The raw world keeps pointers to these four, so they are declared before it and thereby
    // destroyed after it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld raw{&dispatcher, &broadphase, &solver, &config};
    // The triangle shape reads its vertices from this mesh without copying them. Declared before
    // the shapes, the mesh outlives them.
    std::unique_ptr<btTriangleMesh> rawMesh;
    std::vector<std::unique_ptr<btCollisionShape>> rawShapes;
    std::vector<std::unique_ptr<btCollisionObject>> rawObjects;

    // rawObjects is declared after raw and so destroyed first. Taking the objects out here keeps
    // the world from holding pointers to freed bodies.
    ~BodiesScene() {
        for (auto& o : rawObjects) raw.removeCollisionObject(o.get());
    }
    // Builds the city and the bodies from one mesh and one list of drop points, first with
    // components, then directly in Bullet. A change to a size, mass or friction on one side needs
    // the same change on the other, or the ratio compares different work.
    BodiesScene() {
        Engine::Log::SetEchoToStderr(false);
        Engine::RegisterEngineTypes();
        physics = &world.GetOrAddSystem<Engine::PhysicsWorld>();
        CityMesh city;
        auto* cityGo = world.CreateObject("City");
        cityGo->AddComponent<Engine::MeshCollider>()->SetMesh(city.vertices, city.triangles);
        std::vector<Vec3> drops = DropPoints();
        for (size_t i = 0; i < drops.size(); ++i) {
            auto* go = world.CreateObject("Body" + std::to_string(i));
            go->GetTransform().SetPosition(drops[i]);
            // Odd indices become boxes and even ones balls, 250 of each. The raw loop below uses
            // the same test, so body i has the same shape on both sides.
            if (i % 2) go->AddComponent<Engine::BoxCollider>()->SetSize(Vec3(0.8f, 0.6f, 1.0f));
            else go->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
            go->AddComponent<Engine::Rigidbody>()->SetMass(2.0f);
        }

        raw.setGravity(btVector3(0, -9.81f, 0));
        // The flags ask for 32-bit indices and three-component vertices.
        rawMesh = std::make_unique<btTriangleMesh>(true, false);
        for (size_t t = 0; t + 2 < city.triangles.size(); t += 3) {
            auto v = [&](int k) {
                const Vec3& p = city.vertices[city.triangles[t + k]];
                return btVector3(p.x, p.y, p.z);
            };
            // The last argument turns off the search for duplicate vertices, which would slow the
            // building of a mesh this size.
            rawMesh->addTriangle(v(0), v(1), v(2), false);
        }
        rawShapes.push_back(std::make_unique<btBvhTriangleMeshShape>(rawMesh.get(), true));
        auto cityObj = std::make_unique<btCollisionObject>();
        cityObj->setCollisionShape(rawShapes.back().get());
        cityObj->setFriction(0.6f);
        raw.addCollisionObject(cityObj.get());
        rawObjects.push_back(std::move(cityObj));
        for (size_t i = 0; i < drops.size(); ++i) {
            btCollisionShape* s = nullptr;
            // Bullet takes half extents, so 0.4, 0.3, 0.5 is the same box as the 0.8 x 0.6 x 1.0
            // one above.
            if (i % 2) rawShapes.push_back(std::make_unique<btBoxShape>(btVector3(0.4f, 0.3f, 0.5f)));
            else rawShapes.push_back(std::make_unique<btSphereShape>(0.4f));
            s = rawShapes.back().get();
            btVector3 inertia;
            s->calculateLocalInertia(2.0f, inertia);
            // With no motion state, Bullet takes the starting pose from m_startWorldTransform,
            // which is why the origin is set on the info before the body is made.
            btRigidBody::btRigidBodyConstructionInfo info(2.0f, nullptr, s, inertia);
            info.m_startWorldTransform.setOrigin(btVector3(drops[i].x, drops[i].y, drops[i].z));
            info.m_friction = 0.6f;  // the engine's defaults: friction 0.6, angular drag 0.05 per second
            // Bullet scales the spin by (1 - damping)^Dt each step, while the drag meant here
            // divides it by 1 + 0.05 * Dt. Solving for damping gives 1 - (1 / 1.001)^50, about
            // 0.049, and then one step multiplies the spin by 1 / 1.001 as wanted.
            info.m_angularDamping = 1.0f - std::pow(1.0f / (1.0f + 0.05f * Dt), 1.0f / Dt);
            auto body = std::make_unique<btRigidBody>(info);
            raw.addRigidBody(body.get());
            rawObjects.push_back(std::move(body));
        }
        NeverSleep(*physics->BulletWorld());
        NeverSleep(raw);
        // Let everything land and settle into resting contact.
        for (int i = 0; i < 250; ++i) {
            // 250 steps are 5 s; the longest free fall, from 45 m, takes about 3 s.
            physics->OnFixedStep(world, Dt);
            // Zero substeps makes Bullet advance by exactly one step of Dt, without its own
            // accumulator, so each call matches one fixed step of the layer.
            raw.stepSimulation(Dt, 0, Dt);
        }
    }
};

void BM_Step500Bodies(benchmark::State& state) {
    BodiesScene scene;
    double layer = 0, rawTotal = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The two worlds are separate, so stepping one leaves the other as it was. Both are
        // stepped once per iteration and stay at the same simulated time.
        scene.physics->OnFixedStep(scene.world, Dt);
        auto t1 = Clock::now();
        scene.raw.stepSimulation(Dt, 0, Dt);
        auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        layer += Seconds(t0, t1);
        rawTotal += Seconds(t1, t2);
    }
    state.counters["raw_us"] = benchmark::Counter(rawTotal * 1e6 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(rawTotal > 0 ? layer / rawTotal : 0.0);
    state.counters["contact_pairs"] = benchmark::Counter(static_cast<double>(scene.physics->ContactPairCount()));
}
BENCHMARK(BM_Step500Bodies)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_Raycasts1000(benchmark::State& state) {
    BodiesScene scene;
    std::vector<Vec3> from, dir;
    Engine::Random rng(11);
    for (int i = 0; i < 1000; ++i) {
        from.emplace_back(rng.Range(-90.0f, 90.0f), rng.Range(1.0f, 30.0f), rng.Range(-90.0f, 90.0f));
        // The height part leans downwards, from -1 to 0.2, so that many rays meet the city.
        // Normalising makes the 100 passed to the casts a length in metres.
        Vec3 d(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 0.2f), rng.Range(-1.0f, 1.0f));
        dir.push_back(glm::normalize(d));
    }
    // This is the layer's own Bullet world, not scene.raw, so both halves search identical bodies
    // in identical places.
    btDiscreteDynamicsWorld& bullet = *scene.physics->BulletWorld();
    double layer = 0, rawTotal = 0;
    long hits = 0, rawHits = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            Engine::RaycastHit hit;
            hits += scene.physics->Raycast(from[i], dir[i], hit, 100.0f);
        }
        auto t1 = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            btVector3 a(from[i].x, from[i].y, from[i].z);
            btVector3 b = a + btVector3(dir[i].x, dir[i].y, dir[i].z) * 100.0f;
            btCollisionWorld::ClosestRayResultCallback cb(a, b);
            // Selects Bullet's GJK-based ray test for convex shapes, here the boxes and balls,
            // instead of its default one.
            cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            bullet.rayTest(a, b, cb);
            rawHits += cb.hasHit();
        }
        auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        layer += Seconds(t0, t1);
        rawTotal += Seconds(t1, t2);
    }
    state.counters["raw_us"] = benchmark::Counter(rawTotal * 1e6 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(rawTotal > 0 ? layer / rawTotal : 0.0);
    // Layer hits divided by raw hits: 1 means that both found equally many. The lower bound of 1
    // avoids a division by zero when no raw ray hits.
    state.counters["hit_share"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(std::max(1L, rawHits)));
}
BENCHMARK(BM_Raycasts1000)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// 50 cars in a 10 x 5 grid on flat ground, all driving slowly in a curve.
struct CarsScene {
    static constexpr int Count = 50;
    Engine::World world;
    Engine::PhysicsWorld* physics = nullptr;
    std::vector<Engine::Ref<Engine::CarController>> cars;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld raw{&dispatcher, &broadphase, &solver, &config};
    btTriangleMesh groundMesh;
    std::unique_ptr<btBvhTriangleMeshShape> groundShape;
    btBoxShape chassisShape{btVector3(0.9f, 0.3f, 2.1f)};
    btCompoundShape chassisCompound;
    // The vehicle ray caster only reports rigid bodies, so the road is a static one.
    btRigidBody groundObj{btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, nullptr)};
    std::vector<std::unique_ptr<btRigidBody>> rawBodies;
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
    // Shared by all raw vehicles: the constructor fills it in before the first of them is made.
    btRaycastVehicle::btVehicleTuning tuning;

    // Ten cars to a row, 12 m apart in x, with rows 15 m apart in z. Car 23 is column 3 of row 2
    // and stands at x = -24, z = 0. Both sides take their places from here.
    static Vec3 Spot(int i) { return Vec3(-60.0f + 12.0f * (i % 10), 0.4f, -30.0f + 15.0f * (i / 10)); }

    // Vehicles, bodies and the ground are declared after raw and go first, so they are taken out
    // of it here while all of them still exist.
    ~CarsScene() {
        for (auto& v : vehicles) raw.removeAction(v.get());
        for (auto& b : rawBodies) raw.removeRigidBody(b.get());
        raw.removeRigidBody(&groundObj);
    }
    CarsScene() {
        Engine::Log::SetEchoToStderr(false);
        Engine::RegisterEngineTypes();
        physics = &world.GetOrAddSystem<Engine::PhysicsWorld>();
        // The road is a triangle mesh on both sides, as city streets are.
        auto* ground = world.CreateObject("Ground");
        ground->AddComponent<Engine::MeshCollider>()->SetMesh(
            {{-500, 0, -500}, {500, 0, -500}, {500, 0, 500}, {-500, 0, 500}}, {0, 2, 1, 0, 3, 2});
        // The front pair, at positive z, comes first. RawStep steers wheels 0 and 1 by index and
        // relies on that order.
        const Vec3 wheelSpots[4] = {{-0.8f, 0.3f, 1.4f}, {0.8f, 0.3f, 1.4f}, {-0.8f, 0.3f, -1.4f}, {0.8f, 0.3f, -1.4f}};
        for (int i = 0; i < Count; ++i) {
            // The car is created deferred and given its body, box, wheels and controller before
            // ActivateBuilt is called on it, so it is activated as a whole rather than piece by
            // piece.
            auto* car = world.CreateObjectDeferred("Car" + std::to_string(i), nullptr, true);
            car->GetTransform().SetPosition(Spot(i));
            auto* body = car->AddComponent<Engine::Rigidbody>();
            body->SetMass(1200);
            body->SetCenterOfMass(Vec3(0, 0.3f, 0));
            auto* box = car->AddComponent<Engine::BoxCollider>();
            box->SetCenter(Vec3(0, 0.7f, 0));
            box->SetSize(Vec3(1.8f, 0.6f, 4.2f));
            for (const Vec3& w : wheelSpots) {
                auto* wheel = world.CreateObjectDeferred("Wheel", &car->GetTransform(), true);
                wheel->GetTransform().SetLocalPosition(w);
                wheel->AddComponent<Engine::WheelCollider>();
            }
            cars.emplace_back(car->AddComponent<Engine::CarController>());
            world.ActivateBuilt(*car);
        }

        raw.setGravity(btVector3(0, -9.81f, 0));
        // The corners follow the index list given to the engine's mesh, so the road is split along
        // the same diagonal on both sides.
        groundMesh.addTriangle(btVector3(-500, 0, -500), btVector3(500, 0, 500), btVector3(500, 0, -500));
        groundMesh.addTriangle(btVector3(-500, 0, -500), btVector3(-500, 0, 500), btVector3(500, 0, 500));
        groundShape = std::make_unique<btBvhTriangleMeshShape>(&groundMesh, true);
        // groundObj is constructed without a shape, so it must get one before it joins the world.
        // Its mass of 0 makes it static.
        groundObj.setCollisionShape(groundShape.get());
        groundObj.setFriction(0.6f);
        raw.addRigidBody(&groundObj);
        // The chassis box sits 0.4 m above the centre of mass, as on the engine side.
        chassisCompound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.4f, 0)), &chassisShape);
        raycaster = std::make_unique<btDefaultVehicleRaycaster>(&raw);
        // Bullet multiplies the stiffness by the chassis mass, so the spring rate of 35000 is
        // divided by 1200 first, giving about 29.2.
        tuning.m_suspensionStiffness = 35000.0f / 1200.0f * 4.0f / 4.0f;
        tuning.m_suspensionDamping = 2.0f;
        tuning.m_suspensionCompression = 2.0f;
        // This one is in centimetres: 30 is the same 0.3 m that addWheel gets as the suspension's
        // rest length.
        tuning.m_maxSuspensionTravelCm = 30.0f;
        tuning.m_frictionSlip = 1.0f;
        for (int i = 0; i < Count; ++i) {
            btVector3 inertia;
            chassisCompound.calculateLocalInertia(1200.0f, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1200.0f, nullptr, &chassisCompound, inertia);
            // A Bullet body's origin is its centre of mass, which the engine's car has 0.3 m above
            // its own origin. The body is therefore raised by 0.3, and the wheels below are
            // lowered by the same amount.
            Vec3 p = Spot(i) + Vec3(0, 0.3f, 0);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            auto body = std::make_unique<btRigidBody>(info);
            body->setActivationState(DISABLE_DEACTIVATION);
            raw.addRigidBody(body.get());
            auto v = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycaster.get());
            // Names the axes of the chassis: x is right, y is up and z is forward.
            v->setCoordinateSystem(0, 1, 2);
            for (const Vec3& w : wheelSpots)
                v->addWheel(btVector3(w.x, w.y - 0.3f, w.z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.35f,
                            tuning, w.z > 0);
            // As an action of the world the vehicle is updated inside stepSimulation, so RawStep
            // only sets its steering and force.
            raw.addAction(v.get());
            rawBodies.push_back(std::move(body));
            vehicles.push_back(std::move(v));
        }
        // One simulated second lets the cars drop onto their suspension and start rolling on both
        // sides.
        for (int i = 0; i < 50; ++i) Step(), RawStep();
    }
    void Step() {
        // Cruise at about 30 km/h on a curve.
        for (auto& c : cars)
            if (c) c->Move(0.2f, c->CurrentSpeed() < 30.0f ? 0.5f : 0.0f, 0.0f, 0.0f);
        physics->OnFixedStep(world, Dt);
    }
    // Sets by hand what the controller's Move is given in Step, a steering input of 0.2 and half
    // throttle below 30 km/h, then advances the raw world once.
    void RawStep() {
        for (auto& v : vehicles) {
            // A fifth of 25 degrees is 5 degrees, about 0.087 in the radians Bullet expects.
            v->setSteeringValue(0.2f * 25.0f * Engine::Math::Deg2Rad, 0);
            v->setSteeringValue(0.2f * 25.0f * Engine::Math::Deg2Rad, 1);
            // Half of 2500, shared by four wheels and divided by the wheel radius of 0.35 m, is a
            // force of about 893 at each wheel. At 30 km/h or more it drops to 0 and the car
            // coasts.
            float force = v->getCurrentSpeedKmHour() < 30.0f ? 0.5f * 2500.0f / 4.0f / 0.35f : 0.0f;
            for (int w = 0; w < 4; ++w) v->applyEngineForce(force, w);
        }
        raw.stepSimulation(Dt, 0, Dt);
    }
};

void BM_Cars50(benchmark::State& state) {
    CarsScene scene;
    // The driving itself, over a fixed stretch so that builds compare: the mean speed over 10 s of the cruise.
    double cruise = 0, rawCruise = 0;
    // 500 steps of 0.02 s make the 10 s. They run before the timed loop, so the mean speed does
    // not depend on how many iterations the benchmark chooses.
    constexpr int CruiseSteps = 500;
    for (int i = 0; i < CruiseSteps; ++i) {
        scene.Step();
        scene.RawStep();
        for (auto& c : scene.cars) cruise += c ? c->CurrentSpeed() : 0.0f;
        // Bullet gives this speed a sign for the direction of travel, so the absolute value is
        // summed.
        for (auto& v : scene.vehicles) rawCruise += std::fabs(v->getCurrentSpeedKmHour());
    }
    // The sum holds one speed per car and step, 500 * 50 = 25,000 in all. A car whose reference is
    // empty adds 0 but still counts in the divisor.
    state.counters["cruise_kmh"] = benchmark::Counter(cruise / (CruiseSteps * CarsScene::Count));
    state.counters["raw_cruise_kmh"] = benchmark::Counter(rawCruise / (CruiseSteps * CarsScene::Count));
    double layer = 0, rawTotal = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        scene.Step();
        auto t1 = Clock::now();
        scene.RawStep();
        auto t2 = Clock::now();
        // Only the layer's step is the benchmark time, and it includes the controllers' Move
        // calls, as the raw step includes setting steering and force.
        state.SetIterationTime(Seconds(t0, t1));
        layer += Seconds(t0, t1);
        rawTotal += Seconds(t1, t2);
    }
    // Total seconds turned into microseconds per iteration, the unit the benchmark time is shown
    // in, so the two can be read side by side.
    state.counters["raw_us"] = benchmark::Counter(rawTotal * 1e6 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(rawTotal > 0 ? layer / rawTotal : 0.0);
}
BENCHMARK(BM_Cars50)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
