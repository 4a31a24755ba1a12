// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinPath.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace harzel {

// Holds the table of kinship links and what is derived from it: paths, their keys and Turkish
// labels, and their classes. grammarOf checks the order of the links first; isHeirPath and
// kinClassOf build on that check, and only a valid path that is no heir's gets a class. The rows
// must stand in the order of the KinLink values, because kinReportLabel fills its forms by row and
// reads them by link value.
const std::array<KinLinkInfo, kinLinkCount> kinLinks = {{
    {KinLink::father, "father", LinkDirection::up, true, "babası", "babasının"},
    {KinLink::mother, "mother", LinkDirection::up, false, "annesi", "annesinin"},
    {KinLink::fullBrother, "fullBrother", LinkDirection::sibling, true,
     "ana-baba bir erkek kardeşi", "ana-baba bir erkek kardeşinin"},
    {KinLink::fullSister, "fullSister", LinkDirection::sibling, false, "ana-baba bir kız kardeşi",
     "ana-baba bir kız kardeşinin"},
    {KinLink::paternalBrother, "paternalBrother", LinkDirection::sibling, true,
     "baba bir erkek kardeşi", "baba bir erkek kardeşinin"},
    {KinLink::paternalSister, "paternalSister", LinkDirection::sibling, false,
     "baba bir kız kardeşi", "baba bir kız kardeşinin"},
    {KinLink::maternalBrother, "maternalBrother", LinkDirection::sibling, true,
     "ana bir erkek kardeşi", "ana bir erkek kardeşinin"},
    {KinLink::maternalSister, "maternalSister", LinkDirection::sibling, false,
     "ana bir kız kardeşi", "ana bir kız kardeşinin"},
    {KinLink::son, "son", LinkDirection::down, true, "oğlu", "oğlunun"},
    {KinLink::daughter, "daughter", LinkDirection::down, false, "kızı", "kızının"},
}};

// The match is exact, including upper and lower case.
std::optional<KinLink> kinLinkFromKey(std::string_view key) {
    for (const KinLinkInfo& info : kinLinks) {
        if (info.key == key) {
            return info.link;
        }
    }
    return std::nullopt;
}

// Links up or down have no sibling blood and fall to the default.
std::optional<SiblingBlood> bloodOf(KinLink link) {
    switch (link) {
    case KinLink::fullBrother:
    case KinLink::fullSister:
        return SiblingBlood::full;
    case KinLink::paternalBrother:
    case KinLink::paternalSister:
        return SiblingBlood::paternal;
    case KinLink::maternalBrother:
    case KinLink::maternalSister:
        return SiblingBlood::maternal;
    default:
        return std::nullopt;
    }
}

KinPath::KinPath(std::initializer_list<KinLink> links) {
    for (KinLink link : links) {
        push(link);
    }
}

void KinPath::push(KinLink link) {
    // Without this test the write below could pass the end of links_. Callers that cannot rule out
    // a full path ask full() first.
    if (full()) {
        throw std::length_error("a kin path holds at most six links");
    }
    links_[static_cast<std::size_t>(size_)] = link;
    ++size_;
}

KinPath KinPath::with(KinLink link) const {
    KinPath longer = *this;
    longer.push(link);
    return longer;
}

// The parent of an empty path is the empty path.
KinPath KinPath::parent() const {
    KinPath shorter = *this;
    if (shorter.size_ > 0) {
        --shorter.size_;
        // The freed slot is reset so that no old link stays behind the end of the path.
        shorter.links_[static_cast<std::size_t>(shorter.size_)] = KinLink{};
    }
    return shorter;
}

bool KinPath::operator==(const KinPath& other) const {
    return std::ranges::equal(links(), other.links());
}

// This is the spelling that readKinPathOrRefuse accepts and the table of heir places uses, such as
// father.fullBrother.son.
std::string kinPathKey(const KinPath& path) {
    std::string key;
    for (KinLink link : path.links()) {
        if (!key.empty()) {
            key += '.';
        }
        key += infoOf(link).key;
    }
    return key;
}

