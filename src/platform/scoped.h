#pragma once
// A change that holds for one stretch of code: made on entry, undone when
// the stretch is left however it is left, a throw included. A busy flag or
// a disabled window that one failed call left behind would shut out every
// later call.
//
// The change must not fail half-way: it either throws before it has
// changed anything (its allocations come first) or it completes, since the
// undo runs only for a change that was made. A change of several steps
// that can each fail is one ScopedChange per step, each undoing its own;
// a step whose failing part comes after its effect (a window disabled,
// then told so by a handler that may throw) puts its undo in place first,
// with nothing to change, and is made after it.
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
