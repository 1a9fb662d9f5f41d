/*
 * Binds small recording services to a ServiceLifecycle and compares their shared log with the full
 * expected sequence of calls. Each service appends its phase and name, so one vector comparison
 * checks order, omissions and repeats together.
 */
#include "platform/engine/service_lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace atelier {
namespace {

struct Service : IInitializable, ITickable, IDisposable {
    Service(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Initialize() override { log.push_back("init " + name); }
    void Tick() override { log.push_back("tick " + name); }
    void Dispose() override { log.push_back("dispose " + name); }
    // A reference, so the services write into one log, which must outlive them.
    std::vector<std::string>& log;
    std::string name;
};

struct InitOnly : IInitializable {
    explicit InitOnly(std::vector<std::string>& log) : log(log) {}
    void Initialize() override { log.push_back("init plain"); }
    std::vector<std::string>& log;
};

TEST(ServiceLifecycle, ExplicitOrdersFirstThenBindingOrderTicksAndDisposesInBindingOrder) {
    std::vector<std::string> log;
    Service a(log, "a"), sceneChange(log, "sceneChange"), b(log, "b"), init(log, "init"),
        manager(log, "manager");
    InitOnly plain(log);
    ServiceLifecycle life;
    life.bind(a);
    life.bind(sceneChange, -95);
    life.bind(b);
    life.bind(plain);
    life.bind(init, -90);
    life.bind(manager, -100);
    life.initializeAll();
    life.initializeAll();  // once only
    life.tickAll();
    life.disposeAll();
    life.disposeAll();
    // Lower orders start first: -100, -95, -90, then the services bound without one, in binding
    // order. Ticks ignore the orders, and disposal runs from the last bound back to the first. The
    // second initializeAll and disposeAll add no entries.
    EXPECT_EQ(log, (std::vector<std::string>{"init manager", "init sceneChange", "init init", "init a",
                                             "init b", "init plain", "tick a", "tick sceneChange", "tick b",
                                             "tick init", "tick manager", "dispose manager", "dispose init",
                                             "dispose b", "dispose sceneChange", "dispose a"}));
}

}  // namespace
}  // namespace atelier