std::string kinPhrase(const KinPath& path) {
    std::string phrase;
    for (int i = 0; i < path.size(); ++i) {
        const KinLinkInfo& info = infoOf(path[i]);
        if (i > 0) {
            phrase += ' ';
        }
        // Each link but the last takes the possessive form: father, fullBrother becomes "babasının
        // ana-baba bir erkek kardeşi", before the first letter is raised.
        phrase += i + 1 < path.size() ? info.innerForm : info.lastForm;
    }
    // Every form begins with an ASCII letter other than 'i', so the plain
    // upper case is also the Turkish one.
    if (!phrase.empty()) {
        phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    }
    return phrase;
}

// Gives upper case with ASCII letters in place of the Turkish ones, so "oğlunun" becomes
// "OGLUNUN". Both "i" and "ı" end as "I".
std::string asciiUpper(std::string_view turkish) {
    struct Letter {
        std::string_view utf8;
        char ascii;
    };
    static constexpr Letter letters[] = {
        {"ı", 'I'}, {"İ", 'I'}, {"ğ", 'G'}, {"Ğ", 'G'}, {"ş", 'S'}, {"Ş", 'S'},
        {"ç", 'C'}, {"Ç", 'C'}, {"ö", 'O'}, {"Ö", 'O'}, {"ü", 'U'}, {"Ü", 'U'},
        {"â", 'A'}, {"Â", 'A'}, {"î", 'I'}, {"Î", 'I'}, {"û", 'U'}, {"Û", 'U'},
    };
    std::string out;
    out.reserve(turkish.size());
    std::size_t at = 0;
    while (at < turkish.size()) {
        const char c = turkish[at];
        if (static_cast<unsigned char>(c) < 0x80) {
            out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            ++at;
            continue;
        }
        const std::string_view rest = turkish.substr(at);
        const auto found = std::ranges::find_if(
            letters, [&](const Letter& letter) { return rest.starts_with(letter.utf8); });
        if (found != std::end(letters)) {
            out += found->ascii;
            // A Turkish letter takes more than one byte, so the step is the length of its UTF-8
            // form.
            at += found->utf8.size();
        } else {
            // A character outside the table is copied byte by byte and comes out unchanged,
            // because its later bytes cannot begin any letter of the table.
            out += c;
            ++at;
        }
    }
    return out;
}

std::string kinReportLabel(const KinPath& path) {
    // The links' forms in upper case, made once from the Turkish forms.
    struct Forms {
        std::array<std::string, kinLinkCount> last;
        std::array<std::string, kinLinkCount> inner;
    };
    // Made at the first call and only read after that, so later labels need no conversion.
    static const Forms forms = [] {
        Forms made;
        for (std::size_t i = 0; i < kinLinks.size(); ++i) {
            made.last[i] = asciiUpper(kinLinks[i].lastForm);
            made.inner[i] = asciiUpper(kinLinks[i].innerForm);
        }
        return made;
    }();
    std::string label;
    label.reserve(64);
    for (int i = 0; i < path.size(); ++i) {
        const auto link = static_cast<std::size_t>(path[i]);
        if (i > 0) {
            label += ' ';
        }
        label += i + 1 < path.size() ? forms.inner[link] : forms.last[link];
    }
    return label;
}

// The view points into a map that is never changed after it is built, so it stays valid after the
// call.
std::string_view storedKinReportLabel(const KinPath& path) {
    // Eleven values a link (none and the ten links) make each path a number.
    const auto key = [](const KinPath& of) {
        std::uint32_t number = 0;
        for (const KinLink link : of.links()) {
            // Adding 1 keeps 0 for "no link", so paths of different lengths get different numbers:
            // father is 1 and father.father is 1 * 11 + 1 = 12. Six links reach at most 11^6 - 1 =
            // 1771560, well within 32 bits.
            number = number * (kinLinkCount + 1) + static_cast<std::uint32_t>(link) + 1;
        }
        return number;
    };
    static const std::unordered_map<std::uint32_t, std::string> labels = [&] {
        std::unordered_map<std::uint32_t, std::string> made;
        for (const KinPath& each : distantKinPaths()) {
            made.emplace(key(each), kinReportLabel(each));
        }
        return made;
    }();
    const auto found = labels.find(key(path));
    // The map holds only the paths of distantKinPaths, so an heir's path or an ungrammatical one
    // ends here.
    if (found == labels.end()) {
        throw std::invalid_argument("not a path of the distant kindred");
    }
    return found->second;
}

