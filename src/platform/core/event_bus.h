#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/core/subject.h"

namespace atelier {

// A message type the bus can name in the trace. The trace's ATELIER_MESSAGE (platform/trace/trace_fields.h)
// declares, beside the message type where the bus finds them,
//   std::string_view messageName(const T*);
//   void writeMessageFields(const T& message, nlohmann::ordered_json& fields);
// so the bus hands its observer the fields without knowing how a trace line is built.
template <class T>
concept NamedMessage = requires(const T* p) {
    { messageName(p) } -> std::convertible_to<std::string_view>;
};
template <class T>
concept MessageWithFields = requires(const T& message, nlohmann::ordered_json& fields) {
    writeMessageFields(message, fields);
};

// The game's message bus: one stream per message type. Publishing is synchronous: every subscriber
// present at that moment runs, in subscription order, before publish() returns; a message published
// from inside a handler is delivered completely at once (nested). Nothing is queued or retained.
class EventBus {
  public:
    // Sees every published message that has a name, before its subscribers do (the trace).
    using Observer = std::function<void(std::string_view type, const nlohmann::ordered_json& fields)>;

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    template <class T>
    void publish(const T& message) {
        if constexpr (NamedMessage<T>) {
            if (observer_) {
                nlohmann::ordered_json fields = nlohmann::ordered_json::object();
                if constexpr (MessageWithFields<T>) writeMessageFields(message, fields);
                observer_(messageName(static_cast<const T*>(nullptr)), fields);
            }
        }
        auto it = streams_.find(std::type_index(typeid(T)));
        if (it == streams_.end()) return;
        // Hold the stream: a handler may subscribe to a new type and grow the map meanwhile.
        std::shared_ptr<StreamBase> stream = it->second;
        static_cast<Stream<T>&>(*stream).subject.onNext(message);
    }

    template <class T>
    Subject<T>& stream() {
        auto& slot = streams_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<Stream<T>>();
        return static_cast<Stream<T>&>(*slot).subject;
    }

    template <class T>
    Disposable subscribe(std::function<void(const T&)> handler) {
        return stream<T>().subscribe(std::move(handler));
    }

    void setObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    struct StreamBase {
        virtual ~StreamBase() = default;
    };
    template <class T>
    struct Stream : StreamBase {
        Subject<T> subject;
    };

    std::map<std::type_index, std::shared_ptr<StreamBase>> streams_;
    Observer observer_;
};

}  // namespace atelier
