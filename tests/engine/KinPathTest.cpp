/*
 * Checks how a chain of family links is sorted, named and refused. The central test walks every
 * sequence of up to six links, counts those that have a class, and demands that the engine's own
 * list of paths holds exactly the same ones. The other tests take chosen paths, mostly read from
 * their dotted keys, and compare their class, their Turkish phrase and label, the links that may
 * follow them, and the message for a path that names an heir instead of a distant relative.
 */
#include "harzel/KinPath.h"

#include "harzel/KinRefusal.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace harzel::testing {
namespace {

using enum KinLink;

// Lets the tables write paths as dotted keys such as "daughter.son", in the order from the
// deceased outwards.
KinPath pathOf(std::string_view key) {
    return readKinPath(key, 1);
}

// Every sequence of at most six links, whatever its order: the classes are
// counted from the grammar's whole space, not from the engine's own list.
void forEverySequence(const KinPath& path, const std::function<void(const KinPath&)>& visit) {
    // The empty path is only the start of the walk and names nobody, so it is not visited.
    if (!path.empty()) {
        visit(path);
    }
    // Ends the recursion, since a full path takes no further link. With ten links the walk visits
    // 10 + 100 + ... + 1,000,000 = 1,111,110 paths.
    if (path.full()) {
        return;
    }
    for (const KinLinkInfo& info : kinLinks) {
        forEverySequence(path.with(info.link), visit);
    }
}

TEST(KinPath, ClassesOfEverySequenceOfAtMostSixLinks) {
    std::map<KinClass, int> perClass;
    std::set<std::string> kinKeys;
    forEverySequence(KinPath{}, [&](const KinPath& path) {
        // Sequences without a class, whether they name an heir or nobody at all, are passed over.
        if (const std::optional<KinClass> kinClass = kinClassOf(path)) {
            ++perClass[*kinClass];
            kinKeys.insert(kinPathKey(path));
        }
    });
    // The pairs are class and generation. The counts add up to 2093, the number of different keys
    // checked below, so no two of these paths share a key.
    const std::map<KinClass, int> expected = {
        {{1, 0}, 114}, {{2, 0}, 99},  {{3, 0}, 362}, {{4, 1}, 362},
        {{4, 2}, 352}, {{4, 3}, 330}, {{4, 4}, 284}, {{4, 5}, 190},
    };
    EXPECT_EQ(perClass, expected);
    EXPECT_EQ(kinKeys.size(), 2093u);

    std::set<std::string> listed;
    for (const KinPath& path : distantKinPaths()) {
        listed.insert(kinPathKey(path));
    }
    // As both sides are sets, the order of the engine's list does not matter, but a path too few
    // or too many fails.
    EXPECT_EQ(listed, kinKeys);
}

TEST(KinPath, KeysReadBackToTheSamePath) {
    for (const KinPath& path : distantKinPaths()) {
        EXPECT_EQ(readKinPath(kinPathKey(path), 1), path) << kinPathKey(path);
    }
}

TEST(KinPath, ClassOfEachKindOfRelative) {
    // A path and its class, where nullopt stands for an heir.
    struct Row {
        std::string_view path;
        std::optional<KinClass> kinClass;
    };
    // Near neighbours fall on different sides. The father's father's mother is an heir, but the
    // mother's father's mother is not, because a grandfather between two women breaks the line.
    // Likewise an uncle's daughter is distant kin, while his son's son is an heir.
    const Row rows[] = {
        {"daughter.son", KinClass{1, 0}},
        {"son.daughter.daughter", KinClass{1, 0}},
        {"son.daughter", std::nullopt},
        {"mother.father", KinClass{2, 0}},
        {"father.mother.father", KinClass{2, 0}},
        {"father.father.mother", std::nullopt},
        {"mother.father.mother", KinClass{2, 0}},
        {"maternalBrother.son", KinClass{3, 0}},
        {"fullBrother.daughter", KinClass{3, 0}},
        {"fullBrother.son.son", std::nullopt},
        {"fullSister.son", KinClass{3, 0}},
        {"father.fullSister", KinClass{4, 1}},
        {"father.maternalBrother", KinClass{4, 1}},
        {"mother.fullBrother", KinClass{4, 1}},
        {"father.fullBrother.daughter", KinClass{4, 1}},
        {"father.fullBrother.son.son", std::nullopt},
        {"mother.father.paternalBrother.son", KinClass{4, 2}},
        {"father.father.father.fullBrother.son.son", std::nullopt},
        {"father.father.father.father.father.fullSister", KinClass{4, 5}},
        {"maternalSister", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(kinClassOf(pathOf(row.path)), row.kinClass);
        // For these paths the two answers must be opposites, so no relative is both an heir and
        // distant kin, or neither.
        EXPECT_EQ(isHeirPath(pathOf(row.path)), !row.kinClass.has_value());
    }
}

TEST(KinPath, TurkishNameAndReportLabel) {
    struct Row {
        std::string_view path;
        std::string_view phrase;
        std::string_view label;
    };
    // Every link but the last takes the possessive ending, as "oğlu" becomes "oğlunun" before a
    // further link. The label is the same phrase in capitals without the Turkish letters.
    const Row rows[] = {
        {"daughter.son", "Kızının oğlu", "KIZININ OGLU"},
        {"father.fullSister", "Babasının ana-baba bir kız kardeşi",
         "BABASININ ANA-BABA BIR KIZ KARDESI"},
        {"daughter.son.daughter", "Kızının oğlunun kızı", "KIZININ OGLUNUN KIZI"},
        {"mother.maternalBrother", "Annesinin ana bir erkek kardeşi",
         "ANNESININ ANA BIR ERKEK KARDESI"},
        {"paternalSister.son", "Baba bir kız kardeşinin oğlu", "BABA BIR KIZ KARDESININ OGLU"},
        {"son", "Oğlu", "OGLU"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(kinPhrase(pathOf(row.path)), row.phrase);
        EXPECT_EQ(kinReportLabel(pathOf(row.path)), row.label);
    }
    // The generation is written only where it is not 0.
    EXPECT_EQ(kinClassText({4, 2}), "Sınıf 4, 2. kuşak");
    EXPECT_EQ(kinClassText({3, 0}), "Sınıf 3");
}

TEST(KinPath, TheChooserOffersOnlyLinksThatLeadToKin) {
    // Vectors are compared in order, so these lists also fix the order in which the links are
    // offered.
    const std::vector<KinLink> allLinks = {
        father,         mother,          fullBrother,    fullSister, paternalBrother,
        paternalSister, maternalBrother, maternalSister, son,        daughter};
    // A parent is not followed by a child, since a parent's son is a sibling and has links of his
    // own.
    const std::vector<KinLink> siblingsAndUp = {father,          mother,          fullBrother,
                                                fullSister,      paternalBrother, paternalSister,
                                                maternalBrother, maternalSister};
    struct Row {
        std::string_view name;
        KinPath partial;
        std::vector<KinLink> next;
    };
    // The last link decides in the long rows. After five fathers a father, a mother, or a full or
    // paternal brother would be an heir, so only four links remain. After five sons both children
    // are heirs, and after six links there is no room.
    const Row rows[] = {
        {"nothing chosen", {}, allLinks},
        {"after a sibling only children", {fullBrother}, {son, daughter}},
        {"after a child only children", {son, daughter}, {son, daughter}},
        {"after a parent no child", {father}, siblingsAndUp},
        {"five fathers: no agnatic uncle, no true grandmother",
         {father, father, father, father, father},
         {fullSister, paternalSister, maternalBrother, maternalSister}},
        {"five mothers: no sixth mother",
         {mother, mother, mother, mother, mother},
         {father, fullBrother, fullSister, paternalBrother, paternalSister, maternalBrother,
          maternalSister}},
        {"five sons: every sixth link names an heir", {son, son, son, son, son}, {}},
        {"six links", {daughter, son, son, son, son, son}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(linksThatMayFollow(row.partial), row.next);
    }
}

TEST(KinPath, AnHeirIsSentWhereTheProgramTakesHim) {
    struct Row {
        std::string_view path;
        std::string_view message;
    };
    // The messages end in three ways: the entry of the sharers' window, a numbered choice of the
    // residuaries' window, or a note that none of the program's classes holds this heir.
    const Row rows[] = {
        {"son.son.daughter", "Oğlunun oğlunun kızı zevi'l-erhâmdan değil, vârisdir (Eshâb-ı "
                             "Harzel penceresi: Oğlunun oğlunun kızı)"},
        {"father.mother.mother", "Babasının annesinin annesi zevi'l-erhâmdan değil, vârisdir "
                                 "(Eshâb-ı Harzel penceresi: Babanın anasının anası)"},
        {"maternalSister", "Ana bir kız kardeşi zevi'l-erhâmdan değil, vârisdir (Eshâb-ı Harzel "
                           "penceresi: Anadan kardeş)"},
        {"fullBrother.son", "Ana-baba bir erkek kardeşinin oğlu zevi'l-erhâmdan değil, vârisdir "
                            "(Asabeler penceresi: 1. seçenek)"},
        {"father.father.father.fullBrother",
         "Babasının babasının babasının ana-baba bir erkek kardeşi zevi'l-erhâmdan değil, "
         "vârisdir (Asabeler penceresi: 11. seçenek)"},
        {"son.son.son.son", "Oğlunun oğlunun oğlunun oğlu zevi'l-erhâmdan değil, vârisdir (bu "
                            "programın sınıflarında yok)"},
        {"father.fullBrother.son.son", "Babasının ana-baba bir erkek kardeşinin oğlunun oğlu "
                                       "zevi'l-erhâmdan değil, vârisdir (bu programın "
                                       "sınıflarında yok)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(heirRefusalText(pathOf(row.path)), row.message);
    }
}

} // namespace
} // namespace harzel::testing
