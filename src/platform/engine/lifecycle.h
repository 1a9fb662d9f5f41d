#pragma once

namespace atelier {

// A service with a set-up step, run once after every service of its scene has been constructed.
class IInitializable {
  public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// A service that runs once per frame.
class ITickable {
  public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// A service with a release step, run when its scene ends.
class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace atelier
