// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordJsonCache.h"

#include <cstring>

namespace harzel::cli {
namespace {

template <typename Value> void appendBytes(std::string& key, const Value& value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof bytes);
}

void appendText(std::string& key, std::string_view text) {
    appendBytes(key, text.size());
    key += text;
}

} // namespace

void RecordJsonCache::setKey(const ExplanationRecord& record) {
    key_.clear();
    appendText(key_, record.heirName);
    appendText(key_, record.caption);
    appendBytes(key_, record.count);
    appendBytes(key_, record.reason);
    appendBytes(key_, record.by);
}

} // namespace harzel::cli
