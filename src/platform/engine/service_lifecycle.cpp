/*
 * Keeps non-owning pointers to one scene's services in three lists and runs each list at its
 * stage. tickAll() does nothing until initializeAll() has been called, and nothing again after
 * disposeAll().
 */
#include "platform/engine/service_lifecycle.h"

#include <algorithm>

namespace atelier {

void ServiceLifecycle::addInitializable(IInitializable& service, int order) {
    initializables_.push_back({&service, order});
}
void ServiceLifecycle::addTickable(ITickable& service) {
    tickables_.push_back(&service);
}
void ServiceLifecycle::addDisposable(IDisposable& service) {
    disposables_.push_back(&service);
}

// Sorts a copy, so the binding order stays intact; the stable sort keeps it among equals. Services
// A, B, C with orders 0, -1, 0 run as B, A, C.
std::vector<IInitializable*> ServiceLifecycle::initializationOrder() const {
    std::vector<Entry> ordered = initializables_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<IInitializable*> services;
    for (const Entry& entry : ordered) services.push_back(entry.service);
    return services;
}

void ServiceLifecycle::initializeAll() {
    if (initialized_) return;
    initialized_ = true;
    for (IInitializable* service : initializationOrder()) service->Initialize();
}

void ServiceLifecycle::tickAll() {
    if (!initialized_ || disposed_) return;
    for (ITickable* tickable : tickables_) tickable->Tick();
}

// Does not look at initialized_, so services that were never initialised are disposed too.
void ServiceLifecycle::disposeAll() {
    if (disposed_) return;
    disposed_ = true;
    for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it) (*it)->Dispose();
}

}  // namespace atelier
