// com::Event: an event an object raises to the handlers connected to it, as a COM event source
// does to its sinks. Handlers run in the order they connected; an error a handler raises goes
// to whoever raised the event. A handler disconnected while the event is being raised is not
// called after that; one connected meanwhile is first called at the next raise. Arguments
// declared as references (`Event<bool&> BeforeClose` for a Cancel argument) reach every
// handler as the same variable.
//
//   com::Event<std::string> NewMail;
//   com::Connection connection = NewMail.Connect([](std::string id) { ... });
//   NewMail.Raise("00AB");
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/com/connection.h"

namespace com {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Connection Connect(Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
    slots_->push_back(slot);
    std::weak_ptr<Slots> slots = slots_;
    std::weak_ptr<Slot> connected = slot;
    return Connection([slots, connected] {
      auto each = connected.lock();
      if (each == nullptr) return;
      each->connected = false;
      if (auto all = slots.lock()) std::erase(*all, each);
    });
  }

  void Raise(Args... args) const {
    const Slots snapshot = *slots_;
    for (const auto& slot : snapshot) {
      if (slot->connected) slot->handler(args...);
    }
  }

  std::size_t ConnectionCount() const { return slots_->size(); }

 private:
  struct Slot {
    Handler handler;
    bool connected;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace com
