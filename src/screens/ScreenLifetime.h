#pragma once
#include <memory>

namespace atelier {

// For callbacks that may come after their screen is gone (an ad's answer, the steps of a tween): they keep
// a watch and ask it before they touch the screen. The screen ends its lifetime first thing in its
// destructor, so nothing that runs while its members go sees it alive.
class ScreenLifetime {
  public:
    // True while the screen lives.
    class Watch {
      public:
        bool operator()() const {
            const std::shared_ptr<bool> alive = _alive.lock();
            return alive && *alive;
        }

      private:
        friend class ScreenLifetime;
        explicit Watch(std::weak_ptr<bool> alive) : _alive(std::move(alive)) {}
        std::weak_ptr<bool> _alive;
    };

    ScreenLifetime() = default;
    ScreenLifetime(const ScreenLifetime&) = delete;
    ScreenLifetime& operator=(const ScreenLifetime&) = delete;
    ~ScreenLifetime() { End(); }

    void End() { *_alive = false; }
    Watch watch() const { return Watch(_alive); }

  private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace atelier
