#pragma once

// Every event handler that can fail runs inside this guard: an error that escapes it is shown in
// the default error box and the event loop goes on. Qt must never see an exception cross its
// event dispatch.

#include <functional>

namespace plimsa {

// Runs `handler`; any exception is shown with showDefaultError. Returns false if one was.
bool runGuarded(const std::function<void()>& handler);

// A slot that runs `handler` inside the guard, for connect():
//   connect(b, &QPushButton::clicked, this, guarded([this] { calcbuttonClick(); }));
template <typename Handler>
auto guarded(Handler handler) {
    return [handler = std::move(handler)] { runGuarded(handler); };
}

}  // namespace plimsa
