#pragma once
// Every event, timer and menu command reaches the program through Dispatch, so
// that no exception ever crosses a Qt frame: one that escapes the handler goes to
// the application's UnhandledException event and the program goes on. Before
// there is an application object it goes to the orphan-exception receiver (see
// Seams).
#include <functional>
#include <utility>

void Dispatch(const std::function<void()>& handler);

// A control or window event with one bound handler.
template <class... Args>
class Event {
public:
  void Bind(std::function<void(Args...)> handler) { handler_ = std::move(handler); }
  bool IsBound() const { return static_cast<bool>(handler_); }
  void Raise(Args... args) const {
    if (handler_) Dispatch([&] { handler_(args...); });
  }

private:
  std::function<void(Args...)> handler_;
};
