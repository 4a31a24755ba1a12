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
#include <string>
#include <unordered_map>

namespace harzel::cli {

class RecordJsonCache {
public:
    // Appends the JSON of `record`: the text kept for it, or what `compose`
    // appends, which is kept while there is room.
    template <typename Compose>
    void append(std::string& out, const ExplanationRecord& record, Compose&& compose) {
        setKey(record);
        if (const auto kept = texts_.find(key_); kept != texts_.end()) {
            out += kept->second;
            return;
        }
        const std::size_t from = out.size();
        compose(out);
        if (texts_.size() < mostRecords) {
            texts_.emplace(key_, out.substr(from));
        }
    }

    // The records kept at most; each takes a few hundred bytes.
    static constexpr std::size_t mostRecords = 4096;

private:
    // Every field of the record, each text with its length before it.
    void setKey(const ExplanationRecord& record);

    std::string key_;
    std::unordered_map<std::string, std::string> texts_;
};

} // namespace harzel::cli
