/*
 * Describes a relative as a path of up to six links from the deceased, and turns such paths into
 * keys, Turkish phrases, classes and places in the program's windows. grammarOf decides whether a
 * path makes sense; isHeirPath then separates the heirs from the distant kin, and kinClassOf ranks
 * what is left. The list of all distant kin paths is built from these tests and in turn decides
 * which links may be offered next.
 */
#include "harzel/KinPath.h"

#include "harzel/HeirClasses.h"

#include <algorithm>
#include <stdexcept>

namespace harzel {

// The two Turkish texts are the form that ends a phrase and the possessive form used when another
// link follows. The row order is also the order in which links are tried and offered.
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

std::optional<KinLink> kinLinkFromKey(std::string_view key) {
    for (const KinLinkInfo& info : kinLinks) {
        if (info.key == key) {
            return info.link;
        }
    }
    return std::nullopt;
}

// Links that go up or down carry no sibling blood and give nullopt.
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

// Going through push applies the length limit here as well, so a seventh link throws.
KinPath::KinPath(std::initializer_list<KinLink> links) {
    for (KinLink link : links) {
        push(link);
    }
}

void KinPath::push(KinLink link) {
    if (full()) {
        throw std::length_error("a kin path holds at most six links");
    }
    links_[static_cast<std::size_t>(size_)] = link;
    ++size_;
}

// The path itself stays unchanged, so a caller can try several continuations from the same start.
KinPath KinPath::with(KinLink link) const {
    KinPath longer = *this;
    longer.push(link);
    return longer;
}

KinPath KinPath::parent() const {
    KinPath shorter = *this;
    if (shorter.size_ > 0) {
        --shorter.size_;
        // The freed slot returns to the default value, so no removed link lingers in the array.
        // The parent of an empty path is again empty.
        shorter.links_[static_cast<std::size_t>(shorter.size_)] = KinLink{};
    }
    return shorter;
}

bool KinPath::operator==(const KinPath& other) const {
    return std::ranges::equal(links(), other.links());
}

// Joins the link keys with dots, as in "father.fullBrother.son"; an empty path gives an empty key.
// The same form is looked up in placedHeirs and compared with the entries in brokenKinInvariant.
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

// Each link but the last takes the possessive form: father then fullBrother becomes "Babasının
// ana-baba bir erkek kardeşi".
std::string kinPhrase(const KinPath& path) {
    std::string phrase;
    for (int i = 0; i < path.size(); ++i) {
        const KinLinkInfo& info = infoOf(path[i]);
        if (i > 0) {
            phrase += ' ';
        }
        phrase += i + 1 < path.size() ? info.innerForm : info.lastForm;
    }
    // Every form begins with an ASCII letter other than 'i', so the plain
    // upper case is also the Turkish one.
    if (!phrase.empty()) {
        phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    }
    return phrase;
}

// Makes capitals without Turkish marks, so "oğlunun kızı" becomes "OGLUNUN KIZI". Dotted and
// dotless i both end as I.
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
        // The listed letters take more than one byte in UTF-8, so they are matched as whole
        // sequences before single bytes are handled.
        const auto found = std::ranges::find_if(letters, [&](const Letter& letter) {
            return turkish.substr(at).starts_with(letter.utf8);
        });
        if (found != std::end(letters)) {
            out += found->ascii;
            at += found->utf8.size();
            continue;
        }
        const char c = turkish[at++];
        // Bytes outside a to z pass through unchanged, including those of letters missing from the
        // table.
        out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

std::string kinReportLabel(const KinPath& path) {
    return asciiUpper(kinPhrase(path));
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

// Meant for paths in valid order, where siblingAt equals the number of up links. With two sibling
// links the later one would be kept.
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

// An empty span counts as true, which isHeirPath uses: the path "son" has nothing before its last
// link and still passes.
bool allAre(std::span<const KinLink> links, KinLink link) {
    return std::ranges::all_of(links, [link](KinLink l) { return l == link; });
}

} // namespace

KinGrammar grammarOf(const KinPath& path) {
    if (path.empty()) {
        return KinGrammar::empty;
    }
    // The stage never goes back. For father.fullBrother.son it runs 0, 1, 2, while son.father
    // fails because an up link follows stage 2.
    int stage = 0; // 0 up links, 1 after the sibling link, 2 down links
    for (KinLink link : path.links()) {
        switch (directionOf(link)) {
        case LinkDirection::up:
            if (stage > 0) {
                return KinGrammar::badOrder;
            }
            break;
        case LinkDirection::sibling:
            if (stage > 0) {
                return KinGrammar::badOrder;
            }
            stage = 1;
            break;
        case LinkDirection::down:
            stage = 2;
            break;
        }
    }
    const Parts parts = partsOf(path);
    // A path such as father.son keeps the order but goes up and down again without a sibling link,
    // so it gets a result of its own.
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
    // son.son.daughter is an heir, while daughter.son is not, because a link before the last is
    // not a son.
    if (parts.siblingAt < 0 && parts.ups == 0) {
        // A son's line, ending in a son or a daughter.
        return allAre(links.first(links.size() - 1), KinLink::son);
    }
    if (parts.siblingAt < 0) {
        // The father and true grandparents: no father after a mother.
        const auto firstMother = std::ranges::find(links, KinLink::mother);
        // Without a mother both searches stop at the end and the path passes. father.father.mother
        // is an heir, but mother.father is not.
        return std::find(firstMother, links.end(), KinLink::father) == links.end();
    }
    if (path.size() == 1) {
        return true; // a sibling of the deceased
    }
    const KinLink sibling = path[parts.siblingAt];
    const auto at = static_cast<std::size_t>(parts.siblingAt);
    // Beyond the siblings themselves the line must be male throughout: father.fullBrother.son
    // passes, while father.fullSister and fullBrother.daughter do not.
    return (sibling == KinLink::fullBrother || sibling == KinLink::paternalBrother) &&
           allAre(links.first(at), KinLink::father) && allAre(links.subspan(at + 1), KinLink::son);
}

// Gives the rank of a distant relative, where a smaller class is nearer. Heirs and ungrammatical
// paths have no class.
std::optional<KinClass> kinClassOf(const KinPath& path) {
    if (grammarOf(path) != KinGrammar::valid || isHeirPath(path)) {
        return std::nullopt;
    }
    const Parts parts = partsOf(path);
    if (parts.siblingAt < 0) {
        // A valid path without a sibling link goes purely down or purely up, so one test tells
        // class 1 from class 2.
        return KinClass{parts.downs > 0 ? 1 : 2, 0};
    }
    if (parts.ups == 0) {
        return KinClass{3, 0};
    }
    // Class 4 is also ordered by how many links lead up: father.fullSister is in generation 1,
    // mother.father.fullBrother in generation 2.
    return KinClass{4, parts.ups};
}

std::string kinClassText(KinClass kinClass) {
    std::string text = "Sınıf " + std::to_string(kinClass.number);
    if (kinClass.number == 4) {
        text += ", " + std::to_string(kinClass.generation) + ". kuşak";
    }
    return text;
}

namespace {

struct PlacedHeir {
    std::string_view path;
    HeirWindow window;
    std::string_view countName; // heirEntry
    int option;                 // residuarySelection
};

// Each countName must match a key in heirClasses, or the lookup yields -1. Maternal brothers and
// sisters lead to the same counter, so they share one place.
constexpr PlacedHeir placedHeirs[] = {
    {"son", HeirWindow::heirEntry, "sons", 0},
    {"daughter", HeirWindow::heirEntry, "daughters", 0},
    {"son.son", HeirWindow::heirEntry, "sonsSons", 0},
    {"son.daughter", HeirWindow::heirEntry, "sonsDaughters", 0},
    {"son.son.son", HeirWindow::heirEntry, "sonsSonsSons", 0},
    {"son.son.daughter", HeirWindow::heirEntry, "sonsSonsDaughters", 0},
    {"father", HeirWindow::heirEntry, "father", 0},
    {"father.father", HeirWindow::heirEntry, "fathersFather", 0},
    {"father.father.father", HeirWindow::heirEntry, "fathersFathersFather", 0},
    {"mother", HeirWindow::heirEntry, "mother", 0},
    {"mother.mother", HeirWindow::heirEntry, "mothersMother", 0},
    {"father.mother", HeirWindow::heirEntry, "fathersMother", 0},
    {"mother.mother.mother", HeirWindow::heirEntry, "mothersMothersMother", 0},
    {"father.mother.mother", HeirWindow::heirEntry, "fathersMothersMother", 0},
    {"father.father.mother", HeirWindow::heirEntry, "fathersFathersMother", 0},
    {"fullBrother", HeirWindow::heirEntry, "fullBrothers", 0},
    {"fullSister", HeirWindow::heirEntry, "fullSisters", 0},
    {"paternalBrother", HeirWindow::heirEntry, "paternalBrothers", 0},
    {"paternalSister", HeirWindow::heirEntry, "paternalSisters", 0},
    {"maternalBrother", HeirWindow::heirEntry, "maternalSiblings", 0},
    {"maternalSister", HeirWindow::heirEntry, "maternalSiblings", 0},
    {"fullBrother.son", HeirWindow::residuarySelection, "", 1},
    {"paternalBrother.son", HeirWindow::residuarySelection, "", 2},
    {"father.fullBrother", HeirWindow::residuarySelection, "", 3},
    {"father.paternalBrother", HeirWindow::residuarySelection, "", 4},
    {"father.fullBrother.son", HeirWindow::residuarySelection, "", 5},
    {"father.paternalBrother.son", HeirWindow::residuarySelection, "", 6},
    {"father.father.fullBrother", HeirWindow::residuarySelection, "", 7},
    {"father.father.paternalBrother", HeirWindow::residuarySelection, "", 8},
    {"father.father.fullBrother.son", HeirWindow::residuarySelection, "", 9},
    {"father.father.paternalBrother.son", HeirWindow::residuarySelection, "", 10},
    {"father.father.father.fullBrother", HeirWindow::residuarySelection, "", 11},
};

} // namespace

HeirPlace heirPlaceOf(const KinPath& path) {
    const std::string key = kinPathKey(path);
    for (const PlacedHeir& heir : placedHeirs) {
        if (heir.path == key) {
            return heir.window == HeirWindow::heirEntry
                       ? HeirPlace{heir.window, heirClassIndex(heir.countName)}
                       : HeirPlace{heir.window, heir.option};
        }
    }
    // A path can be an heir and still have no row, such as son.son.son.son.
    return {};
}

// The index has two meanings: a position in heirClasses for the first window, and the option
// number itself for the second.
std::string heirPlaceText(HeirPlace place) {
    switch (place.window) {
    case HeirWindow::heirEntry:
        return "Eshâb-ı Harzel penceresi: " +
               std::string(heirClasses[static_cast<std::size_t>(place.index)].turkishName);
    case HeirWindow::residuarySelection:
        return "Asabeler penceresi: " + std::to_string(place.index) + ". seçenek";
    case HeirWindow::notCovered:
        break;
    }
    return "bu programın sınıflarında yok";
}

namespace {

// Walks depth first through all grammatical paths. The length limit ends the recursion.
void collectKinPaths(const KinPath& path, std::vector<KinPath>& out) {
    // An heir is not collected but is still extended, since fullBrother leads to the distant
    // relative fullBrother.daughter.
    if (kinClassOf(path)) {
        out.push_back(path);
    }
    if (path.full()) {
        return;
    }
    for (const KinLinkInfo& info : kinLinks) {
        const KinPath longer = path.with(info.link);
        // A fault of order is never mended by further links.
        if (grammarOf(longer) == KinGrammar::valid) {
            collectKinPaths(longer, out);
        }
    }
}

bool startsWith(const KinPath& path, const KinPath& prefix) {
    // The length test comes first because taking more links than the path has would be invalid.
    return path.size() >= prefix.size() &&
           std::ranges::equal(path.links().first(static_cast<std::size_t>(prefix.size())),
                              prefix.links());
}

} // namespace

const std::vector<KinPath>& distantKinPaths() {
    // The list is built on the first call and kept for the rest of the run, so the returned
    // reference stays valid.
    static const std::vector<KinPath> paths = [] {
        std::vector<KinPath> all;
        collectKinPaths(KinPath{}, all);
        // Shorter paths come first, and the stable sort keeps the order of the walk among paths of
        // equal length.
        std::ranges::stable_sort(
            all, [](const KinPath& a, const KinPath& b) { return a.size() < b.size(); });
        return all;
    }();
    return paths;
}

std::vector<KinLink> linksThatMayFollow(const KinPath& partial) {
    std::vector<KinLink> next;
    if (partial.full()) {
        return next;
    }
    for (const KinLinkInfo& info : kinLinks) {
        const KinPath longer = partial.with(info.link);
        // Grammar alone would offer dead ends. After four sons another son is valid, but each path
        // from there within six links is an heir. Only daughter is offered, since a further child
        // of hers is distant kin.
        if (std::ranges::any_of(distantKinPaths(),
                                [&](const KinPath& path) { return startsWith(path, longer); })) {
            next.push_back(info.link);
        }
    }
    return next;
}

} // namespace harzel
