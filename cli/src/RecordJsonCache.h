// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON of explanation records that a batch has written, kept by record.
// A batch meets the same class with the same count and the same reason again
// and again; its record, sentence and all, is then composed and escaped once
// and copied after that. The cache holds a bounded number of records, so a
// batch of households that never repeat composes each record as it would
// without one.
#pragma once

#include "harzel/Explanation.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace harzel::cli {

class RecordJsonCache {
public:
    // Appends the JSON of `record`: the text kept for it, or what `compose`
    // appends, which is kept while there is room. The record's texts are the
    // engine's tables (the count names and the captions), which stay where
    // they are while the program runs: a record is known by where its texts
    // stand, not by reading them.
    template <typename Compose>
    void append(std::string& out, const ExplanationRecord& record, Compose&& compose) {
        const Key key = keyOf(record);
        if (const auto kept = texts_.find(key); kept != texts_.end()) {
            out += kept->second;
            return;
        }
        const std::size_t from = out.size();
        compose(out);
        if (texts_.size() < mostRecords) {
            texts_.emplace(key, out.substr(from));
        }
    }

    // The records kept at most; each takes a few hundred bytes.
    static constexpr std::size_t mostRecords = 4096;

private:
    struct Key {
        const char* heirName = nullptr;
        std::size_t heirNameSize = 0;
        const char* caption = nullptr;
        std::size_t captionSize = 0;
        std::int32_t count = 0;
        Reason reason = Reason::none;
        HeirSet by = 0;
        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    static Key keyOf(const ExplanationRecord& record) {
        return {record.heirName.data(),
                record.heirName.size(),
                record.caption.data(),
                record.caption.size(),
                record.count,
                record.reason,
                record.by};
    }

    std::unordered_map<Key, std::string, KeyHash> texts_;
};

} // namespace harzel::cli
