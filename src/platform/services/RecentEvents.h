#pragma once
#include <cstddef>
#include <deque>

namespace whittle {

// The last events a service sent, for tests and the debug overlay; the files hold the record, so
// memory stays flat however long the game runs.
template <class T>
class RecentEvents {
public:
    static constexpr std::size_t kKept = 256;

    void Add(T event) {
        events_.push_back(std::move(event));
        if (events_.size() > kKept) events_.pop_front();
    }
    const std::deque<T>& all() const { return events_; }

private:
    std::deque<T> events_;
};

}  // namespace whittle
