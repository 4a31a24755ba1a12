// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/School.h"

namespace harzel {

std::string_view schoolCode(School school) {
    switch (school) {
    case School::hanafi:
        return "hanafi";
    case School::shafii:
        return "shafii";
    case School::maliki:
        return "maliki";
    case School::hanbali:
        return "hanbali";
    }
    return "hanafi";
}

std::string_view schoolCaption(School school) {
    switch (school) {
    case School::hanafi:
        return "Hanefî";
    case School::shafii:
        return "Şâfiî";
    case School::maliki:
        return "Mâlikî";
    case School::hanbali:
        return "Hanbelî";
    }
    return "Hanefî";
}

std::optional<School> schoolOfCode(std::string_view code) {
    for (const School school : allSchools) {
        if (schoolCode(school) == code) {
            return school;
        }
    }
    return std::nullopt;
}

} // namespace harzel
