#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Key-to-row dictionary that enumerates its rows in table order.
template <typename Row>
class TableDictionary {
public:
    using Ref = std::shared_ptr<const Row>;

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    const std::vector<Ref>& rows() const { return rows_; }

    Ref Find(std::string_view key) const {
        auto it = index_.find(std::string(key));
        return it == index_.end() ? nullptr : rows_[it->second];
    }
    bool Contains(std::string_view key) const { return index_.count(std::string(key)) != 0; }
    // Position of `key` in table order, or -1.
    int IndexOf(std::string_view key) const {
        auto it = index_.find(std::string(key));
        return it == index_.end() ? -1 : static_cast<int>(it->second);
    }

    // False (and nothing added) when the key is already there.
    bool Add(Ref row) {
        if (!index_.emplace(row->key, rows_.size()).second) return false;
        rows_.push_back(std::move(row));
        return true;
    }
    void Clear() {
        rows_.clear();
        index_.clear();
    }

private:
    std::vector<Ref> rows_;
    std::unordered_map<std::string, size_t> index_;
};