namespace {

LinkDirection directionOf(KinLink link) {
    return infoOf(link).direction;
}

// The parts of a grammatical path: [0, siblingAt) up, siblingAt the sibling
// link (or -1), the rest down.
struct Parts {
    int ups = 0;
    int siblingAt = -1;
    int downs = 0;
};

// Relies on the order already being checked: with two sibling links only the later position would
// be kept.
Parts partsOf(const KinPath& path) {
    Parts parts;
    for (int i = 0; i < path.size(); ++i) {
        switch (directionOf(path[i])) {
        case LinkDirection::up:
            ++parts.ups;
            break;
        case LinkDirection::sibling:
            parts.siblingAt = i;
            break;
        case LinkDirection::down:
            ++parts.downs;
            break;
        }
    }
    return parts;
}

// True for no links at all, which isHeirPath needs: a lone son has no links before its last, and
// fullBrother.son has none before the sibling.
bool allAre(std::span<const KinLink> links, KinLink link) {
    return std::ranges::all_of(links, [link](KinLink l) { return l == link; });
}

} // namespace

KinGrammar grammarOf(const KinPath& path) {
    if (path.empty()) {
        return KinGrammar::empty;
    }
    int stage = 0; // 0 up links, 1 after the sibling link, 2 down links
    for (KinLink link : path.links()) {
        switch (directionOf(link)) {
        case LinkDirection::up:
            if (stage > 0) {
                return KinGrammar::badOrder;
            }
            break;
        case LinkDirection::sibling:
            // Refuses a second sibling link as well as one after a link down.
            if (stage > 0) {
                return KinGrammar::badOrder;
            }
            stage = 1;
            break;
        case LinkDirection::down:
            // A link down is accepted at any stage. One that follows links up with no sibling
            // between is caught after the loop.
            stage = 2;
            break;
        }
    }
    const Parts parts = partsOf(path);
    // father.son comes here: its order is right, but the way down must begin with a sibling link.
    if (parts.siblingAt < 0 && parts.ups > 0 && parts.downs > 0) {
        return KinGrammar::upThenDown;
    }
    return KinGrammar::valid;
}

bool isHeirPath(const KinPath& path) {
    if (grammarOf(path) != KinGrammar::valid) {
        return false;
    }
    const Parts parts = partsOf(path);
    const std::span<const KinLink> links = path.links();
    // The last link is not tested, as it may be either. son.son.daughter is an heir's path;
    // daughter.son is not, because a daughter stands before the end.
    if (parts.siblingAt < 0 && parts.ups == 0) {
        // A son's line, ending in a son or a daughter.
        return allAre(links.first(links.size() - 1), KinLink::son);
    }
    if (parts.siblingAt < 0) {
        // The father and true grandparents: no father after a mother.
        const auto firstMother = std::ranges::find(links, KinLink::mother);
        // mother.father fails, while father.mother.mother passes. With no mother in the path the
        // search range is empty, so father.father passes too.
        return std::find(firstMother, links.end(), KinLink::father) == links.end();
    }
    if (path.size() == 1) {
        return true; // a sibling of the deceased
    }
    const KinLink sibling = path[parts.siblingAt];
    const auto at = static_cast<std::size_t>(parts.siblingAt);
    // Only the male line through a full or paternal brother counts: father.fullBrother.son passes,
    // but fullSister.son, father.maternalBrother and mother.fullBrother do not.
    return (sibling == KinLink::fullBrother || sibling == KinLink::paternalBrother) &&
           allAre(links.first(at), KinLink::father) && allAre(links.subspan(at + 1), KinLink::son);
}

std::optional<KinClass> kinClassOf(const KinPath& path) {
    // partsOf is reliable only after the grammar test, and the classes below assume that heirs are
    // already gone.
    if (grammarOf(path) != KinGrammar::valid || isHeirPath(path)) {
        return std::nullopt;
    }
    const Parts parts = partsOf(path);
    if (parts.siblingAt < 0) {
        return KinClass{parts.downs > 0 ? 1 : 2, 0};
    }
    if (parts.ups == 0) {
        return KinClass{3, 0};
    }
    return KinClass{4, parts.ups};
}

std::string kinClassText(KinClass kinClass) {
    std::string text = "Sınıf " + std::to_string(kinClass.number);
    // Only class 4 has generations to tell apart, as in "Sınıf 4, 2. kuşak".
    if (kinClass.number == 4) {
        text += ", " + std::to_string(kinClass.generation) + ". kuşak";
    }
    return text;
}

} // namespace harzel
