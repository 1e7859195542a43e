#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class EventHandler;

// A listener's handler slot, assigned like a std::function. A dispatch holds on to the
// function it is calling through share(), so a handler may replace or clear itself while it
// runs without the dispatcher copying every function for every event.
template <class R, class... Args>
class EventHandler<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    EventHandler() = default;
    EventHandler& operator=(std::nullptr_t) {
        _function.reset();
        return *this;
    }
    template <class F, class = std::enable_if_t<std::is_constructible<Function, F&&>::value &&
                                                !std::is_same<std::decay_t<F>, EventHandler>::value>>
    EventHandler& operator=(F&& f) {
        Function function(std::forward<F>(f));
        _function = function ? std::make_shared<const Function>(std::move(function)) : nullptr;
        return *this;
    }

    explicit operator bool() const { return _function != nullptr; }
    R operator()(Args... args) const { return (*_function)(std::forward<Args>(args)...); }
    std::shared_ptr<const Function> share() const { return _function; }

private:
    std::shared_ptr<const Function> _function;
};

}  // namespace engine
