#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace atelier {

// Owns one release action (a subscription, a timer, a routine). Disposing runs the action once;
// destroying an undisposed handle disposes it. Move-only: exactly one owner at a time.
class [[nodiscard]] Disposable {
  public:
    Disposable() = default;
    explicit Disposable(std::function<void()> release) : release_(std::move(release)) {}
    Disposable(Disposable&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            dispose();
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { dispose(); }

    void dispose() {
        if (auto release = std::exchange(release_, nullptr)) release();
    }
    bool isDisposed() const { return !release_; }

  private:
    std::function<void()> release_;
};

// A collection of disposables released together. clear() releases what it holds and stays usable;
// dispose() releases and also releases at once anything added later.
class CompositeDisposable {
  public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { dispose(); }

    void add(Disposable item);
    // Releases everything held, newest last, in the order they were added.
    void clear();
    void dispose();

    bool isDisposed() const { return disposed_; }
    std::size_t size() const { return items_.size(); }

  private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

// Adds a disposable to a collection: `timer.after(1.0, f) | addTo(disposables);`
struct AddTo {
    CompositeDisposable& target;
};
inline AddTo addTo(CompositeDisposable& target) {
    return AddTo{target};
}
inline void operator|(Disposable item, AddTo to) {
    to.target.add(std::move(item));
}

}  // namespace atelier
