#pragma once
// A change that holds for one stretch of code: made on entry, undone when
// the stretch is left however it is left, a throw included. A busy flag or
// a disabled window that one failed call left behind would shut out every
// later call.
#include <utility>

namespace platform {

template <class Undo>
class [[nodiscard]] ScopedChange {
public:
    template <class Do>
    ScopedChange(Do&& change, Undo undo) : undo_(std::move(undo)) {
        std::forward<Do>(change)();
    }
    ~ScopedChange() { undo_(); }
    ScopedChange(const ScopedChange&) = delete;
    ScopedChange& operator=(const ScopedChange&) = delete;

private:
    Undo undo_;
};

template <class Do, class Undo>
ScopedChange(Do&&, Undo) -> ScopedChange<Undo>;

}  // namespace platform
