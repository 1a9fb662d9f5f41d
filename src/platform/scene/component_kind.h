#pragma once
#include <atomic>
#include <cstddef>
#include <type_traits>

namespace atelier {

// A small number per component class that the scene keeps a list of (cameras, camera brains, virtual
// cameras, renderers), so per-frame code finds them without walking the hierarchy or casting.
// 0 means "not listed".
using ComponentKind = std::size_t;
inline constexpr ComponentKind kUnlistedComponent = 0;

namespace detail {
inline ComponentKind nextComponentKind() {
    static std::atomic<ComponentKind> next{1};
    return next++;
}
}  // namespace detail

template <class T>
ComponentKind componentKindOf() {
    static const ComponentKind kind = detail::nextComponentKind();
    return kind;
}

// A class with a kind says `using KindAs = Itself;` and returns componentKindOf<Itself>() from
// componentKind(); its subclasses share that kind. getComponent tells such classes apart by kind rather than
// by a cast. A class the scene also keeps a list of (Scene::listed) adds `static constexpr bool
// kListedByScene = true;`.
template <class T>
concept KindedComponent = requires {
    typename T::KindAs;
};

template <class T>
concept ListedComponent = KindedComponent<T> && T::kListedByScene;

}  // namespace atelier
