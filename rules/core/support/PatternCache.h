#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace olvernrules_48_0 {

/// Builds one `Compiled` per pattern text and keeps it as long as the cache lives. Safe for any number of threads.
///
/// Patterns are few and looked up once per field value, so a hit takes no lock: each bucket is a list of immutable
/// entries that only grows at its head, and a head is published once its entry is complete. Nothing is ever evicted;
/// don't use payload values as keys.
template <typename Compiled>
class PatternCache {
public:
    /// An exception from the constructor of `Compiled` passes through, and nothing is kept.
    const Compiled& get(std::string_view muster) {
        auto& head = buckets_[std::hash<std::string_view>{}(muster) % buckets_.size()];
        if (const Entry* hit = find(head, muster)) return hit->compiled;

        const std::lock_guard lock(mutex_);
        if (const Entry* hit = find(head, muster)) return hit->compiled;
        const Entry& entry = entries_.emplace_back(muster, head.load());
        head.store(&entry);
        return entry.compiled;
    }

private:
    struct Entry {
        Entry(std::string_view text, const Entry* successor) : muster(text), compiled(muster), next(successor) {}

        std::string muster;
        Compiled compiled;
        const Entry* next;
    };

    static const Entry* find(const std::atomic<const Entry*>& head, std::string_view muster) {
        const Entry* entry = head.load();
        while (entry != nullptr && entry->muster != muster) entry = entry->next;
        return entry;
    }

    static constexpr std::size_t BUCKET_COUNT = 64;

    std::array<std::atomic<const Entry*>, BUCKET_COUNT> buckets_{};
    std::mutex mutex_;
    std::deque<Entry> entries_;  // a deque never moves its elements
};

}  // namespace olvernrules_48_0
