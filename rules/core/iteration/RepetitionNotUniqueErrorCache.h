#pragma once

#include <map>
#include <set>
#include <vector>

namespace olvernrules_48_0 {

/// The rows that one rule has found to repeat another row, by their index tuples.
class RepetitionNotUniqueErrorCache {
public:
    void add(const std::vector<int>& a, const std::vector<int>& b) {
        paare_[a].insert({a, b});
        paare_[b].insert({a, b});
    }
    bool contains(const std::vector<int>& zeile) const { return paare_.contains(zeile); }

    bool isGefuellt() const { return gefuellt_; }
    void setGefuellt() { gefuellt_ = true; }

    void clear() {
        paare_.clear();
        gefuellt_ = false;
    }

private:
    std::map<std::vector<int>, std::set<std::vector<int>>> paare_;
    bool gefuellt_ = false;
};

}  // namespace olvernrules_48_0
