#pragma once
#include <type_traits>
#include <vector>

#include "platform/engine/lifecycle.h"

namespace atelier {

// The initialise / tick / dispose lists of one scene's services. Services are registered in binding
// order; initialisation runs by explicit order (lower first), then binding order.
class ServiceLifecycle {
  public:
    // Registers what `service` implements of the three interfaces.
    template <class T>
    void bind(T& service, int initializeOrder = 0) {
        if constexpr (std::is_base_of_v<IInitializable, T>) addInitializable(service, initializeOrder);
        if constexpr (std::is_base_of_v<ITickable, T>) addTickable(service);
        if constexpr (std::is_base_of_v<IDisposable, T>) addDisposable(service);
    }

    void addInitializable(IInitializable& service, int order = 0);
    void addTickable(ITickable& service);
    void addDisposable(IDisposable& service);

    // The services in the order initializeAll() runs them.
    std::vector<IInitializable*> initializationOrder() const;
    void initializeAll();
    void tickAll();
    // Disposes in reverse binding order, once.
    void disposeAll();

    bool initialized() const { return initialized_; }

  private:
    struct Entry {
        IInitializable* service;
        int order;
    };
    std::vector<Entry> initializables_;
    std::vector<ITickable*> tickables_;
    std::vector<IDisposable*> disposables_;
    bool initialized_ = false;
    bool disposed_ = false;
};

}  // namespace atelier
