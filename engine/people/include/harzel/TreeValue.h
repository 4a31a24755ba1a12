// SPDX-License-Identifier: GPL-3.0-or-later
// A family tree as it was written, before it is read: the JSON values of
// the file in their order, a key given twice kept twice, so that the reading
// can refuse it. The front end that parses the text builds this value.
#pragma once

#include <string>
#include <vector>

namespace harzel::statute {

struct TreeMember;

struct TreeValue {
    enum class Kind { null, boolean, number, string, array, object };

    Kind kind = Kind::null;
    bool boolean = false;
    std::string text; // a string's text, or a number as written
    std::vector<TreeValue> items;
    std::vector<TreeMember> members;
};

struct TreeMember {
    std::string key;
    TreeValue value;
};

} // namespace harzel::statute
