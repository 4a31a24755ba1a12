// SPDX-License-Identifier: GPL-3.0-or-later
// A distant relative (zevi'l-erhâm) is named by the chain of links that leads
// from the deceased to him: up to a parent, across to a sibling, down to a
// child. This header holds the links, the path, its Turkish name and its
// class among the distant kindred.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harzel {

inline constexpr int maxKinLinks = 6;
inline constexpr int kinLinkCount = 10;

enum class KinLink : std::uint8_t {
    father,
    mother,
    fullBrother,
    fullSister,
    paternalBrother,
    paternalSister,
    maternalBrother,
    maternalSister,
    son,
    daughter,
};

// Up to a parent, across to a sibling of the person before, down to a child.
enum class LinkDirection : std::uint8_t { up, sibling, down };

// The blood a sibling shares with the person before him, strongest first.
enum class SiblingBlood : std::uint8_t { full, paternal, maternal };

struct KinLinkInfo {
    KinLink link;
    std::string_view key; // as typed in a path: "fullSister"
    LinkDirection direction;
    bool male;
    std::string_view lastForm;  // the link ending a name: "kızı"
    std::string_view innerForm; // the link inside a name: "kızının"
};

// Every link, in the order of KinLink.
extern const std::array<KinLinkInfo, kinLinkCount> kinLinks;

inline const KinLinkInfo& infoOf(KinLink link) {
    return kinLinks[static_cast<std::size_t>(link)];
}

// The link whose key is given, or nothing.
std::optional<KinLink> kinLinkFromKey(std::string_view key);

// The blood of a sibling link; nothing for an up or down link.
std::optional<SiblingBlood> bloodOf(KinLink link);

// The links from the deceased to one relative, at most maxKinLinks of them.
class KinPath {
public:
    KinPath() = default;
    // Throws std::length_error past maxKinLinks links.
    KinPath(std::initializer_list<KinLink> links);

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == maxKinLinks; }
    KinLink operator[](int index) const { return links_[static_cast<std::size_t>(index)]; }
    KinLink back() const { return links_[static_cast<std::size_t>(size_ - 1)]; }
    std::span<const KinLink> links() const {
        return {links_.data(), static_cast<std::size_t>(size_)};
    }

    // Adds a link at the end; throws std::length_error on a full path.
    void push(KinLink link);
    // The path with one more link.
    KinPath with(KinLink link) const;
    // The person through whom he is related: the path without its last link.
    KinPath parent() const;

    bool operator==(const KinPath& other) const;

private:
    std::array<KinLink, maxKinLinks> links_{};
    std::int8_t size_ = 0;
};

// The links joined by '.': "daughter.son".
std::string kinPathKey(const KinPath& path);

// The Turkish name: the inner forms of all links but the last, then the last
// form, capitalised: "Kızının oğlu", "Babasının ana-baba bir kız kardeşi".
std::string kinPhrase(const KinPath& path);

// The name as the report labels a line, uppercase ASCII: "KIZININ OGLU".
std::string kinReportLabel(const KinPath& path);

// The same label, kept for the program's lifetime so that a line of a division
// can name the relative without holding text of its own. Throws
// std::invalid_argument for a path that is not one of the distant kindred.
std::string_view storedKinReportLabel(const KinPath& path);

// Uppercase ASCII of a Turkish text: "ı"/"i" become "I", "ğ" "G", "ş" "S"...
std::string asciiUpper(std::string_view turkish);

// A path is written up links first, then at most one sibling link, then down
// links; without a sibling link it goes only up or only down.
enum class KinGrammar : std::uint8_t { valid, empty, badOrder, upThenDown };
KinGrammar grammarOf(const KinPath& path);

// Class 1 descendants, 2 false grandparents, 3 the parents' descendants, 4 the
// descendants of grandparents (generation 1), of great-grandparents (2), ...
struct KinClass {
    int number = 0;
    int generation = 0; // the up links before the sibling; 0 outside class 4

    bool operator==(const KinClass&) const = default;
    // Nearer first: class 1 before 2 before 3, then class 4 by generation.
    auto operator<=>(const KinClass&) const = default;
};

// True for a valid path that names a legal heir (sharer or residuary by
// blood): a son's line, a true grandparent, a sibling, an agnatic collateral.
bool isHeirPath(const KinPath& path);

// The class of a distant relative; nothing for a heir or an invalid path.
std::optional<KinClass> kinClassOf(const KinPath& path);

// "Sınıf 4, 1. kuşak" / "Sınıf 1": the class as a window shows it.
std::string kinClassText(KinClass kinClass);

// Where the program takes an heir named by a path instead.
enum class HeirWindow : std::uint8_t { heirEntry, residuarySelection, notCovered };
struct HeirPlace {
    HeirWindow window = HeirWindow::notCovered;
    // heirEntry: the index in heirClasses; residuarySelection: the option 1..11.
    int index = 0;
};

// The place of a path for which isHeirPath holds.
HeirPlace heirPlaceOf(const KinPath& path);

// "Eshâb-ı Harzel penceresi: Oğlunun oğlu", "Asabeler penceresi: 1. seçenek",
// "bu programın sınıflarında yok".
std::string heirPlaceText(HeirPlace place);

// The links that may follow a partial path so that it still leads, within
// maxKinLinks links, to a distant relative; in the order of KinLink.
std::vector<KinLink> linksThatMayFollow(const KinPath& partial);

// Every distant-kindred path of at most maxKinLinks links, shortest first.
const std::vector<KinPath>& distantKinPaths();

} // namespace harzel
