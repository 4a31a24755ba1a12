// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/PlaceWords.h"

#include <array>
#include <vector>

namespace harzel::statute {
namespace {

// A path's steps without their indices: "siblings[0].children[1]" gives
// "siblings", "children".
std::vector<std::string_view> stepsOf(std::string_view path) {
    std::vector<std::string_view> steps;
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        std::string_view step = path.substr(0, dot);
        step = step.substr(0, step.find('['));
        if (!step.empty()) {
            steps.push_back(step);
        }
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return steps;
}

std::string bySex(Sex sex, const char* male, const char* female, const char* either) {
    switch (sex) {
    case Sex::male:
        return male;
    case Sex::female:
        return female;
    case Sex::unknown:
        break;
    }
    return either;
}

std::string harmonyGenitive(std::string_view word, bool apostrophe);

// A descendant `generations` below the one the words name: "kardeşinin
// çocuğu", then "kardeşinin çocuğunun çocuğu".
std::string below(std::string whose, std::size_t generations) {
    if (generations == 0) {
        return whose;
    }
    // "çocuğu" takes "nun" each time: the words grow by one generation
    // without being read again, however deep the line.
    constexpr std::string_view child = " çocuğu";
    constexpr std::string_view childOf = " çocuğunun";
    std::string words = harmonyGenitive(whose, false);
    words.reserve(words.size() + (generations - 1) * childOf.size() + child.size());
    for (std::size_t i = 1; i < generations; ++i) {
        words += childOf;
    }
    words += child;
    return words;
}

// The words of a path inside one tree.
std::string wordsInTree(const std::vector<std::string_view>& steps, Sex sex) {
    if (steps.empty()) {
        return "kendisi";
    }
    const std::string_view first = steps.front();
    const std::size_t after = steps.size() - 1; // the generations below the first step
    if (first == "spouse" || first == "spouses") {
        return bySex(sex, "kocası", "karısı", "eşi");
    }
    if (first == "children") {
        if (after == 0) {
            return bySex(sex, "oğlu", "kızı", "çocuğu");
        }
        return after == 1 ? "torunu" : below("torunu", after - 1);
    }
    if (first == "father" || first == "mother") {
        const std::string parent = first == "father" ? "babası" : "annesi";
        if (after == 0) {
            return parent;
        }
        const std::string half = first == "father" ? "baba bir " : "ana bir ";
        const std::string sibling = half + bySex(after == 1 ? sex : Sex::unknown, "erkek kardeşi",
                                                 "kız kardeşi", "kardeşi");
        return after == 1 ? sibling : below(half + "kardeşi", after - 1);
    }
    if (first == "siblings") {
        if (after == 0) {
            return bySex(sex, "erkek kardeşi", "kız kardeşi", "kardeşi");
        }
        return after == 1 ? "yeğeni" : below("yeğeni", after - 1);
    }
    if (first == "grandparents" && steps.size() >= 2) {
        const std::string_view place = steps[1];
        const std::size_t deeper = steps.size() - 2;
        static constexpr std::array<std::pair<std::string_view, const char*>, 4> grandparents = {{
            {"paternalGrandfather", "babasının babası"},
            {"paternalGrandmother", "babaannesi"},
            {"maternalGrandfather", "annesinin babası"},
            {"maternalGrandmother", "anneannesi"},
        }};
        for (const auto& [name, words] : grandparents) {
            if (place == name) {
                return deeper == 0 ? std::string(words) : below(std::string(words), deeper);
            }
        }
        if (place == "paternalChildren" || place == "maternalChildren") {
            const bool paternal = place == "paternalChildren";
            if (deeper == 0) {
                return paternal ? bySex(sex, "amcası", "halası", "amcası ya da halası")
                                : bySex(sex, "dayısı", "teyzesi", "dayısı ya da teyzesi");
            }
            return deeper == 1 ? "kuzeni" : below("kuzeni", deeper - 1);
        }
    }
    return "yakını";
}

bool isVowel(char32_t c) {
    for (const char32_t v : U"aeıioöuüâîûAEIİOÖUÜÂÎÛ") {
        if (v != 0 && c == v) {
            return true;
        }
    }
    return false;
}

// The code points of UTF-8 text, enough for vowel harmony.
std::u32string codePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            c = (c << 6) |
                (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string harmonyGenitive(std::string_view name, bool apostrophe) {
    const std::u32string letters = codePoints(name);
    char32_t last = 0;
    for (const char32_t c : letters) {
        if (isVowel(c)) {
            last = c;
        }
    }
    const char* vowel = "in";
    switch (last) {
    case U'a':
    case U'ı':
    case U'â':
    case U'A':
    case U'I':
        vowel = "ın";
        break;
    case U'o':
    case U'u':
    case U'û':
    case U'O':
    case U'U':
        vowel = "un";
        break;
    case U'ö':
    case U'ü':
    case U'Ö':
    case U'Ü':
        vowel = "ün";
        break;
    default:
        break;
    }
    const bool endsInVowel = !letters.empty() && isVowel(letters.back());
    return std::string(name) + (apostrophe ? "'" : "") + (endsInVowel ? "n" : "") + vowel;
}

} // namespace

std::string genitive(std::string_view name) {
    return harmonyGenitive(name, true);
}

std::string placeWords(std::string_view path, Sex sex, std::string_view laterDeceasedName) {
    // Only the part after the last later death is placed: in that family.
    constexpr std::string_view later = "laterDeath";
    const std::size_t at = path.rfind(later);
    if (at == std::string_view::npos) {
        return wordsInTree(stepsOf(path), sex);
    }
    std::string_view inside = path.substr(at + later.size());
    while (!inside.empty() &&
           (inside.front() == '.' || inside.front() == '[' || inside.front() == ']' ||
            (inside.front() >= '0' && inside.front() <= '9'))) {
        inside.remove_prefix(1);
    }
    const std::string words = wordsInTree(stepsOf(inside), sex);
    return (laterDeceasedName.empty() ? std::string("sonradan ölenin")
                                      : genitive(laterDeceasedName)) +
           " " + words;
}

std::string placedName(std::string_view name, std::string_view path, Sex sex,
                       std::string_view laterDeceasedName) {
    std::string words = placeWords(path, sex, laterDeceasedName);
    if (!name.empty()) {
        return std::string(name) + ", " + words;
    }
    // The place alone begins the name: "Oğlu", "Çocuğu". Every word above
    // starts with an ASCII letter or "ç".
    if (words.rfind("ç", 0) == 0) {
        words.replace(0, std::string_view("ç").size(), "Ç");
    } else if (!words.empty() && words.front() >= 'a' && words.front() <= 'z') {
        words.front() = static_cast<char>(words.front() - 'a' + 'A');
    }
    return words;
}

KnownBy knownBy(const FamilyTree& tree) {
    return tree.derived ? KnownBy::id : KnownBy::place;
}

std::string personLabel(KnownBy by, std::string_view name, std::string_view id,
                        std::string_view path) {
    const std::string_view key = by == KnownBy::id && !id.empty() ? id : path;
    return personLabel(std::string(name), std::string(key));
}

std::string personLabel(const FamilyTree& tree, const Person& person) {
    return personLabel(knownBy(tree), person.name, person.id, person.path);
}

std::string personLabel(const FamilyTree& tree, const Spouse& spouse) {
    return personLabel(knownBy(tree), spouse.name, spouse.id, spouse.path);
}

} // namespace harzel::statute
